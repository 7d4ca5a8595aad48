#include "editor/WindowPlace.h"

#include "editor/EditorDock.h"
#include "platform/ScreenFit.h"

#include <QMainWindow>
#include <QSettings>

namespace tavrix {

namespace {

const QString geometryKey = QStringLiteral("windowGeometry");
// Where the panels stand, docked or floating.
const QString stateKey = QStringLiteral("windowState");

} // namespace

WindowPlace::WindowPlace(QMainWindow& window, QSize defaultSize)
    : m_window(window), m_defaultSize(defaultSize) {}

QRect WindowPlace::availableArea() const {
    return platform::availableArea(m_window);
}

QSize WindowPlace::room() const {
    return availableArea().size().shrunkBy(platform::frameMargins(m_window));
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
    // Centred, frame and all.
    const QMargins margins = platform::frameMargins(m_window);
    const QSize size = m_defaultSize.boundedTo(room()).expandedTo(m_window.minimumSize());
    QRect frame(QPoint(), size.grownBy(margins));
    frame.moveCenter(availableArea().center());
    m_window.setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), size));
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
    const QSize grown = m_window.size().expandedTo(wanted.boundedTo(room()));
    if (grown != m_window.size())
        m_window.resize(grown);
    keepOnScreen();
}

void WindowPlace::keepOnScreen() {
    platform::keepOnScreen(m_window);
}

void WindowPlace::frameChanged() {
    // A frame of unchanged size ends here, so a plain move is not pulled back. m_fitting stops the
    // resize and move below from starting another round if they lead back here.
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
