#include "layout/KeyLayoutWriter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <cmath>

namespace tavrix {

namespace {

// Six decimals keep a hand-made file readable (no 0.30000000000000004) and
// lie far below anything a drawing shows.
double rounded(double value) {
    const double r = std::round(value * 1e6) / 1e6;
    return r == 0 ? 0 : r; // no "-0"
}

bool differs(double a, double b) {
    return std::fabs(a - b) > 1e-9;
}

// Where the reader's cursor stands, followed step by step so that every
// offset written is measured from the very place the reader will be.
struct Cursor {
    double x = 0, y = 0;
    double rotation = 0, rotationX = 0, rotationY = 0;
};

QString pairText(int first, int second) {
    return QStringLiteral("%1,%2").arg(first).arg(second);
}

// A caption that reads as a pair of numbers would be taken for a position
// in the first legend.
bool looksLikeNumbers(const QString& caption) {
    bool digit = false;
    for (const QChar c : caption) {
        if (c.isDigit())
            digit = true;
        else if (!c.isSpace() && c != u',' && c != u'-' && c != u'+' && c != u'.')
            return false;
    }
    return digit;
}

// A value as JSON text.
QByteArray jsonText(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// A property object in the order the format's editor writes it (r, rx, ry,
// y, x, w, h, x2, y2, w2, h2): a reader that applies properties as they come
// gets the same key as one that applies them in its own order.
class Properties {
public:
    void insert(const char* name, double value) {
        m_parts.append('"' + QByteArray(name) + "\":" + jsonText(value));
    }
    bool isEmpty() const { return m_parts.isEmpty(); }
    QByteArray text() const { return '{' + m_parts.join(',') + '}'; }

private:
    QByteArrayList m_parts;
};

using Row = QByteArrayList;

QByteArray rowText(const Row& row) {
    return '[' + row.join(',') + ']';
}

void addKey(const LayoutKey& key, Cursor& cursor, bool& rowOpen, Row& row, QByteArrayList& rows) {
    const bool rotationChanged = differs(key.rotation, cursor.rotation);
    const bool originChanged = differs(key.rotationOrigin.x(), cursor.rotationX) ||
                               differs(key.rotationOrigin.y(), cursor.rotationY);
    Properties properties;
    if (!rowOpen || rotationChanged || originChanged || differs(key.rect.y(), cursor.y)) {
        if (rowOpen) {
            rows.append(rowText(row));
            row.clear();
            cursor.y += 1;
            cursor.x = cursor.rotationX;
        }
        rowOpen = true;
        if (rotationChanged) {
            cursor.rotation = rounded(key.rotation);
            properties.insert("r", cursor.rotation);
        }
        if (originChanged) {
            // Both, always: either one alone moves the cursor to the old
            // value of the other.
            cursor.rotationX = rounded(key.rotationOrigin.x());
            cursor.rotationY = rounded(key.rotationOrigin.y());
            properties.insert("rx", cursor.rotationX);
            properties.insert("ry", cursor.rotationY);
            cursor.x = cursor.rotationX;
            cursor.y = cursor.rotationY;
        }
    }
    if (const double y = rounded(key.rect.y() - cursor.y); y != 0) {
        properties.insert("y", y);
        cursor.y += y;
    }
    if (const double x = rounded(key.rect.x() - cursor.x); x != 0) {
        properties.insert("x", x);
        cursor.x += x;
    }
    const double width = rounded(key.rect.width());
    const double height = rounded(key.rect.height());
    if (width != 1)
        properties.insert("w", width);
    if (height != 1)
        properties.insert("h", height);
    if (!key.secondRect.isEmpty()) {
        if (const double x2 = rounded(key.secondRect.x() - cursor.x); x2 != 0)
            properties.insert("x2", x2);
        if (const double y2 = rounded(key.secondRect.y() - cursor.y); y2 != 0)
            properties.insert("y2", y2);
        if (const double w2 = rounded(key.secondRect.width()); w2 != width)
            properties.insert("w2", w2);
        if (const double h2 = rounded(key.secondRect.height()); h2 != height)
            properties.insert("h2", h2);
    }
    if (!properties.isEmpty())
        row.append(properties.text());
    row.append(jsonText(layoutKeyLegends(key)));
    cursor.x += width;
}

QByteArrayList keymapRows(const KeyLayout& layout) {
    QByteArrayList rows;
    Row row;
    Cursor cursor;
    bool rowOpen = false;
    for (const LayoutKey& key : layout.keys)
        addKey(key, cursor, rowOpen, row, rows);
    if (rowOpen)
        rows.append(rowText(row));
    return rows;
}

QJsonArray labelsOf(const KeyLayout& layout) {
    QJsonArray labels;
    const QString off = QCoreApplication::translate("KeyLayout", "Off");
    const QString on = QCoreApplication::translate("KeyLayout", "On");
    for (const QStringList& group : layout.groupLabels) {
        // A switch is written as the reader found it: its name alone.
        if (group.size() == 3 && group[1] == off && group[2] == on)
            labels.append(group[0]);
        else
            labels.append(QJsonArray::fromStringList(group));
    }
    return labels;
}

// One row a line, as the format's own editor writes its files.
QByteArray rowsText(const QJsonObject& metadata, const QByteArrayList& rows,
                    const QByteArray& indent) {
    QByteArrayList lines;
    if (!metadata.isEmpty())
        lines.append(QJsonDocument(metadata).toJson(QJsonDocument::Compact));
    lines.append(rows);
    if (lines.isEmpty())
        return "[]";
    return "[\n" + indent + "  " + lines.join(",\n" + indent + "  ") + "\n" + indent + "]";
}

void setName(QJsonObject& object, const QString& name) {
    if (name.isEmpty())
        object.remove(QStringLiteral("name"));
    else
        object.insert(QStringLiteral("name"), name);
}

// What a key's legends hold beyond its position, its option and one
// caption.
bool legendsDropped(const QString& text) {
    const QStringList legends = text.split(u'\n');
    int captions = 0;
    for (qsizetype i = 0; i < legends.size(); ++i) {
        const QString legend = legends[i].trimmed();
        if (legend.isEmpty() ||
            ((i == 0 || i == 3) && looksLikeNumbers(legend) && legend.contains(u',')))
            continue;
        if (++captions > 1 || legend.size() > maxLegendLength)
            return true;
    }
    return false;
}

bool propertiesDropped(const QJsonObject& properties) {
    static const QStringList kept = {"x", "y", "w", "h", "x2", "y2", "w2", "h2", "r", "rx", "ry"};
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        // A decal is no key: the reader leaves it out.
        if (it.key() == QLatin1String("d") ? it.value().toBool() : !kept.contains(it.key()))
            return true;
    }
    return false;
}

} // namespace

bool layoutDetailsDropped(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    const QJsonArray keymap = document.isArray()
                                  ? document.array()
                                  : document.object()["layouts"].toObject()["keymap"].toArray();
    for (const QJsonValue row : keymap) {
        for (const QJsonValue item : row.toArray()) {
            if (item.isString() ? legendsDropped(item.toString())
                                : propertiesDropped(item.toObject()))
                return true;
        }
    }
    return false;
}

QString layoutKeyLegends(const LayoutKey& key) {
    QStringList legends(12);
    if (key.hasPosition())
        legends[0] = pairText(key.row, key.column);
    if (key.group >= 0 && key.option >= 0)
        legends[3] = pairText(key.group, key.option);
    const QString caption = key.legend.trimmed();
    if (!caption.isEmpty()) {
        const bool first = !key.hasPosition() && key.group < 0 && !looksLikeNumbers(caption);
        legends[first ? 0 : 9] = caption;
    }
    while (!legends.isEmpty() && legends.back().isEmpty())
        legends.removeLast();
    return legends.join(u'\n');
}

QByteArray writeKeyLayout(const KeyLayout& layout, const QByteArray& replacing) {
    const QJsonDocument old = QJsonDocument::fromJson(replacing);
    QJsonObject definition;
    QJsonObject metadata;
    bool asDefinition = !layout.groupLabels.empty();
    if (old.isObject() && old.object().value(QStringLiteral("layouts")).isObject()) {
        definition = old.object();
        asDefinition = true;
        const QJsonArray keymap = definition.value(QStringLiteral("layouts"))
                                      .toObject()
                                      .value(QStringLiteral("keymap"))
                                      .toArray();
        if (!keymap.isEmpty() && keymap.first().isObject())
            metadata = keymap.first().toObject();
    } else if (old.isArray() && !old.array().isEmpty() && old.array().first().isObject()) {
        metadata = old.array().first().toObject();
    }
    const QByteArrayList rows = keymapRows(layout);
    if (!asDefinition) {
        setName(metadata, layout.name);
        return rowsText(metadata, rows, "") + "\n";
    }
    // The definition names the keyboard; its keymap's metadata keeps only
    // what the file had there.
    setName(definition, layout.name);
    QJsonObject layouts = definition.value(QStringLiteral("layouts")).toObject();
    if (layout.groupLabels.empty())
        layouts.remove(QStringLiteral("labels"));
    else
        layouts.insert(QStringLiteral("labels"), labelsOf(layout));
    // The keymap is put in as text of its own, a row a line; the rest is
    // indented as usual.
    const QString mark = QStringLiteral("tavrix-keymap-rows");
    layouts.insert(QStringLiteral("keymap"), mark);
    definition.insert(QStringLiteral("layouts"), layouts);
    QByteArray text = QJsonDocument(definition).toJson(QJsonDocument::Indented);
    const QByteArray quoted = '"' + mark.toUtf8() + '"';
    const qsizetype at = text.indexOf(quoted);
    if (at < 0 || text.indexOf(quoted, at + 1) >= 0) {
        // A file that holds the mark itself: every key on a line of its own.
        QJsonArray keymap;
        if (!metadata.isEmpty())
            keymap.append(metadata);
        for (const QByteArray& row : rows)
            keymap.append(QJsonDocument::fromJson(row).array());
        layouts.insert(QStringLiteral("keymap"), keymap);
        definition.insert(QStringLiteral("layouts"), layouts);
        return QJsonDocument(definition).toJson(QJsonDocument::Indented);
    }
    const qsizetype lineStart = text.lastIndexOf('\n', at) + 1;
    QByteArray indent;
    for (qsizetype i = lineStart; i < at && text[i] == ' '; ++i)
        indent += ' ';
    text.replace(at, quoted.size(), rowsText(metadata, rows, indent));
    return text;
}

} // namespace tavrix
