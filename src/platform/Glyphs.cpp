#include "platform/Glyphs.h"

#include "platform/Contrast.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tavrix {

namespace {

// Coordinates are in glyph pixels; a 1-pixel stroke runs along pixel centres
// (x.5) so it covers whole pixels at 1x and at 2x.
const QColor pressRed(204, 0, 0);
const QColor releaseGreen(0, 140, 0);
// The FN badges and the mouse are pictures with surfaces of their own: their
// colours hold on every palette.
const QColor fn1Green(0, 150, 40);
const QColor fn2Red(200, 20, 20);
const QColor mouseBody(240, 240, 240);
const QColor mouseInk(0, 0, 0);

// The glyph's lines and letters, and its signal arrows, made for the surface
// it is drawn on.
struct Inks {
    QColor ink;
    QColor press;
    QColor release;
};

enum class Direction { Left, Right, Up, Down };
enum class Corner { Left, Right };

void fillRect(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& color) {
    p.fillRect(QRectF(x, y, w, h), color);
}

// Device pixels per glyph pixel: 1 at 100 %, 2 at 200 %.
int deviceScale(const QPainter& p) {
    return std::max(1, qRound(p.device()->devicePixelRatioF()));
}

// A filled head drawn in device pixels, one step a device pixel, so its edges
// are crisp stairs at every scale. The tip is at glyph line `tip`; the head
// widens from the one-pixel shaft row `row` by `half` pixels either side.
void arrowHead(QPainter& p, Direction dir, int tip, int row, int half, const QColor& color) {
    const int scale = deviceScale(p);
    const qreal step = 1.0 / scale;
    for (int j = 0; j <= half * scale; ++j) {
        const qreal near = (dir == Direction::Left || dir == Direction::Up) ? tip + j * step
                                                                            : tip - (j + 1) * step;
        const qreal from = row - j * step;
        const qreal width = 1 + 2 * j * step;
        if (dir == Direction::Left || dir == Direction::Right)
            fillRect(p, near, from, step, width, color);
        else
            fillRect(p, from, near, width, step, color);
    }
}

// A one-pixel shaft with a head as wide as the glyph, filling its length.
void arrow(QPainter& p, Direction dir, QSize size, const QColor& color) {
    const bool horizontal = dir == Direction::Left || dir == Direction::Right;
    const int length = horizontal ? size.width() : size.height();
    const int row = (horizontal ? size.height() : size.width()) / 2;
    const bool forward = dir == Direction::Right || dir == Direction::Down;
    const int tip = forward ? length : 0;
    // The shaft runs under the head up to its widest column.
    const int from = forward ? 0 : row;
    const int to = forward ? length - row : length;
    if (horizontal)
        fillRect(p, from, row, to - from, 1, color);
    else
        fillRect(p, row, from, 1, to - from, color);
    arrowHead(p, dir, tip, row, row, color);
}

QFont glyphFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Text made smaller, down to 7 pixels, and then narrower until it fits the box.
// At 100 % it is drawn without smoothing, which keeps such small letters sharp.
void text(QPainter& p, const QRectF& box, const QString& text, int pixelSize, bool bold,
          const QColor& color, Qt::Alignment align = Qt::AlignCenter) {
    QFont font = glyphFont(pixelSize, bold);
    while (pixelSize > 7 && QFontMetricsF(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(--pixelSize);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > box.width())
        font.setStretch(std::max(50, static_cast<int>(100 * box.width() / width)));
    if (deviceScale(p) == 1)
        font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, align, text);
}

// A block arrow pointing down, drawn as a one-pixel outline: the lock keys'
// sign. Its corners sit on pixel centres and its slopes are 45 degrees, so the
// outline is drawn unsmoothed and stays sharp.
void hollowArrowDown(QPainter& p, int left, int top, int width, int height, const QColor& ink) {
    const int half = width / 2; // width is odd: the point is a pixel of its own
    const qreal cx = left + half + 0.5;
    const qreal shaft = std::max(1, half / 2);
    const qreal bottom = top + height - 0.5;
    const qreal neck = bottom - half;
    QPolygonF outline;
    outline << QPointF(cx - shaft, top + 0.5) << QPointF(cx + shaft, top + 0.5)
            << QPointF(cx + shaft, neck) << QPointF(cx + half, neck) << QPointF(cx, bottom)
            << QPointF(cx - half, neck) << QPointF(cx - shaft, neck);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
    p.restore();
}

void lockGlyph(QPainter& p, QSize size, const QString& word, const Inks& inks) {
    text(p, QRectF(0, 0, size.width(), 10), word, 9, false, inks.ink);
    hollowArrowDown(p, (size.width() - 11) / 2, 11, 11, 11, inks.ink);
}

void pageGlyph(QPainter& p, QSize size, Direction dir, const Inks& inks) {
    text(p, QRectF(0, 0, size.width(), 10), QStringLiteral("Pg"), 10, false, inks.ink);
    p.save();
    p.translate((size.width() - 7) / 2, 11);
    arrow(p, dir, QSize(7, 11), inks.ink);
    p.restore();
}

// The modifier glyphs: the key's name below a small arrow in one top corner,
// red pointing down for a press, green pointing up for a release.
void modifierGlyph(QPainter& p, QSize size, const QString& word, Corner corner, bool press,
                   const Inks& inks) {
    const QColor color = press ? inks.press : inks.release;
    const qreal x = corner == Corner::Left ? 0 : size.width() - 7;
    p.save();
    p.translate(x, 0);
    arrow(p, press ? Direction::Down : Direction::Up, QSize(7, 7), color);
    p.restore();
    text(p, QRectF(0, 7, size.width(), 10), word, 10, true, inks.ink);
}

// A mouse from above: a rounded body, three buttons across its top third, the
// pressed one dark.
void mouseGlyph(QPainter& p, QSize size, int darkButton) {
    const QColor& ink = mouseInk;
    const QRectF body(4.5, 0.5, size.width() - 9, size.height() - 1);
    QPainterPath outline;
    outline.addRoundedRect(body, 10, 10);
    p.setPen(QPen(ink, 1));
    p.setBrush(mouseBody);
    p.drawPath(outline);
    const qreal split = 12.5;
    const qreal thirds[4] = {body.left(), 12.5, 18.5, body.right()};
    p.save();
    p.setClipPath(outline);
    for (int i = 0; i < 3; ++i) {
        if (i == darkButton)
            p.fillRect(QRectF(thirds[i], body.top(), thirds[i + 1] - thirds[i], split - body.top()),
                       QColor(40, 40, 40));
    }
    p.restore();
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(body.left(), split), QPointF(body.right(), split));
    p.drawLine(QPointF(thirds[1], body.top()), QPointF(thirds[1], split));
    p.drawLine(QPointF(thirds[2], body.top()), QPointF(thirds[2], split));
}

void fnGlyph(QPainter& p, QSize size, const QString& word, const QColor& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 4, 4);
    text(p, QRectF(0, 0, size.width(), size.height()), word, 10, true, Qt::white);
}

void returnGlyph(QPainter& p, QSize size, const Inks& inks) {
    const QColor& ink = inks.ink;
    // The line comes down the right side and turns left into the arrow.
    const int right = size.width() - 3;
    const int row = size.height() - 5;
    fillRect(p, right, 1, 1, row, ink);
    fillRect(p, 4, row, right - 4, 1, ink);
    arrowHead(p, Direction::Left, 0, row, 4, ink);
}

void backGlyph(QPainter& p, QSize size, const Inks& inks) {
    fillRect(p, size.width() - 1, 0, 1, size.height(), inks.ink);
    arrow(p, Direction::Left, QSize(size.width() - 2, size.height()), inks.ink);
}

void tabGlyph(QPainter& p, QSize size, const Inks& inks) {
    fillRect(p, size.width() - 1, 0, 1, size.height(), inks.ink);
    arrow(p, Direction::Right, QSize(size.width() - 1, size.height()), inks.ink);
}

struct Glyph {
    QString name;
    QSize size;
    std::function<void(QPainter&, QSize, const Inks&)> draw;
};

std::function<void(QPainter&, QSize, const Inks&)> modifier(const char* word, Corner corner,
                                                            bool press) {
    return [word, corner, press](QPainter& p, QSize size, const Inks& inks) {
        modifierGlyph(p, size, QString::fromLatin1(word), corner, press, inks);
    };
}

std::function<void(QPainter&, QSize, const Inks&)> straight(Direction dir) {
    return [dir](QPainter& p, QSize size, const Inks& inks) { arrow(p, dir, size, inks.ink); };
}

const std::vector<Glyph>& allGlyphs() {
    static const std::vector<Glyph> glyphs = [] {
        std::vector<Glyph> g = {
            {"RsEnter", {13, 17}, returnGlyph},
            {"RsBack", {17, 7}, backGlyph},
            {"RsTab", {17, 9}, tabGlyph},
            {"RsShiftLock",
             {23, 22},
             [](QPainter& p, QSize s, const Inks& i) { lockGlyph(p, s, "Caps", i); }},
            {"RsScrollLock",
             {24, 22},
             [](QPainter& p, QSize s, const Inks& i) { lockGlyph(p, s, "Scroll", i); }},
            {"RsNumLock",
             {21, 22},
             [](QPainter& p, QSize s, const Inks& i) { lockGlyph(p, s, "Num", i); }},
            {"RsPgUp",
             {14, 22},
             [](QPainter& p, QSize s, const Inks& i) { pageGlyph(p, s, Direction::Up, i); }},
            {"RsPgDn",
             {14, 22},
             [](QPainter& p, QSize s, const Inks& i) { pageGlyph(p, s, Direction::Down, i); }},
            {"RsRight", {16, 7}, straight(Direction::Right)},
            {"RsLeft", {16, 7}, straight(Direction::Left)},
            {"RsDown", {7, 16}, straight(Direction::Down)},
            {"RsUp", {7, 16}, straight(Direction::Up)},
            {"RsMouseL", {31, 31}, [](QPainter& p, QSize s, const Inks&) { mouseGlyph(p, s, 0); }},
            {"RsMouseM", {31, 31}, [](QPainter& p, QSize s, const Inks&) { mouseGlyph(p, s, 1); }},
            {"RsMouseR", {31, 31}, [](QPainter& p, QSize s, const Inks&) { mouseGlyph(p, s, 2); }},
            {"RsFN1",
             {21, 17},
             [](QPainter& p, QSize s, const Inks&) { fnGlyph(p, s, "FN1", fn1Green); }},
            {"RsFN2",
             {21, 17},
             [](QPainter& p, QSize s, const Inks&) { fnGlyph(p, s, "FN2", fn2Red); }},
        };
        struct Modifier {
            const char* key;
            const char* word;
            int width;
        };
        const Modifier modifiers[] = {
            {"Ctrl", "Ctrl", 26}, {"Shift", "Shift", 29}, {"Alt", "Alt", 21}, {"Win", "Win", 21}};
        for (const bool press : {true, false}) {
            for (const Corner corner : {Corner::Left, Corner::Right}) {
                for (const auto& m : modifiers) {
                    const QString name =
                        QStringLiteral("Rs%1%2%3")
                            .arg(corner == Corner::Left ? "L" : "R", m.key, press ? "Dn" : "Up");
                    g.push_back({name, {m.width, 17}, modifier(m.word, corner, press)});
                }
            }
        }
        return g;
    }();
    return glyphs;
}

const Glyph* findGlyph(const QString& name) {
    const auto& glyphs = allGlyphs();
    const auto it = std::find_if(glyphs.begin(), glyphs.end(),
                                 [&name](const Glyph& g) { return g.name == name; });
    return it == glyphs.end() ? nullptr : &*it;
}

} // namespace

QStringList glyphNames() {
    QStringList names;
    for (const auto& g : allGlyphs())
        names << g.name;
    return names;
}

QSize glyphSize(const QString& name) {
    const Glyph* glyph = findGlyph(name);
    return glyph ? glyph->size : QSize();
}

QPixmap loadGlyph(const QString& name, qreal devicePixelRatio, const QColor& ink,
                  const QColor& surface) {
    const Glyph* glyph = findGlyph(name);
    if (!glyph)
        return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(QSize(qCeil(glyph->size.width() * ratio), qCeil(glyph->size.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Inks inks{ink, contrasting(pressRed, surface, markContrast),
                    contrasting(releaseGreen, surface, markContrast)};
    glyph->draw(painter, glyph->size, inks);
    return pixmap;
}

QIcon glyphIcon(const QString& name, const QPalette& palette) {
    if (!findGlyph(name))
        return {};
    const QColor ink = palette.color(QPalette::ButtonText);
    const QColor surface = palette.color(QPalette::Button);
    // A grid shows thousands of glyphs, so each is drawn once for each pair
    // of colours. The pixmaps go with the application, before the static
    // they sit in is destroyed.
    static QHash<QString, QIcon> cache;
    if (cache.isEmpty())
        qAddPostRoutine([] { cache.clear(); });
    const QString key = QStringLiteral("%1 %2 %3").arg(name).arg(ink.rgba()).arg(surface.rgba());
    auto it = cache.find(key);
    if (it == cache.end()) {
        QIcon icon;
        icon.addPixmap(loadGlyph(name, 1.0, ink, surface));
        icon.addPixmap(loadGlyph(name, 2.0, ink, surface));
        it = cache.insert(key, icon);
    }
    return *it;
}

QIcon glyphIcon(const QString& name) {
    return glyphIcon(name, QGuiApplication::palette());
}

} // namespace tavrix
