#include "Glyphs.h"

#include <QCoreApplication>
#include <QFont>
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
const QColor Ink(0, 0, 0);
const QColor PressRed(204, 0, 0);
const QColor ReleaseGreen(0, 140, 0);
const QColor Fn1Green(0, 150, 40);
const QColor Fn2Red(200, 20, 20);
const QColor MouseBody(240, 240, 240);

enum class TDirection { Left, Right, Up, Down };
enum class TCorner { Left, Right };

void FillRect(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& color) {
    p.fillRect(QRectF(x, y, w, h), color);
}

// Device pixels per glyph pixel: 1 at 100 %, 2 at 200 %.
int Scale(const QPainter& p) {
    return std::max(1, qRound(p.device()->devicePixelRatioF()));
}

// A filled head drawn in device pixels, one step a device pixel, so its edges
// are crisp stairs at every scale. The tip is at glyph line `tip`; the head
// widens from the one-pixel shaft row `row` by `half` pixels either side.
void ArrowHead(QPainter& p, TDirection dir, int tip, int row, int half, const QColor& color) {
    const int scale = Scale(p);
    const qreal step = 1.0 / scale;
    for (int j = 0; j <= half * scale; ++j) {
        const qreal near = (dir == TDirection::Left || dir == TDirection::Up)
                               ? tip + j * step
                               : tip - (j + 1) * step;
        const qreal from = row - j * step;
        const qreal width = 1 + 2 * j * step;
        if (dir == TDirection::Left || dir == TDirection::Right)
            FillRect(p, near, from, step, width, color);
        else
            FillRect(p, from, near, width, step, color);
    }
}

// A one-pixel shaft with a head as wide as the glyph, filling its length.
void Arrow(QPainter& p, TDirection dir, QSize size, const QColor& color = Ink) {
    const bool horizontal = dir == TDirection::Left || dir == TDirection::Right;
    const int length = horizontal ? size.width() : size.height();
    const int row = (horizontal ? size.height() : size.width()) / 2;
    const bool forward = dir == TDirection::Right || dir == TDirection::Down;
    const int tip = forward ? length : 0;
    // The shaft runs under the head up to its widest column.
    const int from = forward ? 0 : row;
    const int to = forward ? length - row : length;
    if (horizontal)
        FillRect(p, from, row, to - from, 1, color);
    else
        FillRect(p, row, from, 1, to - from, color);
    ArrowHead(p, dir, tip, row, row, color);
}

QFont GlyphFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Text made smaller, down to 7 pixels, and then narrower until it fits the box.
// At 100 % it is drawn without smoothing, which keeps such small letters sharp.
void Text(QPainter& p, const QRectF& box, const QString& text, int pixelSize, bool bold,
          const QColor& color = Ink, Qt::Alignment align = Qt::AlignCenter) {
    QFont font = GlyphFont(pixelSize, bold);
    while (pixelSize > 7 && QFontMetricsF(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(--pixelSize);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > box.width())
        font.setStretch(std::max(50, static_cast<int>(100 * box.width() / width)));
    if (Scale(p) == 1)
        font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, align, text);
}

// A block arrow pointing down, drawn as a one-pixel outline: the lock keys'
// sign. Its corners sit on pixel centres and its slopes are 45 degrees, so the
// outline is drawn unsmoothed and stays sharp.
void HollowArrowDown(QPainter& p, int left, int top, int width, int height) {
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
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
    p.restore();
}

void LockGlyph(QPainter& p, QSize size, const QString& word) {
    Text(p, QRectF(0, 0, size.width(), 10), word, 9, false);
    HollowArrowDown(p, (size.width() - 11) / 2, 11, 11, 11);
}

void PageGlyph(QPainter& p, QSize size, TDirection dir) {
    Text(p, QRectF(0, 0, size.width(), 10), QStringLiteral("Pg"), 10, false);
    p.save();
    p.translate((size.width() - 7) / 2, 11);
    Arrow(p, dir, QSize(7, 11));
    p.restore();
}

// The modifier glyphs: the key's name below a small arrow in one top corner,
// red pointing down for a press, green pointing up for a release.
void ModifierGlyph(QPainter& p, QSize size, const QString& word, TCorner corner, bool press) {
    const QColor color = press ? PressRed : ReleaseGreen;
    const qreal x = corner == TCorner::Left ? 0 : size.width() - 7;
    p.save();
    p.translate(x, 0);
    Arrow(p, press ? TDirection::Down : TDirection::Up, QSize(7, 7), color);
    p.restore();
    Text(p, QRectF(0, 7, size.width(), 10), word, 10, true);
}

// A mouse from above: a rounded body, three buttons across its top third, the
// pressed one dark.
void MouseGlyph(QPainter& p, QSize size, int darkButton) {
    const QRectF body(4.5, 0.5, size.width() - 9, size.height() - 1);
    QPainterPath outline;
    outline.addRoundedRect(body, 10, 10);
    p.setPen(QPen(Ink, 1));
    p.setBrush(MouseBody);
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
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(body.left(), split), QPointF(body.right(), split));
    p.drawLine(QPointF(thirds[1], body.top()), QPointF(thirds[1], split));
    p.drawLine(QPointF(thirds[2], body.top()), QPointF(thirds[2], split));
}

void FnGlyph(QPainter& p, QSize size, const QString& word, const QColor& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 4, 4);
    Text(p, QRectF(0, 0, size.width(), size.height()), word, 10, true, Qt::white);
}

void ReturnGlyph(QPainter& p, QSize size) {
    // The line comes down the right side and turns left into the arrow.
    const int right = size.width() - 3;
    const int row = size.height() - 5;
    FillRect(p, right, 1, 1, row, Ink);
    FillRect(p, 4, row, right - 4, 1, Ink);
    ArrowHead(p, TDirection::Left, 0, row, 4, Ink);
}

void BackGlyph(QPainter& p, QSize size) {
    FillRect(p, size.width() - 1, 0, 1, size.height(), Ink);
    Arrow(p, TDirection::Left, QSize(size.width() - 2, size.height()));
}

void TabGlyph(QPainter& p, QSize size) {
    FillRect(p, size.width() - 1, 0, 1, size.height(), Ink);
    Arrow(p, TDirection::Right, QSize(size.width() - 1, size.height()));
}

struct TGlyph {
    QString Name;
    QSize Size;
    std::function<void(QPainter&, QSize)> Draw;
};

std::function<void(QPainter&, QSize)> Modifier(const char* word, TCorner corner, bool press) {
    return [word, corner, press](QPainter& p, QSize size) {
        ModifierGlyph(p, size, QString::fromLatin1(word), corner, press);
    };
}

std::function<void(QPainter&, QSize)> Straight(TDirection dir) {
    return [dir](QPainter& p, QSize size) { Arrow(p, dir, size); };
}

const std::vector<TGlyph>& Glyphs() {
    static const std::vector<TGlyph> glyphs = [] {
        std::vector<TGlyph> g = {
            {"RsEnter", {13, 17}, ReturnGlyph},
            {"RsBack", {17, 7}, BackGlyph},
            {"RsTab", {17, 9}, TabGlyph},
            {"RsShiftLock", {23, 22}, [](QPainter& p, QSize s) { LockGlyph(p, s, "Caps"); }},
            {"RsScrollLock", {24, 22}, [](QPainter& p, QSize s) { LockGlyph(p, s, "Scroll"); }},
            {"RsNumLock", {21, 22}, [](QPainter& p, QSize s) { LockGlyph(p, s, "Num"); }},
            {"RsPgUp", {14, 22}, [](QPainter& p, QSize s) { PageGlyph(p, s, TDirection::Up); }},
            {"RsPgDn", {14, 22}, [](QPainter& p, QSize s) { PageGlyph(p, s, TDirection::Down); }},
            {"RsRight", {16, 7}, Straight(TDirection::Right)},
            {"RsLeft", {16, 7}, Straight(TDirection::Left)},
            {"RsDown", {7, 16}, Straight(TDirection::Down)},
            {"RsUp", {7, 16}, Straight(TDirection::Up)},
            {"RsMouseL", {31, 31}, [](QPainter& p, QSize s) { MouseGlyph(p, s, 0); }},
            {"RsMouseM", {31, 31}, [](QPainter& p, QSize s) { MouseGlyph(p, s, 1); }},
            {"RsMouseR", {31, 31}, [](QPainter& p, QSize s) { MouseGlyph(p, s, 2); }},
            {"RsFN1", {21, 17}, [](QPainter& p, QSize s) { FnGlyph(p, s, "FN1", Fn1Green); }},
            {"RsFN2", {21, 17}, [](QPainter& p, QSize s) { FnGlyph(p, s, "FN2", Fn2Red); }},
        };
        struct TModifier {
            const char* Key;
            const char* Word;
            int Width;
        };
        const TModifier modifiers[] = {
            {"Ctrl", "Ctrl", 26}, {"Shift", "Shift", 29}, {"Alt", "Alt", 21}, {"Win", "Win", 21}};
        for (const bool press : {true, false}) {
            for (const TCorner corner : {TCorner::Left, TCorner::Right}) {
                for (const auto& m : modifiers) {
                    const QString name =
                        QStringLiteral("Rs%1%2%3")
                            .arg(corner == TCorner::Left ? "L" : "R", m.Key, press ? "Dn" : "Up");
                    g.push_back({name, {m.Width, 17}, Modifier(m.Word, corner, press)});
                }
            }
        }
        return g;
    }();
    return glyphs;
}

const TGlyph* FindGlyph(const QString& name) {
    const auto& glyphs = Glyphs();
    const auto it = std::find_if(glyphs.begin(), glyphs.end(),
                                 [&name](const TGlyph& g) { return g.Name == name; });
    return it == glyphs.end() ? nullptr : &*it;
}

} // namespace

QStringList GlyphNames() {
    QStringList names;
    for (const auto& g : Glyphs())
        names << g.Name;
    return names;
}

QSize GlyphSize(const QString& name) {
    const TGlyph* glyph = FindGlyph(name);
    return glyph ? glyph->Size : QSize();
}

QPixmap LoadGlyph(const QString& name, qreal devicePixelRatio) {
    const TGlyph* glyph = FindGlyph(name);
    if (!glyph)
        return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(QSize(qCeil(glyph->Size.width() * ratio), qCeil(glyph->Size.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    glyph->Draw(painter, glyph->Size);
    return pixmap;
}

QIcon GlyphIcon(const QString& name) {
    if (!FindGlyph(name))
        return {};
    // A grid shows thousands of glyphs, so each is drawn once. The pixmaps go
    // with the application, before the static they sit in is destroyed.
    static QHash<QString, QIcon> cache;
    if (cache.isEmpty())
        qAddPostRoutine([] { cache.clear(); });
    auto it = cache.find(name);
    if (it == cache.end()) {
        QIcon icon;
        icon.addPixmap(LoadGlyph(name, 1.0));
        icon.addPixmap(LoadGlyph(name, 2.0));
        it = cache.insert(name, icon);
    }
    return *it;
}

} // namespace tavrix
