#include "keymap/KeyMapDrawing.h"

#include "document/HeaderBlock.h"
#include "document/TableKeys.h"
#include "keymap/ShortCaptions.h"
#include "vocabulary/HostLegends.h"
#include "vocabulary/KeyCaption.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace tavrix {
namespace {

// The measures of the drawing, in key units. A key's pitch is 19.05 mm on
// paper, 54 pt: a sheet printed at the keyboard's own size has these sizes.
constexpr double pointsPerKey = 54;
// No text of a key map is set smaller than 7 pt at that size: a caption is
// abbreviated, or cut, first.
constexpr double minTextHeight = 7 / pointsPerKey;
constexpr double margin = 0.4;
constexpr double titleHeight = 0.42;   // the title's text
constexpr double subtitleHeight = 0.3; // the level's heading
constexpr double headingBand = 1.25;   // both headings and the room below them
constexpr double numberBand = 0.5;     // the grid's row and column numbers
constexpr double keyGap = 0.04;        // between neighbouring keys, each side
constexpr double keyCorner = 0.08;
constexpr double captionInset = 0.09;
constexpr double captionMax = 0.24;     // the caption's largest text
constexpr double positionHeight = 0.13; // a layout key's "row,col"
constexpr double lineSpacing = 1.2;
constexpr double cornerHeight = 0.16; // an upper level's caption on a key, at most
constexpr double cornerGap = 0.06;    // between a key's two corners
constexpr double cornerInset = 0.07;  // the corners' room from the key's sides
constexpr double listLine = 0.3;      // a line of the list of macros
// The widest keyboards span about 30 units; a layout beyond this is a
// mistake, or a file made to exhaust the memory.
constexpr double maxExtent = 200;
static_assert(positionHeight >= minTextHeight && cornerHeight >= minTextHeight);

const QColor ink(0x20, 0x20, 0x20);
const QColor keyFace(0xff, 0xff, 0xff);
const QColor keyEdge(0x40, 0x40, 0x40);
const QColor disabledFace(0xd6, 0xd6, 0xd6);
const QColor disabledEdge(0xa0, 0xa0, 0xa0);
const QColor faint(0x80, 0x80, 0x80);
// The levels' inks where every level is on each key: dark enough on white
// to read at a small size, and told apart without colour by their corner.
const QColor levelInks[] = {ink, QColor(0x1a, 0x55, 0xb0), QColor(0xa8, 0x32, 0x1e)};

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

// The width of `text` in key units when it is `height` key units high, as
// a painter's font sets it; for the drawing's size, before any painter.
double widthInKeys(const QString& text, double height, bool bold = false) {
    QFont font;
    font.setPixelSize(100);
    font.setBold(bold);
    return QFontMetricsF(font).horizontalAdvance(text) * height / 100;
}

// `text` as it fits `width` in the painter's font: whole, else abbreviated
// (for a key's caption) or cut in the middle (for a heading's name).
QString fitWidth(const QPainter& painter, const QString& text, double width, bool abbreviate) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    if (!abbreviate)
        return metrics.elidedText(text, Qt::ElideMiddle, width);
    const QStringList shorter = shorterCaptions(text);
    for (const QString& form : shorter)
        if (metrics.horizontalAdvance(form) <= width)
            return form;
    return metrics.elidedText(shorter.isEmpty() ? text : shorter.back(), Qt::ElideRight, width);
}

// One line of text in `box`, its height `pixels` or less so that it fits the
// box's width; never below `minPixels`, where what does not fit is
// abbreviated or cut.
void drawFittedLine(QPainter& painter, const QRectF& box, const QString& text, double pixels,
                    double minPixels, bool bold, Qt::Alignment alignment, bool abbreviate = false) {
    setTextHeight(painter, pixels, bold);
    // A font's width does not shrink quite in step with its size: a second
    // look makes the line fit.
    for (int look = 0; look < 3 && pixels > minPixels; ++look) {
        const double width = widestLine(painter, {text});
        if (width <= box.width() || width <= 0)
            break;
        pixels = std::max(minPixels, pixels * box.width() / width * (look == 0 ? 1 : 0.99));
        setTextHeight(painter, pixels, bold);
    }
    painter.drawText(box, alignment | Qt::AlignVCenter | Qt::TextDontClip,
                     fitWidth(painter, text, box.width(), abbreviate));
}

// The lines broken at their blanks where they are wider than `width`.
QStringList wrapped(const QPainter& painter, const QStringList& lines, double width) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    QStringList result;
    for (const QString& line : lines) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                result << current;
                current = word;
            } else {
                current = longer;
            }
        }
        result << current;
    }
    return result;
}

// A key's caption in `box`: as large as fits up to captionMax; at the
// smallest readable size a line wraps at its blanks instead, and only where
// that leaves too many lines, or a word too wide, is it abbreviated or cut,
// for a caption is what the key map is for.
void drawCaption(QPainter& painter, const QRectF& box, const QStringList& lines, double unit,
                 double minPixels) {
    double pixels = std::min(captionMax * unit,
                             box.height() / (lineSpacing * static_cast<double>(lines.size())));
    setTextHeight(painter, pixels);
    const double width = widestLine(painter, lines);
    if (width > box.width() && width > 0)
        pixels *= box.width() / width;
    if (pixels >= minPixels) {
        setTextHeight(painter, pixels);
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, lines.join(QLatin1Char('\n')));
        return;
    }
    setTextHeight(painter, minPixels);
    const auto room =
        static_cast<qsizetype>(std::max(1.0, std::floor(box.height() / (lineSpacing * minPixels))));
    QStringList shown = wrapped(painter, lines, box.width());
    if (shown.size() > room)
        shown = lines;
    if (shown.size() > room) {
        shown = shown.mid(0, room);
        shown.back() += QChar(0x2026); // more keys than lines
    }
    for (QString& line : shown)
        line = fitWidth(painter, line, box.width(), true);
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, shown.join(QLatin1Char('\n')));
}

// The smallest text of a sheet in the painter's pixels: 7 pt where a key is
// its own size, and on paper 7 pt however small the page makes the keys.
double smallestText(const QPainter& painter, double unit) {
    const double pixels = minTextHeight * unit;
    const QPaintDevice* device = painter.device();
    if (!dynamic_cast<const QPagedPaintDevice*>(device) || device->logicalDpiY() <= 0)
        return pixels;
    return std::max(pixels, 7.0 / 72 * device->logicalDpiY());
}

// A position's caption on one line, for a corner: "Num-Enter".
QString oneLine(const QStringList& lines) {
    QString line;
    for (const QString& part : lines) {
        if (!line.isEmpty() && !line.endsWith(QLatin1Char('-')))
            line += QLatin1Char(' ');
        line += part;
    }
    return line;
}

// The two corners of the top band of a key (`keyRect`, in pixels): FN1 on
// the left, FN2 on the right, with room between them so that the two never
// read as one. A corner beside an empty one has the band to itself.
std::array<QRectF, 2> cornerBoxes(const QRectF& keyRect, double height, double unit,
                                  const std::array<QString, 2>& texts) {
    const QRectF band =
        keyRect.adjusted(cornerInset * unit, captionInset * unit, -cornerInset * unit, 0);
    const double half = std::max(0.0, (band.width() - cornerGap * unit) / 2);
    const bool both = !texts[0].isEmpty() && !texts[1].isEmpty();
    const double width = both ? half : std::max(0.0, band.width());
    return {QRectF(band.left(), band.top(), width, height),
            QRectF(band.right() - width, band.top(), width, height)};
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
        if (shown.row >= 0 && shown.column >= 0) {
            key.position = KeyPosition{level, shown.row + 1, shown.column + 1};
            key.enabled = shown.row < rows && shown.column < columns &&
                          keyOffset(type, level, shown.row + 1, shown.column + 1);
        } else {
            key.enabled = false;
        }
        if (key.enabled) {
            key.legend = shown.legend;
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

double KeyMapDrawing::levelKeyWidth() const {
    const double swatch = subtitleHeight * 0.8;
    double width = static_cast<double>(levelCount() - 1) * swatch;
    for (int level = 0; level < levelCount(); ++level)
        width +=
            swatch * 1.3 + widthInKeys(fromUtf8(std::string(levelName(level))), subtitleHeight);
    return width;
}

bool KeyMapDrawing::levelKeyBelow() const {
    // Beside the heading where both fit its line with a swatch's room
    // between them and a little to spare for the device's own font metrics.
    const double heading = widthInKeys(levelHeading(everyLevel), subtitleHeight);
    return (heading + subtitleHeight + levelKeyWidth()) * 1.03 > contentWidth(everyLevel);
}

double KeyMapDrawing::contentWidth(int level) const {
    const double keys = keyBounds().width();
    return level == everyLevel ? std::max(keys, levelKeyWidth() * 1.03) : keys;
}

double KeyMapDrawing::headingHeight(int level) const {
    if (level == everyLevel && levelKeyBelow())
        return headingBand + subtitleHeight * lineSpacing;
    return headingBand;
}

QSizeF KeyMapDrawing::size(int level) const {
    const QRectF bounds = keyBounds();
    const qsizetype macros = macroList(level).size();
    const double list = macros == 0 ? 0 : margin + static_cast<double>(macros) * listLine;
    return {contentWidth(level) + 2 * margin,
            margin + headingHeight(level) + bounds.height() + list + margin};
}

QSize KeyMapDrawing::pixelSize(double pixelsPerKey, int level) const {
    const QSizeF pixels = size(level) * pixelsPerKey;
    return {static_cast<int>(std::ceil(pixels.width())),
            static_cast<int>(std::ceil(pixels.height()))};
}

double KeyMapDrawing::aspectRatio() const {
    const QSizeF whole = size();
    return whole.width() / whole.height();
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

// What every key of a sheet is painted with.
struct KeyMapDrawing::Sheet {
    double unit = 0;         // pixels a key unit
    bool everyLevel = false; // every level on each key
    double cornerPixels = 0; // the upper levels' captions' size
    double minPixels = 0;    // the smallest text
};

void KeyMapDrawing::paint(QPainter& painter, const QRectF& area, int level) const {
    const QSizeF whole = size(level);
    const double unit = std::min(area.width() / whole.width(), area.height() / whole.height());
    if (!(unit > 0))
        return;
    // Centred across, at the top of the page.
    const QPointF corner(area.left() + (area.width() - whole.width() * unit) / 2, area.top());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const double minPixels = smallestText(painter, unit);
    const double textWidth = (whole.width() - 2 * margin) * unit;
    painter.setPen(ink);
    const QRectF titleBox(corner.x() + margin * unit, corner.y() + margin * unit, textWidth,
                          titleHeight * lineSpacing * unit);
    drawFittedLine(painter, titleBox, m_title, titleHeight * unit, minPixels, true, Qt::AlignLeft);
    const QRectF levelBox(titleBox.left(), titleBox.bottom(), textWidth,
                          subtitleHeight * lineSpacing * unit);
    const bool every = level == everyLevel;
    const bool keyBelow = every && levelKeyBelow();
    QRectF headingBox = levelBox;
    if (every && !keyBelow)
        headingBox.setRight(levelBox.right() - (levelKeyWidth() + subtitleHeight) * unit);
    drawFittedLine(painter, headingBox, levelHeading(level), subtitleHeight * unit, minPixels,
                   false, Qt::AlignLeft);
    if (every)
        paintLevelKey(painter, keyBelow ? levelBox.translated(0, levelBox.height()) : levelBox,
                      unit, keyBelow);

    const QRectF bounds = keyBounds();
    // Keys narrower than the headings stand in the middle below them.
    const QPointF keysAt(corner.x() + (margin + (contentWidth(level) - bounds.width()) / 2) * unit,
                         corner.y() + (margin + headingHeight(level)) * unit);
    const auto toDevice = [&](const QPointF& point) {
        return keysAt + (point - bounds.topLeft()) * unit;
    };
    const auto toDeviceRect = [&](const QRectF& rect) {
        return rect.isEmpty() ? QRectF() : QRectF(toDevice(rect.topLeft()), rect.size() * unit);
    };
    if (!m_layout)
        paintGridNumbers(painter, toDevice(QPointF(0, 0)), unit);
    const std::vector<KeyMapKey> shown = keys(every ? 0 : level);
    Sheet sheet;
    sheet.unit = unit;
    sheet.everyLevel = every;
    sheet.minPixels = minPixels;
    sheet.cornerPixels =
        every ? cornerPixels(painter, shown, sheet) : std::max(cornerHeight * unit, minPixels);
    for (const KeyMapKey& key : shown) {
        painter.save();
        if (key.rotation != 0) {
            // Scaling and moving commute with a turn about the mapped origin.
            const QPointF origin = toDevice(key.rotationOrigin);
            painter.translate(origin);
            painter.rotate(key.rotation);
            painter.translate(-origin);
        }
        paintKey(painter, key, toDeviceRect(key.rect), toDeviceRect(key.secondRect), sheet);
        painter.restore();
    }
    // The macros the keys call, under them: a key has room for "M4" only.
    const QStringList macros = macroList(level);
    QRectF line(corner.x() + margin * unit,
                corner.y() + (margin + headingHeight(level) + bounds.height() + margin) * unit,
                textWidth, listLine * unit);
    painter.setPen(ink);
    for (const QString& text : macros) {
        drawFittedLine(painter, line, text, listLine * 0.75 * unit, minPixels, false,
                       Qt::AlignLeft);
        line.translate(0, listLine * unit);
    }
    painter.restore();
}

std::array<QString, 2> KeyMapDrawing::cornerTexts(KeyPosition at) const {
    std::array<QString, 2> texts;
    for (int level = 1; level < levelCount(); ++level)
        if (keyOffset(m_table.tableType, level, at.row, at.column))
            texts[static_cast<std::size_t>(level - 1)] =
                oneLine(keyCaption(KeyPosition{level, at.row, at.column}));
    return texts;
}

double KeyMapDrawing::cornerPixels(QPainter& painter, const std::vector<KeyMapKey>& keys,
                                   const Sheet& sheet) const {
    const double unit = sheet.unit;
    // Measured at 100 pixels: a text's width grows with its size.
    constexpr double probe = 100;
    setTextHeight(painter, probe);
    const QFontMetricsF metrics(painter.font(), painter.device());
    double pixels = cornerHeight * unit;
    for (const KeyMapKey& key : keys) {
        if (!key.enabled || !key.position)
            continue;
        const std::array<QString, 2> texts = cornerTexts(*key.position);
        const std::array<QRectF, 2> boxes =
            cornerBoxes(QRectF(QPointF(0, 0), key.rect.size() * unit), 1, unit, texts);
        for (std::size_t corner = 0; corner < texts.size(); ++corner) {
            const double width = metrics.horizontalAdvance(texts[corner]);
            if (width > 0)
                pixels = std::min(pixels, probe * boxes[corner].width() / width);
        }
    }
    return std::max(pixels, sheet.minPixels);
}

void KeyMapDrawing::paintKey(QPainter& painter, const KeyMapKey& key, const QRectF& keyRect,
                             const QRectF& secondRect, const Sheet& sheet) const {
    const double unit = sheet.unit;
    painter.setPen(QPen(key.enabled ? keyEdge : disabledEdge, std::max(0.015 * unit, 0.5)));
    painter.setBrush(key.enabled ? keyFace : disabledFace);
    painter.drawPath(keyShape(keyRect, secondRect, unit));

    const QRectF inner = keyRect.adjusted(captionInset * unit, captionInset * unit,
                                          -captionInset * unit, -captionInset * unit);
    QRectF captionBox = inner;
    if (m_layout && key.position) {
        // Which matrix position a layout key is, counted from 0 as the grid
        // and the tool's dump count.
        painter.setPen(faint);
        const double label = std::max(positionHeight * unit, sheet.minPixels);
        setTextHeight(painter, label);
        painter.drawText(
            inner, Qt::AlignRight | Qt::AlignBottom,
            QStringLiteral("%1,%2").arg(key.position->row - 1).arg(key.position->column - 1));
        // The position label keeps its corner: the caption stays above it.
        captionBox.setBottom(inner.bottom() - label * lineSpacing);
    }
    if (sheet.everyLevel && key.enabled) {
        paintUpperLevels(painter, key, keyRect, sheet);
        // Normal keeps the middle, below the corners' line.
        captionBox.setTop(inner.top() + sheet.cornerPixels * lineSpacing);
    } else if (!key.shifted.isEmpty()) {
        // The shifted legend sits top left as on a keycap, the caption below it.
        const QRectF corner(inner.left(), inner.top(), inner.width() / 2,
                            sheet.cornerPixels * lineSpacing);
        painter.setPen(ink);
        drawFittedLine(painter, corner, key.shifted, sheet.cornerPixels, sheet.minPixels, false,
                       Qt::AlignLeft, true);
        captionBox.setTop(corner.bottom());
    }
    if (key.caption.isEmpty()) {
        // An empty key still says which key it is, greyed.
        if (!key.legend.isEmpty()) {
            painter.setPen(faint);
            drawCaption(painter, captionBox, {key.legend}, unit, sheet.minPixels);
        }
        return;
    }
    painter.setPen(ink);
    drawCaption(painter, captionBox, key.caption, unit, sheet.minPixels);
}

void KeyMapDrawing::paintUpperLevels(QPainter& painter, const KeyMapKey& key, const QRectF& keyRect,
                                     const Sheet& sheet) const {
    if (!key.position)
        return;
    const std::array<QString, 2> texts = cornerTexts(*key.position);
    const std::array<QRectF, 2> boxes =
        cornerBoxes(keyRect, sheet.cornerPixels * lineSpacing, sheet.unit, texts);
    setTextHeight(painter, sheet.cornerPixels);
    for (std::size_t corner = 0; corner < texts.size(); ++corner) {
        if (texts[corner].isEmpty())
            continue;
        painter.setPen(levelInks[corner + 1]);
        painter.drawText(boxes[corner],
                         (corner == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter |
                             Qt::TextDontClip,
                         fitWidth(painter, texts[corner], boxes[corner].width(), true));
    }
}

void KeyMapDrawing::paintLevelKey(QPainter& painter, const QRectF& row, double unit,
                                  bool alignLeft) const {
    const double swatch = subtitleHeight * 0.8 * unit;
    setTextHeight(painter, subtitleHeight * unit);
    QStringList names;
    double width = static_cast<double>(levelCount() - 1) * swatch;
    for (int level = 0; level < levelCount(); ++level) {
        names << fromUtf8(std::string(levelName(level)));
        width += swatch * 1.3 + widestLine(painter, {names.back()});
    }
    double x = alignLeft ? row.left() : row.right() - width;
    for (int level = 0; level < levelCount(); ++level) {
        const QRectF box(x, row.center().y() - swatch / 2, swatch, swatch);
        painter.fillRect(box, levelInks[level]);
        const double nameWidth = widestLine(painter, {names[level]});
        const QRectF text(box.right() + swatch * 0.3, row.top(), nameWidth, row.height());
        painter.setPen(levelInks[level]);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, names[level]);
        x = text.right() + swatch;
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
