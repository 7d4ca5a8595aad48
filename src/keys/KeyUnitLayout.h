#pragma once

// A Qt layout that places widgets as a keyboard layout places its keys: each
// at a rectangle in key units, one unit as wide as the widest text of any
// key needs, and a little less high than wide, as a keyboard's picture is.

#include <QLayout>
#include <QRectF>

#include <vector>

namespace tavrix {

class KeyUnitLayout : public QLayout {
public:
    KeyUnitLayout() = default;
    ~KeyUnitLayout() override;

    // Adds `widget` at `rect`, in key units from the layout's top left.
    void addKey(QWidget* widget, const QRectF& rect);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override { return sizeHint(); }
    void setGeometry(const QRect& rect) override;

private:
    struct Key {
        QLayoutItem* item;
        QRectF rect;
    };
    // The pixels of one key unit across and down: enough for every key's
    // size hint, and never below the pitch the keys were drawn for.
    QSizeF pitch() const;
    QRect place(const QRectF& rect, QSizeF pitch) const;

    std::vector<Key> m_items;
};

} // namespace tavrix
