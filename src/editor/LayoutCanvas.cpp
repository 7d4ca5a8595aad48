#include "editor/LayoutCanvas.h"

#include "layout/LayoutEditModel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavrix {

namespace {

constexpr double margin = 0.5;  // key units around the drawing
constexpr double handle = 0.25; // the resize handle's side, key units

} // namespace

LayoutCanvas::LayoutCanvas(LayoutEditModel& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("layoutCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Layout keys"));
    setMouseTracking(false);
    connect(&m_model, &LayoutEditModel::edited, this, &LayoutCanvas::followModel);
    followModel(m_model.keyCount() > 0 ? 0 : -1);
}

void LayoutCanvas::followModel(int current) {
    const QRectF box = m_model.layout().bounds();
    m_topLeft =
        box.isNull() ? QPointF() : QPointF(std::min(0.0, box.left()), std::min(0.0, box.top()));
    updateGeometry();
    adjustSize();
    m_current = -2; // so that setCurrent tells it, also for the same index
    setCurrent(current);
}

void LayoutCanvas::setCurrent(int index) {
    if (index < -1 || index >= m_model.keyCount())
        index = -1;
    const bool changed = index != m_current;
    m_current = index;
    m_drag = Drag::None;
    describeCurrent();
    update();
    if (changed)
        emit currentChanged(index);
}

void LayoutCanvas::describeCurrent() {
    if (m_current < 0) {
        setAccessibleDescription(tr("No key chosen; %n keys", nullptr, m_model.keyCount()));
        return;
    }
    const LayoutKey& key = m_model.key(m_current);
    setAccessibleDescription(tr("Key %1 of %2: %3, matrix position %4")
                                 .arg(m_current + 1)
                                 .arg(m_model.keyCount())
                                 .arg(key.legend.isEmpty() ? tr("no caption") : key.legend,
                                      key.hasPosition()
                                          ? QStringLiteral("%1,%2").arg(key.row).arg(key.column)
                                          : tr("none")));
}

QPointF LayoutCanvas::toPixels(QPointF units) const {
    return (units - m_topLeft + QPointF(margin, margin)) * unitPixels;
}

QPointF LayoutCanvas::toUnits(QPointF pixels) const {
    return pixels / unitPixels + m_topLeft - QPointF(margin, margin);
}

QSize LayoutCanvas::sizeHint() const {
    const QRectF box = m_model.layout().bounds();
    // Room for one more key right of and below the layout.
    const QPointF far = box.isNull() ? QPointF(4, 2) : box.bottomRight() + QPointF(1, 1);
    const QPointF size = toPixels(far) + QPointF(margin, margin) * unitPixels;
    return {static_cast<int>(size.x()), static_cast<int>(size.y())};
}

bool LayoutCanvas::onHandle(QPointF units) const {
    if (m_current < 0)
        return false;
    const LayoutKey& key = m_model.key(m_current);
    const QPointF local = key.transform().inverted().map(units);
    const QPointF corner = key.rect.bottomRight();
    return local.x() >= corner.x() - handle && local.x() <= corner.x() + handle / 2 &&
           local.y() >= corner.y() - handle && local.y() <= corner.y() + handle / 2;
}

void LayoutCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    // The quarter-key grid, faint, so that snapping can be seen.
    QPen gridPen(palette().mid().color(), 0);
    gridPen.setStyle(Qt::DotLine);
    painter.setPen(gridPen);
    const QPointF far = toUnits(QPointF(width(), height()));
    for (double x = std::floor(m_topLeft.x()); x <= far.x(); x += 1)
        painter.drawLine(toPixels({x, m_topLeft.y() - margin}), toPixels({x, far.y()}));
    for (double y = std::floor(m_topLeft.y()); y <= far.y(); y += 1)
        painter.drawLine(toPixels({m_topLeft.x() - margin, y}), toPixels({far.x(), y}));

    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.75));
    for (int i = 0; i < m_model.keyCount(); ++i) {
        LayoutKey key = m_model.key(i);
        const bool current = i == m_current;
        if (current && m_drag == Drag::Move) {
            const QPointF by = m_dragTo - m_pressed;
            key.rect.translate(by);
            key.secondRect.translate(by);
            key.rotationOrigin += by;
        } else if (current && m_drag == Drag::Resize) {
            const QPointF local = key.transform().inverted().map(m_dragTo);
            key.rect.setBottomRight(QPointF(std::max(local.x(), key.rect.left() + layoutStep),
                                            std::max(local.y(), key.rect.top() + layoutStep)));
        }
        painter.save();
        QTransform toWidget;
        toWidget.translate(toPixels({0, 0}).x(), toPixels({0, 0}).y());
        toWidget.scale(unitPixels, unitPixels);
        painter.setTransform(key.transform() * toWidget);
        QPainterPath outline;
        outline.addRoundedRect(key.rect.adjusted(0.04, 0.04, -0.04, -0.04), 0.08, 0.08);
        if (!key.secondRect.isEmpty()) {
            QPainterPath second;
            second.addRoundedRect(key.secondRect.adjusted(0.04, 0.04, -0.04, -0.04), 0.08, 0.08);
            outline = outline.united(second);
        }
        painter.setPen(QPen(current ? palette().highlight().color() : palette().dark().color(),
                            current ? 3.0 / unitPixels : 1.0 / unitPixels));
        painter.setBrush(current ? palette().highlight().color().lighter(170)
                                 : palette().button().color());
        painter.drawPath(outline);
        // Text in pixels, so that fonts keep their hinting.
        const QTransform keyToWidget = key.transform() * toWidget;
        painter.setTransform(QTransform());
        const QRectF inPixels = keyToWidget.mapRect(key.rect);
        painter.setPen(palette().buttonText().color());
        painter.drawText(inPixels.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                         key.legend);
        if (key.hasPosition()) {
            painter.setFont(small);
            painter.setPen(palette().placeholderText().color());
            painter.drawText(inPixels.adjusted(5, 3, -5, -3), Qt::AlignLeft | Qt::AlignTop,
                             QStringLiteral("%1,%2").arg(key.row).arg(key.column));
            painter.setFont(font());
        }
        if (current) {
            const QPointF corner = keyToWidget.map(key.rect.bottomRight());
            const double side = handle * unitPixels * 0.6;
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette().highlight());
            painter.drawRect(QRectF(corner - QPointF(side, side), QSizeF(side, side)));
        }
        painter.restore();
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void LayoutCanvas::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const int key = event->key();
    if (!plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    QPointF step;
    switch (key) {
    case Qt::Key_Left:
        step = {-layoutStep, 0};
        break;
    case Qt::Key_Right:
        step = {layoutStep, 0};
        break;
    case Qt::Key_Up:
        step = {0, -layoutStep};
        break;
    case Qt::Key_Down:
        step = {0, layoutStep};
        break;
    case Qt::Key_R:
        m_model.rotateKey(m_current, shift ? -layoutRotationStep : layoutRotationStep);
        return;
    case Qt::Key_Insert:
        m_model.addKey(m_current);
        return;
    case Qt::Key_Delete:
        m_model.deleteKey(m_current);
        return;
    case Qt::Key_F2:
        if (m_current >= 0)
            emit labelRequested();
        return;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        const int count = m_model.keyCount();
        if (count > 0)
            setCurrent(m_current < 0
                           ? 0
                           : (m_current + (key == Qt::Key_PageDown ? 1 : count - 1)) % count);
        return;
    }
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_current < 0)
        return;
    if (shift)
        m_model.resizeKey(m_current,
                          m_model.key(m_current).rect.size() + QSizeF(step.x(), step.y()));
    else
        m_model.moveKey(m_current, step);
}

void LayoutCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF at = toUnits(event->position());
    if (onHandle(at)) {
        m_drag = Drag::Resize;
    } else {
        setCurrent(m_model.keyAt(at));
        m_drag = m_current >= 0 ? Drag::Move : Drag::None;
    }
    m_pressed = m_dragTo = at;
}

void LayoutCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (m_drag == Drag::None)
        return;
    m_dragTo = toUnits(event->position());
    update();
}

void LayoutCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (m_drag == Drag::None || event->button() != Qt::LeftButton)
        return;
    m_dragTo = toUnits(event->position());
    const Drag drag = std::exchange(m_drag, Drag::None);
    const int index = m_current;
    if (drag == Drag::Move) {
        m_model.moveKey(index, m_dragTo - m_pressed);
    } else {
        const LayoutKey& key = m_model.key(index);
        const QPointF local = key.transform().inverted().map(m_dragTo);
        m_model.resizeKey(index, QSizeF(local.x() - key.rect.left(), local.y() - key.rect.top()));
    }
    update();
}

void LayoutCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointF at = toUnits(event->position());
    if (event->button() == Qt::LeftButton && m_model.keyAt(at) < 0)
        m_model.addKeyAt(at - QPointF(0.5, 0.5));
}

} // namespace tavrix
