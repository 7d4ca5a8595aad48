#include "editor/WindowPlace.h"

#include "editor/EditorDock.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include <algorithm>

namespace tavrix {

namespace {

const QString geometryKey = QStringLiteral("windowGeometry");
// Where the panels stand, docked or floating.
const QString stateKey = QStringLiteral("windowState");

} // namespace

WindowPlace::WindowPlace(QMainWindow& window, QSize defaultSize)
    : m_window(window), m_defaultSize(defaultSize) {}

QRect WindowPlace::availableArea() const {
    const QScreen* screen = m_window.screen() ? m_window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

// The frame and title bar are the window manager's: known once the window is
// up, estimated from the style before.
QSize WindowPlace::frameExtra() const {
    const QSize measured = m_window.frameGeometry().size() - m_window.size();
    const int title = m_window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &m_window);
    return {std::max(0, measured.width()), measured.height() > 0 ? measured.height() : title};
}

void WindowPlace::restore() {
    const QSettings settings;
    const QByteArray state = settings.value(stateKey).toByteArray();
    // The panels come back where the user put them, closed: what they
    // showed went with the last run.
    if (!state.isEmpty() && m_window.restoreState(state))
        for (EditorDock* panel : m_window.findChildren<EditorDock*>()) {
            panel->placedBefore();
            panel->hide();
        }
    const QByteArray saved = settings.value(geometryKey).toByteArray();
    if (!saved.isEmpty() && m_window.restoreGeometry(saved)) {
        keepOnScreen();
        return;
    }
    const QRect area = availableArea();
    const QSize room = area.size() - frameExtra();
    m_window.resize(m_defaultSize.boundedTo(room).expandedTo(m_window.minimumSize()));
    m_window.move(area.center() - m_window.rect().center());
    keepOnScreen();
}

void WindowPlace::save() const {
    QSettings settings;
    settings.setValue(geometryKey, m_window.saveGeometry());
    settings.setValue(stateKey, m_window.saveState());
}

void WindowPlace::growTo(QSize wanted) {
    if (m_window.isMaximized() || m_window.isFullScreen())
        return;
    const QSize room = availableArea().size() - frameExtra();
    const QSize grown = m_window.size().expandedTo(wanted.boundedTo(room));
    if (grown != m_window.size())
        m_window.resize(grown);
    keepOnScreen();
}

void WindowPlace::keepOnScreen() {
    if (m_window.isMaximized() || m_window.isFullScreen())
        return;
    const QRect area = availableArea();
    const QSize extra = frameExtra();
    const QSize room = area.size() - extra;
    if (m_window.width() > room.width() || m_window.height() > room.height())
        m_window.resize(m_window.size().boundedTo(room).expandedTo(m_window.minimumSize()));
    // The title bar must stay on the screen, where the user can take it.
    const QRect frame(m_window.frameGeometry().topLeft(), m_window.size() + extra);
    const int left = std::clamp(frame.left(), area.left(),
                                std::max(area.left(), area.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        m_window.move(left, top);
}

void WindowPlace::frameChanged() {
    if (m_fitting || !m_window.isVisible() || m_window.frameGeometry().size() == m_frameSize)
        return;
    m_frameSize = m_window.frameGeometry().size();
    if (availableArea().contains(m_window.frameGeometry()))
        return;
    m_fitting = true;
    keepOnScreen();
    m_fitting = false;
}

} // namespace tavrix
