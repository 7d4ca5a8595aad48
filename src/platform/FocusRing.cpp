#include "platform/FocusRing.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusFrame>

namespace tavrix::platform {
namespace {

// The frame paints in the palette's window text; the ring is the colour
// every other focused control of the style shows.
class FocusRing : public QFocusFrame {
public:
    explicit FocusRing(QWidget& view) : QFocusFrame(&view), m_view(view) {
        follow();
        setWidget(&view);
        view.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            follow();
        // The frame shows itself with the view; it stays only with the focus.
        const bool taken = QFocusFrame::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Show:
            setVisible(m_view.isVisible() && m_view.hasFocus());
            break;
        default:
            break;
        }
        return taken;
    }

private:
    void follow() {
        QPalette ring = m_view.palette();
        ring.setColor(QPalette::WindowText, ring.color(QPalette::Highlight));
        setPalette(ring);
    }

    QWidget& m_view;
};

} // namespace

void showFocusRing(QAbstractItemView& view) {
    auto* ring = new FocusRing(view);
    ring->setVisible(view.hasFocus());
}

} // namespace tavrix::platform
