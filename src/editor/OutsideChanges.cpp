// The table's file changed on disk by another program, or moved away.

#include "editor/MainWindow.h"

#include "platform/MessageBoxes.h"

#include <QFileInfo>

namespace tavrix {

namespace {

QString shortName(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

void MainWindow::watchFile() {
    m_reloadRefused = false;
    m_fileWatch->watch(document().loaded() && !document().untitled() ? fileName() : QString());
}

bool MainWindow::mayWriteOverFile() {
    switch (document().diskChange()) {
    case DiskChange::None:
        return true;
    case DiskChange::Changed:
        return platform::messageBoxes().confirm(
            this, platform::applicationTitle(),
            QStringLiteral("\"%1\" was changed by another program since you opened it. "
                           "Overwrite it?")
                .arg(shortName(fileName())),
            platform::Icon::Warning, tr("Overwrite"));
    case DiskChange::Gone:
        platform::messageBoxes().information(
            this, platform::applicationTitle(),
            QStringLiteral("\"%1\" was deleted or moved away since you opened it. "
                           "It is saved again where it was.")
                .arg(fileName()),
            platform::Icon::Warning);
        return true;
    }
    return true;
}

void MainWindow::checkFileOnDisk() {
    // With unsaved changes the question waits for Save, which asks before
    // it overwrites anything.
    if (m_askingReload || m_reloadRefused || !document().loaded() || document().modified() ||
        document().diskChange() != DiskChange::Changed)
        return;
    m_askingReload = true;
    const platform::Answer answer = platform::messageBoxes().yesNo(
        this, platform::applicationTitle(),
        QStringLiteral("\"%1\" was changed by another program. Reload it?")
            .arg(shortName(fileName())),
        platform::Icon::Question, platform::Answer::Yes);
    m_askingReload = false;
    if (answer == platform::Answer::Yes)
        reloadFromDisk();
    else
        m_reloadRefused = true;
}

void MainWindow::reloadFromDisk() {
    // A file whose header names no type is read as the type it has now.
    const TableType type = document().table().tableType;
    std::string error;
    m_editor->reporter().setSubject(shortName(fileName()));
    m_editor->reporter().startCollecting();
    const TableDocument::OpenResult result = document().open(
        document().fileName(), [type] { return type; }, error);
    m_editor->reporter().stopCollecting();
    m_editor->reporter().setSubject(QString());
    if (result == TableDocument::OpenResult::Opened) {
        startTable();
    } else if (result == TableDocument::OpenResult::ReadFailed)
        showFileError(error);
}

} // namespace tavrix
