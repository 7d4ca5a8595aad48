#include "editor/LayoutEditing.h"

#include "document/PosixFile.h"
#include "editor/LayoutChoice.h"
#include "editor/LayoutEditorDialog.h"
#include "editor/TableEditor.h"
#include "keys/KeyButton.h"
#include "platform/LocalPath.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>

namespace tavrix {

LayoutEditing::LayoutEditing(TableEditor& editor, QWidget* window)
    : QObject(window), m_editor(editor), m_window(window) {
    setObjectName(QStringLiteral("layoutEditing"));
    // The click itself, not the focus: a window made active gives the focus
    // back to the key that had it, before the click lands anywhere.
    qApp->installEventFilter(this);
}

LayoutEditorDialog* LayoutEditing::dialog() const {
    return m_dialog;
}

void LayoutEditing::open() {
    const TableDocument& document = m_editor.document();
    if (!document.loaded())
        return;
    if (m_dialog) {
        m_dialog->show();
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    const KeyLayout* layout = m_editor.tableLayout();
    const QString file = layout ? m_editor.layoutFile() : QString();
    // The text the layout was read from, kept for what the editor does not
    // edit; a file that cannot be read again keeps nothing.
    std::string text;
    std::string error;
    if (!file.isEmpty() && !posix::readRegularFile(
                               platform::toLocalPath(file), maxLayoutFileSize,
                               [](std::optional<long long>) { return std::string(); }, text, error))
        text.clear();
    const QFileInfo table(platform::fromLocalPath(document.fileName()));
    const QString suggested =
        table.absoluteDir().filePath(table.completeBaseName() + QStringLiteral(".json"));
    m_table = document.fileName();
    m_dialog = new LayoutEditorDialog(layout ? *layout : KeyLayout{}, file,
                                      QByteArray::fromStdString(text), suggested, m_window);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &LayoutEditorDialog::saved, this, &LayoutEditing::saved);
    m_dialog->show();
}

bool LayoutEditing::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The window closing would take unsaved edits of the layout with it.
    if (type == QEvent::Close && watched == m_window && m_dialog && m_dialog->isVisible() &&
        !m_dialog->closeAllowed()) {
        event->ignore();
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    if (type == QEvent::MouseButtonRelease && m_swallowRelease) {
        m_swallowRelease = false;
        return true;
    }
    if (type == QEvent::MouseButtonRelease || !m_dialog || !m_dialog->picking())
        return false;
    auto* key = qobject_cast<KeyButton*>(watched);
    if (!key || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    // The pick is all the click does: the key neither takes the focus nor
    // starts recording what is typed next.
    const KeyPosition at = key->position();
    m_swallowRelease = true;
    m_dialog->pickPosition(at.row - 1, at.column - 1);
    return true;
}

void LayoutEditing::saved(const QString& file) {
    const TableDocument& document = m_editor.document();
    if (!document.loaded() || document.fileName() != m_table)
        return;
    m_editor.useLayoutFile(file);
}

} // namespace tavrix
