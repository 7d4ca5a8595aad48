#pragma once

// A panel docked in the main window beside the views: at the bottom unless
// the user moved it, closed with Esc while it has the focus, with its
// window's title bar button, or with its item in the View menu, and kept
// whole on the screen when the user floats it.

#include <QDockWidget>
#include <QPointer>

namespace tavrix {

class EditorDock : public QDockWidget {
    Q_OBJECT

public:
    // `menuText` names the panel in the View menu, with its access key,
    // whatever its title says of what it shows now.
    EditorDock(const QString& title, const QString& menuText, QWidget* parent);
    ~EditorDock() override;

    // A few lines high where it first docks: the views keep the room.
    QSize sizeHint() const override;

    // The user placed the panel in an earlier run: it keeps that size.
    void placedBefore() { m_placed = true; }

signals:
    // The user closed the panel, by whatever way.
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A floating panel comes back onto its screen's free area.
    void keepOnScreen();

    QString m_menuText;
    bool m_placed = false;
    // Where the focus came from into the panel, and goes back to when the
    // panel closes with it.
    QPointer<QWidget> m_returnTo;
    QMetaObject::Connection m_focusConnection;
};

} // namespace tavrix
