#include "keys/KeyUnitLayout.h"

#include <QAbstractButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tavrix {

namespace {

// One unit at the smallest: 28 by 24 pixels, keys a pixel apart across and
// two down.
constexpr double minPitchX = 28, minPitchY = 24;
constexpr int gapX = 1, gapY = 2;

// What a key needs: its face's text or icon and a little air round it, as
// a key cap has. A style's own button margins are wider than the keys of a
// keyboard picture may be.
QSize roomFor(const QLayoutItem& item) {
    const auto* button = qobject_cast<const QAbstractButton*>(item.widget());
    if (!button)
        return item.sizeHint();
    constexpr int air = 2;
    const QFontMetrics metrics = button->fontMetrics();
    QSize face = button->icon().isNull() ? QSize() : button->iconSize();
    for (const QString& line : button->text().split(QLatin1Char('\n')))
        face = face.expandedTo(QSize(metrics.horizontalAdvance(line), metrics.height()));
    return face + QSize(2 * air, 2 * air);
}

} // namespace

KeyUnitLayout::~KeyUnitLayout() {
    for (const Key& key : m_items)
        delete key.item;
}

void KeyUnitLayout::addKey(QWidget* widget, const QRectF& rect) {
    addChildWidget(widget);
    m_items.push_back({new QWidgetItem(widget), rect});
    invalidate();
}

void KeyUnitLayout::addItem(QLayoutItem* item) {
    m_items.push_back({item, QRectF(0, 0, 1, 1)});
}

QLayoutItem* KeyUnitLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* KeyUnitLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items[static_cast<std::size_t>(index)].item;
    m_items.erase(m_items.begin() + index);
    return item;
}

QSizeF KeyUnitLayout::pitch() const {
    double x = minPitchX, y = minPitchY;
    for (const Key& key : m_items) {
        if (key.item->isEmpty())
            continue;
        // The face's text, or its glyph, must fit the key: a larger font
        // widens every unit alike, so that the keyboard keeps its shape.
        const QSize need = roomFor(*key.item);
        x = std::max(x, (need.width() + gapX) / key.rect.width());
        y = std::max(y, (need.height() + gapY) / key.rect.height());
    }
    return {x, y};
}

QRect KeyUnitLayout::place(const QRectF& rect, QSizeF pitch) const {
    const int left = int(std::lround(rect.left() * pitch.width()));
    const int top = int(std::lround(rect.top() * pitch.height()));
    const int right = int(std::lround(rect.right() * pitch.width())) - gapX;
    const int bottom = int(std::lround(rect.bottom() * pitch.height())) - gapY;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QSize KeyUnitLayout::sizeHint() const {
    const QSizeF unit = pitch();
    QRect all;
    for (const Key& key : m_items)
        all |= place(key.rect, unit);
    const QMargins margins = contentsMargins();
    return QSize(all.right() + 1, all.bottom() + 1).grownBy(margins);
}

void KeyUnitLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect inside = rect.marginsRemoved(contentsMargins());
    const QSizeF unit = pitch();
    for (const Key& key : m_items)
        key.item->setGeometry(place(key.rect, unit).translated(inside.topLeft()));
}

} // namespace tavrix
