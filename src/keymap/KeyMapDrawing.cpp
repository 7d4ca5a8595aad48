#include "keymap/KeyMapDrawing.h"

#include "document/HeaderBlock.h"
#include "document/TableKeys.h"
#include "vocabulary/HostLegends.h"
#include "vocabulary/KeyCaption.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace tavrix {
namespace {

// The measures of the drawing, in key units.
constexpr double margin = 0.4;
constexpr double titleHeight = 0.42;   // the title's text
constexpr double subtitleHeight = 0.3; // the level's heading
constexpr double headingBand = 1.25;   // both headings and the room below them
constexpr double numberBand = 0.5;     // the grid's row and column numbers
constexpr double keyGap = 0.04;        // between neighbouring keys, each side
constexpr double keyCorner = 0.08;
constexpr double captionInset = 0.09;
constexpr double captionMax = 0.24;     // the caption's largest text
constexpr double captionMin = 0.09;     // below this a caption wraps instead
constexpr double positionHeight = 0.13; // a layout key's "row,col"
constexpr double lineSpacing = 1.2;
// The widest keyboards span about 30 units; a layout beyond this is a
// mistake, or a file made to exhaust the memory.
constexpr double maxExtent = 200;

const QColor ink(0x20, 0x20, 0x20);
const QColor keyFace(0xff, 0xff, 0xff);
const QColor keyEdge(0x40, 0x40, 0x40);
const QColor disabledFace(0xd6, 0xd6, 0xd6);
const QColor disabledEdge(0xa0, 0xa0, 0xa0);
const QColor faint(0x80, 0x80, 0x80);
// The levels' inks where every level is on each key: dark enough on white
// to read at a small size, and told apart without colour by their corner.
const QColor levelInks[] = {ink, QColor(0x1a, 0x55, 0xb0), QColor(0xa8, 0x32, 0x1e)};
constexpr double cornerHeight = 0.16; // an upper level's caption on a key
constexpr double listLine = 0.3;      // a line of the list of macros

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Text `pixels` high on the painter's device, whatever its resolution.
void setTextHeight(QPainter& painter, double pixels, bool bold = false) {
    QFont font = painter.font();
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    font.setPointSizeF(std::max(0.1, pixels * 72.0 / (dpi > 0 ? dpi : 72)));
    font.setBold(bold);
    painter.setFont(font);
}

double widestLine(const QPainter& painter, const QStringList& lines) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// One line of text in `box`, its height `pixels` or less so that it fits the
// box's width.
void drawFittedLine(QPainter& painter, const QRectF& box, const QString& text, double pixels,
                    bool bold, Qt::Alignment alignment) {
    setTextHeight(painter, pixels, bold);
    const double width = widestLine(painter, {text});
    if (width > box.width() && width > 0)
        setTextHeight(painter, pixels * box.width() / width, bold);
    painter.drawText(box, alignment | Qt::AlignVCenter | Qt::TextDontClip, text);
}

// A key's caption in `box`: as large as fits up to captionMax, down to a
// readable captionMin; below that a line wraps at its blanks instead of
// being cut short, for a caption is what the key map is for.
void drawCaption(QPainter& painter, const QRectF& box, const QStringList& lines, double unit) {
    double pixels = std::min(captionMax * unit,
                             box.height() / (lineSpacing * static_cast<double>(lines.size())));
    setTextHeight(painter, pixels);
    const double width = widestLine(painter, lines);
    if (width > box.width() && width > 0)
        pixels *= box.width() / width;
    int flags = Qt::AlignCenter | Qt::TextDontClip;
    if (pixels < captionMin * unit) {
        pixels = captionMin * unit;
        flags |= Qt::TextWordWrap;
    }
    setTextHeight(painter, pixels);
    painter.drawText(box, flags, lines.join(QLatin1Char('\n')));
}

QPainterPath keyShape(const QRectF& rect, const QRectF& second, double unit) {
    const double gap = keyGap * unit;
    const double corner = keyCorner * unit;
    QPainterPath shape;
    shape.addRoundedRect(rect.adjusted(gap, gap, -gap, -gap), corner, corner);
    if (!second.isEmpty()) {
        QPainterPath part;
        part.addRoundedRect(second.adjusted(gap, gap, -gap, -gap), corner, corner);
        shape = shape.united(part);
    }
    return shape;
}

} // namespace

KeyMapDrawing::KeyMapDrawing(const KeyTable& table, const std::string& fileName,
                             const KeyLayout* layout, const std::vector<int>& chosen)
    : m_table(table), m_chosen(chosen),
      m_title(fromUtf8(tableDescription(table.tableType, fileName))) {
    if (layout)
        m_layout = *layout;
}

int KeyMapDrawing::levelCount() const {
    return tavrix::levelCount(m_table.tableType);
}

QString KeyMapDrawing::levelHeading(int level) const {
    // The level's name is translated in the context the editor's tabs use.
    const QString heading =
        level == everyLevel
            ? QCoreApplication::translate("KeyMapDrawing", "All levels")
            //: %1 is the level: Normal, FN1 or FN2
            : QCoreApplication::translate("KeyMapDrawing", "%1 level")
                  .arg(QCoreApplication::translate("Level", levelName(level).data()));
    if (m_layout && !m_layout->name.isEmpty())
        //: %1 is the level's heading, %2 the keyboard layout's name: "Normal level - layout: 60%"
        return QCoreApplication::translate("KeyMapDrawing", "%1 - layout: %2")
            .arg(heading, m_layout->name);
    return heading;
}

QStringList KeyMapDrawing::caption(KeyPosition at) const {
    const PositionKeys held = keysAt(m_table, at);
    QStringList lines;
    if (held.macro > 0)
        lines << (held.stable ? QCoreApplication::translate("KeyMapDrawing", "Macro %1")
                              //: A macro recorded in the typing mode
                              : QCoreApplication::translate("KeyMapDrawing", "Macro %1 (typing)"))
                     .arg(held.macro);
    const bool single = held.keys.size() == 1 && held.macro == 0;
    for (const std::uint16_t code : held.keys) {
        const std::string text = tavrix::keyCaption(code);
        if (text.empty()) {
            lines << QString::fromStdString(keyCodeText(code));
            continue;
        }
        const QStringList parts = fromUtf8(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // A key alone keeps its two-line caption as its key cap shows it;
        // among others each key is one line.
        if (single)
            lines << parts;
        else
            lines << parts.join(QLatin1Char(' '));
    }
    return lines;
}

QString KeyMapDrawing::shiftedLegend(KeyPosition at) const {
    const PositionKeys held = keysAt(m_table, at);
    if (held.keys.size() != 1 || held.macro != 0)
        return {};
    const HostLegend* legend = hostLegend(held.keys.front());
    return legend ? fromUtf8(legend->shifted) : QString();
}

QStringList KeyMapDrawing::keyCaption(KeyPosition at) const {
    // A macro's keys are listed under the drawing: on the key its number.
    if (const PositionKeys held = keysAt(m_table, at); held.macro > 0)
        //: The short form of "Macro %1" that fits on a key
        return {QCoreApplication::translate("KeyMapDrawing", "M%1").arg(held.macro)};
    return caption(at);
}

QStringList KeyMapDrawing::macroList(int level) const {
    std::map<int, QString> lines;
    forEachPosition(m_table.tableType, [&](KeyPosition at) {
        if (level != everyLevel && at.level != level)
            return;
        const PositionKeys held = keysAt(m_table, at);
        if (held.macro == 0 || lines.count(held.macro))
            return;
        QStringList keys = caption(at);
        keys.removeFirst(); // "Macro 4 (typing)"
        const QString listed =
            //: A macro that holds no key
            keys.isEmpty() ? QCoreApplication::translate("KeyMapDrawing", "(empty)")
                           : keys.join(QStringLiteral(", "));
        lines[held.macro] =
            //: %1 is the macro's number, %2 its keys: "M4: A, B"
            (held.stable ? QCoreApplication::translate("KeyMapDrawing", "M%1: %2")
                         //: %1 is the macro's number, %2 its keys: "M4 (typing): A, B"
                         : QCoreApplication::translate("KeyMapDrawing", "M%1 (typing): %2"))
                .arg(QString::number(held.macro), listed);
    });
    QStringList list;
    for (const auto& [number, line] : lines)
        list << line;
    return list;
}

std::vector<KeyMapKey> KeyMapDrawing::keys(int level) const {
    const TableType type = m_table.tableType;
    const int rows = matrixRows(type.matrix);
    const int columns = matrixColumns(type.matrix);
    std::vector<KeyMapKey> keys;
    if (!m_layout) {
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= columns; ++column) {
                KeyMapKey key;
                key.rect = QRectF(column - 1, row - 1, 1, 1);
                key.position = KeyPosition{level, row, column};
                key.enabled = keyOffset(type, level, row, column).has_value();
                key.caption = keyCaption(*key.position);
                key.shifted = shiftedLegend(*key.position);
                keys.push_back(std::move(key));
            }
        return keys;
    }
    for (const LayoutKey& shown : m_layout->shownKeys(m_chosen)) {
        KeyMapKey key;
        key.rect = shown.rect;
        key.secondRect = shown.secondRect;
        key.rotation = shown.rotation;
        key.rotationOrigin = shown.rotationOrigin;
        key.legend = shown.legend;
        if (shown.row >= 0 && shown.column >= 0) {
            key.position = KeyPosition{level, shown.row + 1, shown.column + 1};
            key.enabled = shown.row < rows && shown.column < columns &&
                          keyOffset(type, level, shown.row + 1, shown.column + 1);
        } else {
            key.enabled = false;
        }
        if (key.enabled) {
            key.caption = keyCaption(*key.position);
            key.shifted = shiftedLegend(*key.position);
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

QRectF KeyMapDrawing::keyBounds() const {
    if (!m_layout) {
        const Matrix matrix = m_table.tableType.matrix;
        return QRectF(-numberBand, -numberBand, matrixColumns(matrix) + numberBand,
                      matrixRows(matrix) + numberBand);
    }
    const QRectF bounds = m_layout->bounds(m_chosen);
    // A layout without keys still makes a page with its headings.
    return bounds.isEmpty() ? QRectF(0, 0, 1, 1) : bounds;
}

QSizeF KeyMapDrawing::drawingSize(int level) const {
    const QRectF bounds = keyBounds();
    const qsizetype macros = macroList(level).size();
    const double list = macros == 0 ? 0 : margin + static_cast<double>(macros) * listLine;
    return {bounds.width() + 2 * margin, margin + headingBand + bounds.height() + list + margin};
}

QSize KeyMapDrawing::pixelSize(double pixelsPerKey, int level) const {
    const QSizeF size = drawingSize(level) * pixelsPerKey;
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

double KeyMapDrawing::aspectRatio() const {
    const QSizeF size = drawingSize();
    return size.width() / size.height();
}

QString KeyMapDrawing::tooLarge() const {
    const QRectF bounds = keyBounds();
    if (bounds.width() <= maxExtent && bounds.height() <= maxExtent)
        return {};
    const QLocale locale;
    return QCoreApplication::translate("KeyMapDrawing",
                                       "the layout spans %1 by %2 key units; a key map is drawn "
                                       "for layouts up to %3 units on a side")
        .arg(locale.toString(bounds.width(), 'f', 1), locale.toString(bounds.height(), 'f', 1),
             locale.toString(maxExtent, 'f', 0));
}

void KeyMapDrawing::paint(QPainter& painter, const QRectF& area, int level) const {
    const QSizeF size = drawingSize(level);
    const double unit = std::min(area.width() / size.width(), area.height() / size.height());
    if (!(unit > 0))
        return;
    // Centred across, at the top of the page.
    const QPointF corner(area.left() + (area.width() - size.width() * unit) / 2, area.top());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const double textWidth = (size.width() - 2 * margin) * unit;
    painter.setPen(ink);
    const QRectF titleBox(corner.x() + margin * unit, corner.y() + margin * unit, textWidth,
                          titleHeight * lineSpacing * unit);
    drawFittedLine(painter, titleBox, m_title, titleHeight * unit, true, Qt::AlignLeft);
    const QRectF levelBox(titleBox.left(), titleBox.bottom(), textWidth,
                          subtitleHeight * lineSpacing * unit);
    drawFittedLine(painter, levelBox, levelHeading(level), subtitleHeight * unit, false,
                   Qt::AlignLeft);

    const QRectF bounds = keyBounds();
    const QPointF keysAt(corner.x() + margin * unit, corner.y() + (margin + headingBand) * unit);
    const auto toDevice = [&](const QPointF& point) {
        return keysAt + (point - bounds.topLeft()) * unit;
    };
    const auto toDeviceRect = [&](const QRectF& rect) {
        return rect.isEmpty() ? QRectF() : QRectF(toDevice(rect.topLeft()), rect.size() * unit);
    };
    if (!m_layout)
        paintGridNumbers(painter, toDevice(QPointF(0, 0)), unit);
    const bool every = level == everyLevel;
    if (every)
        paintLevelKey(painter, levelBox, unit);
    for (const KeyMapKey& key : keys(every ? 0 : level)) {
        painter.save();
        if (key.rotation != 0) {
            // Scaling and moving commute with a turn about the mapped origin.
            const QPointF origin = toDevice(key.rotationOrigin);
            painter.translate(origin);
            painter.rotate(key.rotation);
            painter.translate(-origin);
        }
        paintKey(painter, key, toDeviceRect(key.rect), toDeviceRect(key.secondRect), unit, every);
        painter.restore();
    }
    // The macros the keys call, under them: a key has room for "M4" only.
    const QStringList macros = macroList(level);
    QRectF line(corner.x() + margin * unit,
                corner.y() + (margin + headingBand + bounds.height() + margin) * unit, textWidth,
                listLine * unit);
    painter.setPen(ink);
    for (const QString& text : macros) {
        drawFittedLine(painter, line, text, listLine * 0.75 * unit, false, Qt::AlignLeft);
        line.translate(0, listLine * unit);
    }
    painter.restore();
}

void KeyMapDrawing::paintKey(QPainter& painter, const KeyMapKey& key, const QRectF& keyRect,
                             const QRectF& secondRect, double unit, bool everyLevel) const {
    painter.setPen(QPen(key.enabled ? keyEdge : disabledEdge, std::max(0.015 * unit, 0.5)));
    painter.setBrush(key.enabled ? keyFace : disabledFace);
    painter.drawPath(keyShape(keyRect, secondRect, unit));

    const QRectF inner = keyRect.adjusted(captionInset * unit, captionInset * unit,
                                          -captionInset * unit, -captionInset * unit);
    if (m_layout && key.position) {
        // Which matrix position a layout key is, counted from 0 as the grid
        // and the tool's dump count.
        painter.setPen(faint);
        setTextHeight(painter, positionHeight * unit);
        painter.drawText(
            inner, Qt::AlignRight | Qt::AlignBottom,
            QStringLiteral("%1,%2").arg(key.position->row - 1).arg(key.position->column - 1));
    }
    QRectF captionBox = inner;
    // The position label keeps its corner: the caption stays above it.
    if (m_layout && key.position)
        captionBox.setBottom(inner.bottom() - positionHeight * unit);
    if (everyLevel && key.enabled) {
        paintUpperLevels(painter, key, inner, unit);
        // Normal keeps the middle, below the corners' line.
        captionBox.setTop(inner.top() + cornerHeight * lineSpacing * unit);
    } else if (!key.shifted.isEmpty()) {
        // The shifted legend sits top left as on a keycap, the caption below it.
        const QRectF corner(inner.left(), inner.top(), inner.width() / 2,
                            cornerHeight * lineSpacing * unit);
        painter.setPen(ink);
        drawFittedLine(painter, corner, key.shifted, cornerHeight * unit, false, Qt::AlignLeft);
        captionBox.setTop(corner.bottom());
    }
    if (key.caption.isEmpty()) {
        // An empty key still says which key it is, greyed.
        if (!key.legend.isEmpty()) {
            painter.setPen(faint);
            drawCaption(painter, captionBox, {key.legend}, unit);
        }
        return;
    }
    painter.setPen(ink);
    drawCaption(painter, captionBox, key.caption, unit);
}

void KeyMapDrawing::paintUpperLevels(QPainter& painter, const KeyMapKey& key, const QRectF& inner,
                                     double unit) const {
    if (!key.position)
        return;
    const QRectF band(inner.left(), inner.top(), inner.width(), cornerHeight * lineSpacing * unit);
    const QRectF halves[] = {
        QRectF(band.left(), band.top(), band.width() / 2, band.height()),
        QRectF(band.center().x(), band.top(), band.width() / 2, band.height())};
    for (int level = 1; level < levelCount(); ++level) {
        const KeyPosition at{level, key.position->row, key.position->column};
        if (!keyOffset(m_table.tableType, at.level, at.row, at.column))
            continue;
        const QStringList lines = keyCaption(at);
        if (lines.isEmpty())
            continue;
        painter.setPen(levelInks[level]);
        drawFittedLine(painter, halves[level - 1], lines.join(QLatin1Char(' ')),
                       cornerHeight * unit, false, level == 1 ? Qt::AlignLeft : Qt::AlignRight);
    }
}

void KeyMapDrawing::paintLevelKey(QPainter& painter, const QRectF& band, double unit) const {
    const double swatch = subtitleHeight * 0.8 * unit;
    double right = band.right();
    for (int level = levelCount() - 1; level >= 0; --level) {
        const QString name = fromUtf8(std::string(levelName(level)));
        setTextHeight(painter, subtitleHeight * unit);
        const double width = widestLine(painter, {name});
        const QRectF text(right - width, band.top(), width, band.height());
        painter.setPen(levelInks[level]);
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, name);
        const QRectF box(text.left() - swatch * 1.3, band.center().y() - swatch / 2, swatch,
                         swatch);
        painter.fillRect(box, levelInks[level]);
        right = box.left() - swatch;
    }
}

void KeyMapDrawing::paintGridNumbers(QPainter& painter, const QPointF& origin, double unit) const {
    const Matrix matrix = m_table.tableType.matrix;
    painter.setPen(faint);
    setTextHeight(painter, numberBand * 0.55 * unit);
    for (int column = 0; column < matrixColumns(matrix); ++column)
        painter.drawText(QRectF(origin.x() + column * unit, origin.y() - numberBand * unit, unit,
                                numberBand * unit),
                         Qt::AlignCenter, QString::number(column));
    for (int row = 0; row < matrixRows(matrix); ++row)
        painter.drawText(QRectF(origin.x() - numberBand * unit, origin.y() + row * unit,
                                numberBand * unit, unit),
                         Qt::AlignCenter, QString::number(row));
}

} // namespace tavrix
