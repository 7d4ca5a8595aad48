#include "layout/KeyLayout.h"

#include "document/CoreText.h"
#include "document/PosixFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace tavrix {

namespace {

// Thrown inside the reader only, and turned into its error text.
struct LayoutError {
    QString message;
};

[[noreturn]] void fail(QString message) {
    throw LayoutError{std::move(message)};
}

// The property state that runs from key to key, as the format's own editor
// keeps it. The rotation cluster is where "rx"/"ry" last put the cursor.
struct Cursor {
    double x = 0, y = 0;
    double width = 1, height = 1;
    double x2 = 0, y2 = 0, width2 = 0, height2 = 0; // width2/height2 0: as width/height
    double rotation = 0, rotationX = 0, rotationY = 0;
    double clusterX = 0, clusterY = 0;
    bool decal = false;
};

// Where in the file an error lies: "row 3, key 2: ".
struct Place {
    // Both count from 1. The metadata object is not counted as a row, and an error in a property
    // object names the key that the object comes before.
    int row = 0;
    int key = 0;

    // This member hides the free function of the same name, hence the qualified call inside. The
    // message is filled in last, so a "%1" quoted from the file is not taken for a placeholder.
    [[noreturn]] void fail(const QString& message) const {
        tavrix::fail(QCoreApplication::translate("KeyLayout", "row %1, key %2: %3")
                         .arg(row)
                         .arg(key)
                         .arg(message));
    }
};

// The number of a property if it is there: nullopt when absent.
std::optional<double> number(const QJsonObject& properties, const char* name, const Place& place) {
    const QJsonValue value = properties.value(QLatin1String(name));
    // An absent property is undefined, but a JSON null is not: it goes on to the next test and is
    // refused as not a number.
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isDouble())
        place.fail(QCoreApplication::translate("KeyLayout", "\"%1\" is not a number")
                       .arg(QLatin1String(name)));
    const double n = value.toDouble();
    if (!std::isfinite(n) || std::fabs(n) > maxLayoutMagnitude)
        place.fail(QCoreApplication::translate("KeyLayout", "\"%1\" is out of range")
                       .arg(QLatin1String(name)));
    return n;
}

// A size: zero leaves the size as it was, as the format's editor reads it.
std::optional<double> size(const QJsonObject& properties, const char* name, const Place& place) {
    const std::optional<double> n = number(properties, name, place);
    if (n && *n < 0)
        place.fail(QCoreApplication::translate("KeyLayout", "\"%1\" is negative")
                       .arg(QLatin1String(name)));
    if (n && *n == 0)
        return std::nullopt;
    return n;
}

void applyProperties(const QJsonObject& properties, bool rowStart, Cursor& cursor,
                     const Place& place) {
    const bool rotates = properties.contains(QLatin1String("r")) ||
                         properties.contains(QLatin1String("rx")) ||
                         properties.contains(QLatin1String("ry"));
    // rowStart means the very first item of the row. A rotation in a second property object is
    // refused even when no key has come yet, as in [{"x":1}, {"r":15}, "A"].
    if (rotates && !rowStart)
        place.fail(QCoreApplication::translate(
            "KeyLayout", "a rotation (\"r\", \"rx\", \"ry\") may only start a row"));

    if (const auto r = number(properties, "r", place))
        cursor.rotation = *r;
    // A new rotation origin starts a cluster of rows there.
    if (const auto rx = number(properties, "rx", place)) {
        // The origin is applied before "x" and "y", whatever their order in the file, because it
        // resets the cursor and they add to it. {"rx":4, "ry":2, "x":1, "y":-1} puts the cursor at
        // (4, 2) and then at (5, 1). With "rx" alone, y returns to the last "ry", or to 0.
        cursor.rotationX = cursor.clusterX = *rx;
        cursor.x = cursor.clusterX;
        cursor.y = cursor.clusterY;
    }
    if (const auto ry = number(properties, "ry", place)) {
        cursor.rotationY = cursor.clusterY = *ry;
        cursor.x = cursor.clusterX;
        cursor.y = cursor.clusterY;
    }
    if (const auto x = number(properties, "x", place))
        cursor.x += *x;
    if (const auto y = number(properties, "y", place))
        cursor.y += *y;
    // "w" sets both widths, so "w2" has to be read after it: {"w":1.5, "w2":2} gives 1.5 and 2,
    // while the other order would overwrite the 2. The same holds for "h" and "h2".
    if (const auto w = size(properties, "w", place))
        cursor.width = cursor.width2 = *w;
    if (const auto h = size(properties, "h", place))
        cursor.height = cursor.height2 = *h;
    // Zero offsets of the second rectangle are ignored like zero sizes; as
    // they start from zero at every key, that only matters for a property
    // given twice before one key.
    if (const auto x2 = number(properties, "x2", place); x2 && *x2 != 0)
        cursor.x2 = *x2;
    if (const auto y2 = number(properties, "y2", place); y2 && *y2 != 0)
        cursor.y2 = *y2;
    if (const auto w2 = size(properties, "w2", place))
        cursor.width2 = *w2;
    if (const auto h2 = size(properties, "h2", place))
        cursor.height2 = *h2;
    const QJsonValue decal = properties.value(QLatin1String("d"));
    if (!decal.isUndefined()) {
        if (!decal.isBool())
            place.fail(QCoreApplication::translate("KeyLayout", "\"d\" is not true or false"));
        cursor.decal = decal.toBool();
    }
}

// Whether a legend is written as a pair of numbers ("2,13", "0, 1", and
// broken ones like "2,-1" or "1,2,3") rather than as a caption.
bool looksLikePair(const QString& legend) {
    bool digit = false;
    bool comma = false;
    for (const QChar c : legend) {
        if (c.isDigit() && c.unicode() < 0x80)
            digit = true;
        else if (c == u',')
            comma = true;
        else if (!c.isSpace() && c != u'-' && c != u'+' && c != u'.')
            return false;
    }
    // Needing both a digit and a comma keeps the captions of ordinary keys, such as "," or "-" or
    // "7", from being read as broken pairs.
    return digit && comma;
}

// "a,b" with a and b whole numbers from 0 to max.
std::optional<std::pair<int, int>> readPair(const QString& legend, int max) {
    const QStringList parts = legend.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    int numbers[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const QString part = parts[i].trimmed();
        // At most four characters, so toInt cannot overflow. The digit test below refuses signs,
        // which toInt would accept, and split keeps empty parts, so "2," fails here on its second
        // half.
        if (part.isEmpty() || part.size() > 4)
            return std::nullopt;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        numbers[i] = part.toInt();
        if (numbers[i] > max)
            return std::nullopt;
    }
    return std::pair{numbers[0], numbers[1]};
}

// A legend meant as a pair of numbers ("row,col", "group,option") into
// `first` and `second`; a legend that is no such pair leaves them alone.
void readLegendPair(const QString& legend, const char* what, const char* shape, int max, int& first,
                    int& second, const Place& place) {
    if (!looksLikePair(legend))
        return;
    const auto pair = readPair(legend, max);
    if (!pair)
        place.fail(QCoreApplication::translate(
                       "KeyLayout", "the %1 \"%2\" is not \"%3\" with two numbers from 0 to %4")
                       .arg(QLatin1String(what), legend, QLatin1String(shape))
                       .arg(max));
    first = pair->first;
    second = pair->second;
}

void readLegends(const QString& text, LayoutKey& key, const Place& place) {
    const QStringList legends = text.split(u'\n');
    for (const QString& legend : legends)
        key.legends << legend.trimmed().left(maxLegendLength);
    readLegendPair(legends.value(0), "position", "row,col", maxLayoutPosition, key.row, key.column,
                   place);
    readLegendPair(legends.value(3), "option", "group,option", maxLayoutOption, key.group,
                   key.option, place);
    // The key's own name, for a key the table leaves empty: the first legend
    // that is text, not a position or an option. Legends may hold HTML
    // markup; it is shown as text, never rendered.
    for (qsizetype i = 0; i < legends.size(); ++i) {
        const QString legend = legends[i].trimmed();
        if (legend.isEmpty() || ((i == 0 || i == 3) && looksLikePair(legend)))
            continue;
        key.legend = legend.left(maxLegendLength);
        break;
    }
}

LayoutKey placeKey(const Cursor& cursor) {
    LayoutKey key;
    key.rect = QRectF(cursor.x, cursor.y, cursor.width, cursor.height);
    const double width2 = cursor.width2 == 0 ? cursor.width : cursor.width2;
    const double height2 = cursor.height2 == 0 ? cursor.height : cursor.height2;
    // The second rectangle is stored when it differs from the first; otherwise it stays empty,
    // which readers test with isEmpty(). A key at (13, 1) with "w" 1.25, "h" 2, "w2" 1.5, "h2" 1
    // and "x2" -0.25 gets (13, 1) sized 1.25 x 2 and (12.75, 1) sized 1.5 x 1.
    if (cursor.x2 != 0 || cursor.y2 != 0 || width2 != cursor.width || height2 != cursor.height)
        key.secondRect = QRectF(cursor.x + cursor.x2, cursor.y + cursor.y2, width2, height2);
    key.rotation = cursor.rotation;
    key.rotationOrigin = QPointF(cursor.rotationX, cursor.rotationY);
    return key;
}

void readRow(const QJsonArray& row, int rowNumber, Cursor& cursor, KeyLayout& layout) {
    Place place{rowNumber, 1};
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QJsonValue item = row[i];
        if (item.isString()) {
            LayoutKey key = placeKey(cursor);
            readLegends(item.toString(), key, place);
            // A decal is a caption, no key; one with an option's legend
            // blocks out room of its option.
            std::vector<LayoutKey>* kept = !cursor.decal    ? &layout.keys
                                           : key.group >= 0 ? &layout.blockers
                                                            : nullptr;
            if (kept && layout.keys.size() + layout.blockers.size() >= maxLayoutKeys)
                place.fail(QCoreApplication::translate("KeyLayout",
                                                       "more than %1 keys, too many for a keyboard")
                               .arg(maxLayoutKeys));
            if (kept)
                kept->push_back(key);
            // Sizes and the second rectangle belong to one key; the
            // rotation and the row's cursor run on.
            cursor.x += cursor.width;
            cursor.width = cursor.height = 1;
            cursor.x2 = cursor.y2 = cursor.width2 = cursor.height2 = 0;
            cursor.decal = false;
            ++place.key;
        } else if (item.isObject()) {
            applyProperties(item.toObject(), i == 0, cursor, place);
        } else {
            place.fail(QCoreApplication::translate(
                "KeyLayout", "neither a legend string nor a property object"));
        }
    }
    cursor.y += 1;
    cursor.x = cursor.rotationX;
}

void readKeymap(const QJsonArray& keymap, KeyLayout& layout) {
    // One cursor serves all rows, so a rotation stays in force in later rows until another "r"
    // changes it.
    Cursor cursor;
    int rowNumber = 0;
    for (qsizetype i = 0; i < keymap.size(); ++i) {
        const QJsonValue entry = keymap[i];
        if (entry.isArray()) {
            readRow(entry.toArray(), ++rowNumber, cursor, layout);
        } else if (entry.isObject()) {
            if (i != 0)
                fail(QCoreApplication::translate(
                         "KeyLayout", "row %1: the keyboard's metadata may only come first")
                         .arg(rowNumber + 1));
            const QJsonValue name = entry.toObject().value(QLatin1String("name"));
            if (name.isString())
                layout.name = name.toString();
        } else {
            fail(QCoreApplication::translate("KeyLayout", "row %1: not an array of keys")
                     .arg(rowNumber + 1));
        }
    }
}

std::vector<QStringList> readLabels(const QJsonArray& labels) {
    std::vector<QStringList> groups;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QJsonValue entry = labels[i];
        const QString where =
            QCoreApplication::translate("KeyLayout", "\"labels\" entry %1: ").arg(i + 1);
        // A lone string is an on/off choice: "Split" becomes {"Split", "Off", "On"}, so option 0
        // is named by index 1 and option 1 by index 2. A list is taken as it stands, and since an
        // empty one is refused, each group has a first string.
        if (entry.isString()) {
            groups.push_back({entry.toString(), QCoreApplication::translate("KeyLayout", "Off"),
                              QCoreApplication::translate("KeyLayout", "On")});
        } else if (entry.isArray()) {
            QStringList names;
            for (const QJsonValue name : entry.toArray()) {
                if (!name.isString())
                    fail(where +
                         QCoreApplication::translate("KeyLayout", "a name is not a string"));
                names.append(name.toString());
            }
            if (names.isEmpty())
                fail(where +
                     QCoreApplication::translate("KeyLayout", "the list of names is empty"));
            groups.push_back(names);
        } else {
            fail(where +
                 QCoreApplication::translate("KeyLayout", "neither a name nor a list of names"));
        }
    }
    return groups;
}

void readDefinition(const QJsonObject& definition, KeyLayout& layout) {
    const QJsonValue layouts = definition.value(QLatin1String("layouts"));
    if (!layouts.isObject())
        fail(QCoreApplication::translate("KeyLayout",
                                         "neither a layout (an array of rows) nor a definition "
                                         "with a \"layouts\" object"));
    const QJsonValue keymap = layouts.toObject().value(QLatin1String("keymap"));
    if (!keymap.isArray())
        fail(QCoreApplication::translate("KeyLayout", "\"layouts\" has no \"keymap\" array"));
    readKeymap(keymap.toArray(), layout);
    const QJsonValue labels = layouts.toObject().value(QLatin1String("labels"));
    // Labels may be absent, which leaves groupLabels empty, but a null or another type is an
    // error.
    if (!labels.isUndefined()) {
        if (!labels.isArray())
            fail(QCoreApplication::translate("KeyLayout", "\"labels\" is not an array"));
        layout.groupLabels = readLabels(labels.toArray());
    }
    // The definition names the keyboard over what its keymap says.
    const QJsonValue name = definition.value(QLatin1String("name"));
    if (name.isString())
        layout.name = name.toString();
}

} // namespace

QTransform LayoutKey::transform() const {
    if (rotation == 0)
        return {};
    QTransform t;
    // QTransform applies the last call to a point first: the origin is moved to zero, the point
    // turned, then moved back. With 90 degrees about (1, 1), the point (2, 1) becomes (1, 0), then
    // (0, 1), then (1, 2).
    t.translate(rotationOrigin.x(), rotationOrigin.y());
    t.rotate(rotation);
    t.translate(-rotationOrigin.x(), -rotationOrigin.y());
    return t;
}

int KeyLayout::groupCount() const {
    int count = 0;
    for (const std::vector<LayoutKey>* list : {&keys, &blockers})
        for (const LayoutKey& key : *list)
            count = std::max(count, key.group + 1);
    return count;
}

int KeyLayout::optionCount(int group) const {
    if (group < 0 || group >= groupCount())
        return 0;
    const auto g = static_cast<std::size_t>(group);
    int count = g < groupLabels.size() ? static_cast<int>(groupLabels[g].size()) - 1 : 0;
    for (const std::vector<LayoutKey>* list : {&keys, &blockers})
        for (const LayoutKey& key : *list)
            if (key.group == group)
                count = std::max(count, key.option + 1);
    return count;
}

int KeyLayout::shownOption(int group, const std::vector<int>& chosen) const {
    const auto g = static_cast<std::size_t>(group);
    if (group < 0 || g >= chosen.size() || chosen[g] < 0 || chosen[g] >= optionCount(group))
        return 0;
    return chosen[g];
}

std::vector<int> KeyLayout::shownOptions(const std::vector<int>& chosen) const {
    // Every group's count of options in one pass over the keys.
    const auto groups = static_cast<std::size_t>(groupCount());
    std::vector<int> counts(groups, 0);
    for (std::size_t g = 0; g < groups && g < groupLabels.size(); ++g)
        counts[g] = static_cast<int>(groupLabels[g].size()) - 1;
    for (const std::vector<LayoutKey>* list : {&keys, &blockers})
        for (const LayoutKey& key : *list)
            if (key.group >= 0)
                counts[static_cast<std::size_t>(key.group)] =
                    std::max(counts[static_cast<std::size_t>(key.group)], key.option + 1);
    std::vector<int> shown(groups, 0);
    for (std::size_t g = 0; g < groups && g < chosen.size(); ++g)
        if (chosen[g] >= 0 && chosen[g] < counts[g])
            shown[g] = chosen[g];
    return shown;
}

bool KeyLayout::shows(const LayoutKey& key, const std::vector<int>& chosen) const {
    return key.group < 0 || key.option == shownOption(key.group, chosen);
}

std::optional<QPointF> KeyLayout::optionCorner(int group, int option) const {
    // Ties are exact in a file's quarter units; the slack only keeps sums
    // such as 0.1 + 0.2 from splitting one.
    constexpr double tie = 1e-9;
    std::optional<QPointF> corner;
    for (const std::vector<LayoutKey>* list : {&keys, &blockers})
        for (const LayoutKey& key : *list) {
            if (key.group != group || key.option != option)
                continue;
            QPointF top = key.rect.topLeft();
            if (!key.secondRect.isEmpty()) {
                const QPointF second = key.secondRect.topLeft();
                if (second.y() < top.y() - tie ||
                    (second.y() <= top.y() + tie && second.x() < top.x()))
                    top = second;
            }
            if (!corner || top.y() < corner->y() - tie ||
                (top.y() <= corner->y() + tie && top.x() < corner->x()))
                corner = top;
        }
    return corner;
}

std::vector<LayoutKey> KeyLayout::shownKeys(const std::vector<int>& chosen) const {
    // Each group's option and move, worked out once.
    const std::vector<int> options = shownOptions(chosen);
    const int groups = static_cast<int>(options.size());
    std::vector<QPointF> moves(options.size());
    for (int group = 0; group < groups; ++group) {
        const int option = options[static_cast<std::size_t>(group)];
        if (option == 0)
            continue;
        const std::optional<QPointF> home = optionCorner(group, 0);
        const std::optional<QPointF> away = optionCorner(group, option);
        if (home && away)
            moves[static_cast<std::size_t>(group)] = *home - *away;
    }
    std::vector<LayoutKey> shown;
    for (const LayoutKey& key : keys) {
        if (key.group >= 0 && key.option != options[static_cast<std::size_t>(key.group)])
            continue;
        LayoutKey placed = key;
        if (key.group >= 0) {
            const QPointF move = moves[static_cast<std::size_t>(key.group)];
            placed.rect.translate(move);
            if (!placed.secondRect.isEmpty())
                placed.secondRect.translate(move);
        }
        shown.push_back(placed);
    }
    return shown;
}

QRectF KeyLayout::bounds(const std::vector<int>& chosen) const {
    QRectF box;
    bool first = true;
    const auto add = [&](const QRectF& r) {
        box = first ? r : box.united(r);
        first = false;
    };
    for (const LayoutKey& key : shownKeys(chosen)) {
        const QTransform t = key.transform();
        // mapRect returns the upright box around the turned rectangle, so the corners of rotated
        // keys are covered. With no key shown the result is an empty rectangle.
        add(t.mapRect(key.rect));
        if (!key.secondRect.isEmpty())
            add(t.mapRect(key.secondRect));
    }
    return box;
}

std::optional<KeyLayout> readKeyLayout(const QByteArray& json, QString& error) {
    if (json.size() > maxLayoutFileSize) {
        error = QCoreApplication::translate("KeyLayout",
                                            "larger than %1 MiB, too large to be a keyboard layout")
                    .arg(maxLayoutFileSize / (1024 * 1024));
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QCoreApplication::translate("KeyLayout", "not JSON: %1 at byte %2")
                    .arg(parseError.errorString())
                    .arg(parseError.offset);
        return std::nullopt;
    }
    // A failure partway leaves this local half filled; it is dropped and the caller gets nullopt
    // with the error text. On success error is not touched.
    KeyLayout layout;
    try {
        if (document.isArray())
            readKeymap(document.array(), layout);
        else if (document.isObject())
            readDefinition(document.object(), layout);
        else
            fail(QCoreApplication::translate(
                "KeyLayout", "neither a layout (an array of rows) nor a definition"));
    } catch (const LayoutError& e) {
        error = e.message;
        return std::nullopt;
    }
    return layout;
}

std::optional<KeyLayout> readKeyLayoutFile(const std::string& path, std::string& error) {
    std::string bytes;
    const auto tooLarge = [](std::optional<long long>) {
        return coreText("KeyLayout", "is too large to be a keyboard layout");
    };
    if (!posix::readRegularFile(path, maxLayoutFileSize, tooLarge, bytes, error))
        return std::nullopt;
    QString problem;
    std::optional<KeyLayout> layout = readKeyLayout(QByteArray::fromStdString(bytes), problem);
    // The reader's message knows the row and key but not the file, so the path is put in front
    // here.
    if (!layout)
        error = path + ": " + problem.toStdString();
    return layout;
}

std::vector<QStringList> layoutOptionNames(const KeyLayout& layout) {
    std::vector<QStringList> groups(static_cast<std::size_t>(layout.groupCount()));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const QStringList labels =
            g < layout.groupLabels.size() ? layout.groupLabels[g] : QStringList();
        QStringList& names = groups[g];
        names.append(!labels.isEmpty()
                         ? labels.front()
                         : QCoreApplication::translate("KeyLayout", "Group %1").arg(g + 1));
        const int options = layout.optionCount(static_cast<int>(g));
        for (qsizetype o = 1; o <= options; ++o)
            names.append(o < labels.size() && !labels[o].isEmpty()
                             ? labels[o]
                             : QCoreApplication::translate("KeyLayout", "Option %1").arg(o));
    }
    return groups;
}

namespace {

// "group 0 (Split Backspace)", or "group 0" for a group without a name.
std::string groupTitle(const KeyLayout& layout, int group) {
    const auto g = static_cast<std::size_t>(group);
    const std::string number = std::to_string(group);
    if (g < layout.groupLabels.size() && !layout.groupLabels[g].isEmpty() &&
        !layout.groupLabels[g].front().isEmpty())
        //: %1 is a layout option group's number as --option takes it, %2 its name
        return fillArguments(coreText("KeyLayout", "group %1 (%2)"),
                             {number, layout.groupLabels[g].front().toStdString()});
    return fillArguments(coreText("KeyLayout", "group %1"), {number});
}

} // namespace

std::vector<std::string> layoutOptionLines(const KeyLayout& layout) {
    std::vector<std::string> lines;
    for (int group = 0; group < layout.groupCount(); ++group) {
        const auto g = static_cast<std::size_t>(group);
        const QStringList labels =
            g < layout.groupLabels.size() ? layout.groupLabels[g] : QStringList();
        std::string options;
        for (int option = 0; option < layout.optionCount(group); ++option) {
            options += (option == 0 ? "" : ", ") + std::to_string(option);
            if (option + 1 < labels.size() && !labels[option + 1].isEmpty())
                options += " " + labels[option + 1].toStdString();
        }
        lines.push_back(groupTitle(layout, group) + ": " + options);
    }
    return lines;
}

std::string unknownLayoutOption(const KeyLayout& layout, int group, int option) {
    if (layout.groupCount() == 0)
        return coreText("KeyLayout", "the layout has no options");
    if (group < 0 || group >= layout.groupCount())
        return fillArguments(coreText("KeyLayout", "the layout has no group %1"),
                             {std::to_string(group)});
    if (option < 0 || option >= layout.optionCount(group))
        //: %1 is "group 0 (Split Backspace)", %2 the option's number
        return fillArguments(coreText("KeyLayout", "%1 has no option %2"),
                             {groupTitle(layout, group), std::to_string(option)});
    return {};
}

std::vector<std::string> unknownLayoutOptions(const KeyLayout& layout,
                                              const std::vector<int>& chosen) {
    std::vector<std::string> unknown;
    for (std::size_t g = 0; g < chosen.size(); ++g) {
        const int group = static_cast<int>(g);
        // Option 0 is what a group shows anyway.
        if (chosen[g] == 0)
            continue;
        if (const std::string why = unknownLayoutOption(layout, group, chosen[g]); !why.empty())
            unknown.push_back(std::to_string(group) + "," + std::to_string(chosen[g]) + ": " + why);
    }
    return unknown;
}

std::vector<const LayoutKey*> keysOutsideMatrix(const KeyLayout& layout, Matrix matrix,
                                                const std::vector<int>& chosen) {
    std::vector<const LayoutKey*> outside;
    std::set<std::pair<int, int>> named;
    const std::vector<int> options = layout.shownOptions(chosen);
    for (const LayoutKey& key : layout.keys)
        if (key.hasPosition() &&
            (key.group < 0 || key.option == options[static_cast<std::size_t>(key.group)]) &&
            (key.row >= matrixRows(matrix) || key.column >= matrixColumns(matrix)) &&
            named.insert({key.row, key.column}).second)
            outside.push_back(&key);
    return outside;
}

std::string outsideMatrixWarning(const std::vector<const LayoutKey*>& outside, Matrix matrix) {
    if (outside.empty())
        return {};
    // The positions as a layout file's legends write them, "row,col".
    std::string positions;
    for (const LayoutKey* key : outside)
        positions += " " + std::to_string(key->row) + "," + std::to_string(key->column);
    const int n = static_cast<int>(outside.size());
    const std::string pattern =
        n == 1 ? coreText("KeyLayout", "WARNING: 1 layout key lies outside the %1 matrix:%2")
               : coreText("KeyLayout", "WARNING: %Ln layout keys lie outside the %1 matrix:%2",
                          nullptr, n);
    return fillArguments(pattern, {matrixName(matrix), positions});
}

} // namespace tavrix
