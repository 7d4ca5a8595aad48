#include "layout/LayoutEditModel.h"

#include <QUndoCommand>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavrix {

double onLayoutGrid(double value) {
    const double snapped = std::round(value / layoutStep) * layoutStep;
    return snapped == 0 ? 0 : snapped;
}

namespace {

bool sameKey(const LayoutKey& a, const LayoutKey& b) {
    return a.rect == b.rect && a.secondRect == b.secondRect && a.rotation == b.rotation &&
           a.rotationOrigin == b.rotationOrigin && a.row == b.row && a.column == b.column &&
           a.group == b.group && a.option == b.option && a.legend == b.legend;
}

// An angle in (-180, 180].
double normalAngle(double degrees) {
    double a = std::fmod(degrees, 360);
    if (a > 180)
        a -= 360;
    if (a <= -180)
        a += 360;
    return a == 0 ? 0 : a;
}

} // namespace

// One key put in, taken out or changed: what was at the index before and
// what is there after.
class LayoutEditModel::KeyStep : public QUndoCommand {
public:
    KeyStep(LayoutEditModel& model, const QString& text, int index, std::optional<LayoutKey> before,
            std::optional<LayoutKey> after)
        : QUndoCommand(text), m_model(model), m_index(index), m_before(std::move(before)),
          m_after(std::move(after)) {}

    void redo() override { m_model.put(m_index, m_before, m_after); }
    void undo() override { m_model.put(m_index, m_after, m_before); }

private:
    LayoutEditModel& m_model;
    int m_index;
    std::optional<LayoutKey> m_before;
    std::optional<LayoutKey> m_after;
};

LayoutEditModel::LayoutEditModel(KeyLayout layout, QObject* parent)
    : QObject(parent), m_layout(std::move(layout)) {}

const LayoutKey& LayoutEditModel::key(int index) const {
    return m_layout.keys.at(static_cast<std::size_t>(index));
}

void LayoutEditModel::put(int index, const std::optional<LayoutKey>& before,
                          const std::optional<LayoutKey>& after) {
    auto& keys = m_layout.keys;
    const auto at = keys.begin() + index;
    if (before && after)
        *at = *after;
    else if (after)
        keys.insert(at, *after);
    else
        keys.erase(at);
    emit edited(after ? index : std::min(index, keyCount() - 1));
}

bool LayoutEditModel::push(const QString& text, int index, std::optional<LayoutKey> before,
                           std::optional<LayoutKey> after) {
    if (before && after && sameKey(*before, *after))
        return false;
    m_undo.push(new KeyStep(*this, text, index, std::move(before), std::move(after)));
    return true;
}

int LayoutEditModel::addKey(int after) {
    LayoutKey key;
    int index = keyCount();
    if (after >= 0 && after < keyCount()) {
        const LayoutKey& left = this->key(after);
        key.rect = QRectF(left.rect.right(), left.rect.top(), 1, 1);
        // Beside a turned key, turned with it about the same point.
        if (left.rotation != 0) {
            key.rotation = left.rotation;
            key.rotationOrigin = left.rotationOrigin;
        }
        index = after + 1;
    } else {
        const QRectF box = m_layout.bounds();
        key.rect = QRectF(0, box.isNull() ? 0 : onLayoutGrid(box.bottom()), 1, 1);
    }
    if (m_layout.keys.size() >= maxLayoutKeys)
        return -1;
    push(tr("Add Key"), index, std::nullopt, key);
    return index;
}

int LayoutEditModel::addKeyAt(QPointF at) {
    if (m_layout.keys.size() >= maxLayoutKeys)
        return -1;
    LayoutKey key;
    key.rect = QRectF(onLayoutGrid(at.x()), onLayoutGrid(at.y()), 1, 1);
    const int index = keyCount();
    push(tr("Add Key"), index, std::nullopt, key);
    return index;
}

bool LayoutEditModel::moveKey(int index, QPointF by) {
    if (index < 0 || index >= keyCount())
        return false;
    LayoutKey moved = key(index);
    const QPointF corner = moved.rect.topLeft() + by;
    const QPointF shift =
        QPointF(onLayoutGrid(corner.x()), onLayoutGrid(corner.y())) - moved.rect.topLeft();
    moved.rect.translate(shift);
    if (!moved.secondRect.isEmpty())
        moved.secondRect.translate(shift);
    // Turned about a point that moves with it, the key moves as drawn. A
    // straight key's origin means nothing and stays, so that straight keys
    // stay in rows of their own in the file.
    if (moved.rotation != 0)
        moved.rotationOrigin += shift;
    return push(tr("Move Key"), index, key(index), moved);
}

bool LayoutEditModel::resizeKey(int index, QSizeF size) {
    if (index < 0 || index >= keyCount())
        return false;
    LayoutKey resized = key(index);
    resized.rect.setSize(QSizeF(std::max(layoutStep, onLayoutGrid(size.width())),
                                std::max(layoutStep, onLayoutGrid(size.height()))));
    return push(tr("Resize Key"), index, key(index), resized);
}

bool LayoutEditModel::rotateKey(int index, double degrees) {
    if (index < 0 || index >= keyCount())
        return false;
    LayoutKey turned = key(index);
    if (normalAngle(turned.rotation + degrees) == turned.rotation)
        return false;
    if (turned.rotation == 0)
        turned.rotationOrigin = turned.rect.center();
    turned.rotation = normalAngle(turned.rotation + degrees);
    return push(tr("Rotate Key"), index, key(index), turned);
}

bool LayoutEditModel::setLabel(int index, const QString& label) {
    if (index < 0 || index >= keyCount())
        return false;
    LayoutKey named = key(index);
    QString caption = label;
    // A legend ends at a line break in the file.
    caption.replace(u'\n', u' ').replace(u'\r', u' ');
    named.legend = caption.trimmed().left(maxLegendLength);
    return push(tr("Label Key"), index, key(index), named);
}

bool LayoutEditModel::setPosition(int index, int row, int column) {
    if (index < 0 || index >= keyCount())
        return false;
    const bool none = row == -1 && column == -1;
    if (!none && (row < 0 || column < 0 || row > maxLayoutPosition || column > maxLayoutPosition))
        return false;
    LayoutKey wired = key(index);
    wired.row = row;
    wired.column = column;
    return push(tr("Set Matrix Position"), index, key(index), wired);
}

bool LayoutEditModel::deleteKey(int index) {
    if (index < 0 || index >= keyCount())
        return false;
    return push(tr("Delete Key"), index, key(index), std::nullopt);
}

int LayoutEditModel::keyAt(QPointF point) const {
    for (int i = keyCount() - 1; i >= 0; --i) {
        const LayoutKey& k = key(i);
        const QPointF local = k.transform().inverted().map(point);
        if (k.rect.contains(local) || (!k.secondRect.isEmpty() && k.secondRect.contains(local)))
            return i;
    }
    return -1;
}

} // namespace tavrix
