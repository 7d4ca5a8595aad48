#include "platform/FocusRing.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>
#include <QPen>

namespace tavrix::platform {
namespace {

// Lies over the view's whole face, inside its edge, so that no dialog edge
// the view touches cuts it; the mouse goes through it to the view.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QAbstractItemView& view) : QWidget(&view), m_view(view) {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        view.installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
        case QEvent::Show:
            follow();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(m_view.palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    void follow() {
        setGeometry(m_view.rect());
        // Over the viewport, which the view made after this ring's parent.
        raise();
        setVisible(m_view.hasFocus());
    }

    QAbstractItemView& m_view;
};

} // namespace

void showFocusRing(QAbstractItemView& view) {
    new FocusRing(view);
}

} // namespace tavrix::platform
