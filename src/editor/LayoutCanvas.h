#pragma once

// The keys of a layout being edited, drawn to scale: a click picks a key, a
// drag moves it, the handle at its lower right corner resizes it, a double
// click on free space adds one; the keyboard does all of it too (arrows
// move, Shift+arrows resize, R and Shift+R turn, Insert adds, Delete
// deletes, Page Up and Page Down go from key to key). Every edit goes to the
// model; the canvas keeps only which key is current and a drag under way.

#include <QPointF>
#include <QWidget>

namespace tavrix {

class LayoutEditModel;

class LayoutCanvas : public QWidget {
    Q_OBJECT

public:
    explicit LayoutCanvas(LayoutEditModel& model, QWidget* parent = nullptr);

    int current() const { return m_current; }
    void setCurrent(int index);
    // Pixels a key unit is drawn with.
    static constexpr int unitPixels = 48;
    // Where a point in key units is drawn, and back.
    QPointF toPixels(QPointF units) const;
    QPointF toUnits(QPointF pixels) const;

    QSize sizeHint() const override;

signals:
    void currentChanged(int index);
    // F2: the caption of the current key is to be edited.
    void labelRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, Move, Resize };

    void followModel(int current);
    void describeCurrent();
    bool onHandle(QPointF units) const;

    LayoutEditModel& m_model;
    int m_current = -1;
    // The top left corner of the drawing, in key units: the layout's, or
    // 0, 0 when it lies right and below of that.
    QPointF m_topLeft;
    Drag m_drag = Drag::None;
    QPointF m_pressed; // key units
    QPointF m_dragTo;  // key units
};

} // namespace tavrix
