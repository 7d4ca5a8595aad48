#include "editor/EditorDock.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace tavrix {

EditorDock::EditorDock(const QString& title, const QString& menuText, QWidget* parent)
    : QDockWidget(title, parent), m_menuText(menuText) {
    toggleViewAction()->setText(m_menuText);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea | Qt::LeftDockWidgetArea);
    // Esc belongs to the panel only while it has the focus: on a key that
    // records, Esc is a key of the table.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Unchecked in the View menu, the panel closes as its button closes it.
    connect(toggleViewAction(), &QAction::triggered, this, [this](bool shown) {
        if (!shown)
            close();
    });
    m_focusConnection =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now && isAncestorOf(now) && !(old && isAncestorOf(old)))
                m_returnTo = old;
        });
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating)
            keepOnScreen();
    });
    hide();
}

QSize EditorDock::sizeHint() const {
    QSize hint = QDockWidget::sizeHint();
    hint.setHeight(std::min(hint.height(), 8 * fontMetrics().lineSpacing()));
    return hint;
}

bool EditorDock::event(QEvent* event) {
    const bool handled = QDockWidget::event(event);
    // The dock names its menu item after its title as the title changes.
    if (event->type() == QEvent::WindowTitleChange)
        toggleViewAction()->setText(m_menuText);
    return handled;
}

void EditorDock::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    // The first time it docks the panel takes a few lines, not the half of
    // the window the main window would give it; after that, and where the
    // user placed it in an earlier run, it keeps the size it was left.
    // Floating where an earlier run or another screen left it, the panel
    // comes back onto the screen it shows on.
    if (isFloating())
        keepOnScreen();
    if (m_placed || isFloating())
        return;
    m_placed = true;
    if (auto* window = qobject_cast<QMainWindow*>(parentWidget())) {
        const Qt::DockWidgetArea area = window->dockWidgetArea(this);
        const bool across = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
        window->resizeDocks({this}, {across ? sizeHint().height() : sizeHint().width()},
                            across ? Qt::Vertical : Qt::Horizontal);
    }
}

EditorDock::~EditorDock() {
    // The focus keeps moving while the widgets go.
    disconnect(m_focusConnection);
}

void EditorDock::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    // Closed from the keyboard, the panel hands the focus back to where it
    // came from (the key the user was on), not to the next widget in line.
    if (isAncestorOf(QApplication::focusWidget()) && m_returnTo)
        QTimer::singleShot(0, m_returnTo, [to = m_returnTo] {
            if (to && to->isVisible())
                to->setFocus(Qt::OtherFocusReason);
        });
    emit closed();
}

void EditorDock::keepOnScreen() {
    const QScreen* on = screen();
    if (!on)
        return;
    const QRect area = on->availableGeometry();
    const QRect frame = frameGeometry();
    const QSize extra = frame.size() - size();
    const QSize room = area.size() - extra;
    if (width() > room.width() || height() > room.height())
        resize(size().boundedTo(room));
    const int left = std::clamp(frame.left(), area.left(),
                                std::max(area.left(), area.right() + 1 - width() - extra.width()));
    const int top = std::clamp(frame.top(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - height() - extra.height()));
    if (left != frame.left() || top != frame.top())
        move(left, top);
}

} // namespace tavrix
