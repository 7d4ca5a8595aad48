#include "editor/MainWindow.h"

#include "editor/KeyGridWidget.h"
#include "editor/LayoutView.h"

#include "document/HeaderBlock.h"
#include "editor/CopyTime.h"
#include "editor/LeftBackupOffer.h"
#include "editor/OutsideChanges.h"
#include "editor/RecoveryCopy.h"
#include "editor/RecoveryKeeper.h"
#include "editor/NewTableDialog.h"
#include "editor/PreviewDialog.h"
#include "platform/DialogRunner.h"
#include "platform/DocumentsFolder.h"
#include "platform/FileDialogs.h"
#include "platform/LocalPath.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

namespace tavrix {

namespace {

// A path as the user reads it.
QString fromPath(const std::string& path) {
    return QDir::toNativeSeparators(platform::fromLocalPath(path));
}

platform::FileDialogRequest tableFileRequest(const QString& title, const QString& place) {
    // "*" rather than "*.*": here a file name need not have a dot.
    return {title,
            {QStringLiteral("Key Table Files (*.asm)"), QStringLiteral("All Files (*)")},
            QStringLiteral("asm"),
            place};
}

// The folder of the table opened or saved last, in this run or an earlier one.
QString lastFolder() {
    return QSettings().value(QStringLiteral("lastFolder"), QDir::currentPath()).toString();
}

void rememberFolder(const QString& path) {
    QSettings().setValue(QStringLiteral("lastFolder"), QFileInfo(path).absolutePath());
}

// The one local file a drag carries, when it is one.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

} // namespace

QString MainWindow::fileName() const {
    return fromPath(document().fileName());
}

QString MainWindow::describe() const {
    return platform::fromCoreText(
        tableDescription(document().table().tableType, document().fileName()));
}

void MainWindow::updateCaption() {
    // "[*]" is where the desktop marks unsaved changes.
    setWindowTitle(QStringLiteral("Table Editor - ") + describe() + QStringLiteral("[*]"));
    setWindowModified(document().modified());
    m_recovery->followUnsavedChanges();
}

void MainWindow::showFileError(const std::string& error) {
    platform::messageBoxes().information(this, platform::applicationTitle(),
                                         platform::fromCoreText(error), platform::Icon::Critical);
}

void MainWindow::newTable() {
    NewTableDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("New Tavrix Table..."));
    if (platform::dialogs().exec(dialog) != QDialog::Accepted)
        return;
    if (!askSaveChanges())
        return;
    // The next number whose untitled file does not exist yet.
    while (QFileInfo::exists(platform::untitledPath(m_untitledCount)))
        ++m_untitledCount;
    document().newTable(dialog.chosenType(),
                        platform::toLocalPath(platform::untitledPath(m_untitledCount)));
    ++m_untitledCount;
    startTable();
}

void MainWindow::open() {
    const QString path = platform::fileDialogs().getOpenFileName(
        this, tableFileRequest(QStringLiteral("Open Key Table..."), lastFolder()));
    if (path.isEmpty())
        return;
    if (!askSaveChanges())
        return;
    openPath(path);
}

void MainWindow::openFile(const QString& path) {
    if (askSaveChanges())
        openPath(QFileInfo(path).absoluteFilePath());
}

void MainWindow::openPath(const QString& path) {
    // A header that names no type is answered by the user.
    auto chooseType = [this]() -> std::optional<TableType> {
        // What the reader said so far comes before the question.
        m_editor->reporter().showCollected();
        NewTableDialog dialog(this);
        dialog.setWindowTitle(QStringLiteral("Assign a Tavrix Table type..."));
        if (platform::dialogs().exec(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.chosenType();
    };
    offerLeftBackups(this, path);
    std::string error;
    // The reader's messages name the file they are about, all in one box.
    m_editor->reporter().setSubject(QFileInfo(path).fileName());
    m_editor->reporter().startCollecting();
    const TableDocument::OpenResult result =
        document().open(platform::toLocalPath(path), chooseType, error);
    m_editor->reporter().stopCollecting();
    m_editor->reporter().setSubject(QString());
    switch (result) {
    case TableDocument::OpenResult::Opened:
        m_recentFiles.add(path);
        rememberFolder(path);
        startTable();
        break;
    case TableDocument::OpenResult::ReadFailed:
        showFileError(error);
        break;
    case TableDocument::OpenResult::Cancelled:
    case TableDocument::OpenResult::Rejected:
        // The reader has told the user why; the open table stays as it was.
        break;
    }
}

bool MainWindow::save() {
    if (!document().loaded())
        return false;
    // A new table is saved where the user says, the untitled name offered.
    if (document().untitled())
        return saveAs();
    if (!m_outsideChanges->mayWriteOverFile())
        return false;
    const bool saved =
        writeTable(fileName(), [this](const WriteOptions& options, std::string& error) {
            return document().save(error, options);
        });
    if (saved) {
        m_editor->undoStack().setClean();
        m_outsideChanges->watch();
    }
    updateCaption();
    return saved;
}

bool MainWindow::saveAs() {
    if (!document().loaded())
        return false;
    // The dialog opens in the table's folder with its name ready to accept;
    // it asks itself before it lets an existing file be replaced.
    const QString path =
        platform::fileDialogs().getSaveFileName(this, tableFileRequest(QString(), fileName()));
    if (path.isEmpty())
        return false;
    // The layout line names the same file from the new folder; a failed
    // save leaves it as it was.
    const std::string layoutLine = document().layoutPath();
    const bool wasModified = document().modified();
    m_editor->moveLayoutLine(path);
    const bool saved = writeTable(path, [&](const WriteOptions& options, std::string& error) {
        return document().saveAs(platform::toLocalPath(path), error, options);
    });
    if (!saved) {
        document().setLayoutPath(layoutLine);
        document().setModified(wasModified);
    }
    if (saved) {
        m_recentFiles.add(path);
        rememberFolder(path);
        m_editor->undoStack().setClean();
        m_outsideChanges->watch();
    }
    updateCaption();
    return saved;
}

void MainWindow::fillRecentMenu() {
    m_menus.menuRecent->clear();
    const QStringList paths = m_recentFiles.paths();
    for (const QString& path : paths) {
        QAction* item = m_menus.menuRecent->addAction(QDir::toNativeSeparators(path));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    if (paths.isEmpty())
        m_menus.menuRecent->addAction(tr("No tables yet"))->setEnabled(false);
}

void MainWindow::openRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        m_recentFiles.remove(path);
        platform::messageBoxes().information(
            this, platform::applicationTitle(),
            QStringLiteral("\"%1\" is no longer there; it is taken off the list.")
                .arg(QDir::toNativeSeparators(path)),
            platform::Icon::Warning);
        return;
    }
    openFile(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openFile(path);
}

void MainWindow::preview() {
    if (!document().loaded())
        return;
    PreviewDialog preview(this);
    preview.setWindowTitle(QStringLiteral("Preview - ") + describe());
    preview.setLines(document().previewLines());
    updateCaption();
    platform::dialogs().exec(preview);
}

void MainWindow::startTable() {
    m_editor->startHistory();
    m_editor->forgetLayout();
    showLoadedTable();
}

void MainWindow::showLoadedTable() {
    m_editor->showTable();
    followTable();
}

void MainWindow::followTable() {
    const TableType type = document().table().tableType;
    updateCaption();
    m_menus.actionSave->setEnabled(true);
    m_menus.actionSaveAs->setEnabled(true);
    m_menus.actionPreview->setEnabled(true);
    m_menus.actionExportKeyMap->setEnabled(true);
    m_menus.actionPrint->setEnabled(true);
    m_menus.actionSetMacro->setEnabled(hasMacros(type.chip));
    m_menus.menuKeys->menuAction()->setEnabled(true);
    m_menus.actionChangeTableType->setEnabled(true);
    m_menus.menuView->menuAction()->setEnabled(true);
    m_menus.actionSetFn1->setEnabled(hasLevel(type, 1));
    m_menus.actionSetFn2->setEnabled(hasLevel(type, 2));
    m_outsideChanges->watch();
    emit tableShown();
}

bool MainWindow::writeTable(const QString& path, const TableWrite& write) {
    std::string error;
    switch (writeWithConsent(this, path, write, error)) {
    case WriteStatus::Written:
        return true;
    case WriteStatus::Failed:
        showFileError(error);
        break;
    case WriteStatus::NoBackup:
        // The user kept the file as it is.
        break;
    }
    return false;
}

void MainWindow::reloadFromDisk() {
    // A file whose header names no type is read as the type it has now.
    const TableType type = document().table().tableType;
    std::string error;
    m_editor->reporter().setSubject(QFileInfo(fileName()).fileName());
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

void MainWindow::offerRecoveryCopies() {
    for (const RecoveryCopy& copy : leftRecoveryCopies()) {
        const QString name = QFileInfo(platform::fromLocalPath(copy.tablePath)).fileName();
        const int choice = platform::messageBoxes().choose(
            this, platform::applicationTitle(),
            tr("Recover unsaved changes to %1 from %2?").arg(name, copyTime(copy.written)),
            platform::Icon::Question,
            {{tr("Recover"), platform::Choice::Role::Accept},
             {tr("Discard"), platform::Choice::Role::Destroy},
             {tr("Not now"), platform::Choice::Role::Reject}},
            0);
        if (choice == 1 || (choice == 0 && askSaveChanges() && recover(copy)))
            deleteRecoveryCopy(copy);
    }
}

bool MainWindow::recover(const RecoveryCopy& copy) {
    m_editor->reporter().setSubject(QFileInfo(platform::fromLocalPath(copy.tablePath)).fileName());
    m_editor->reporter().startCollecting();
    const TableDocument::OpenResult result =
        document().recover(copy.tablePath, copy.untitled, copy.type, copy.text, copy.identity);
    m_editor->reporter().stopCollecting();
    m_editor->reporter().setSubject(QString());
    if (result != TableDocument::OpenResult::Opened)
        return false;
    m_editor->startHistory();
    // No undo leads back to what is saved in the file.
    m_editor->undoStack().resetClean();
    document().setModified(true);
    m_editor->forgetLayout();
    showLoadedTable();
    // This editor keeps the changes from now on, before the old copy goes.
    m_recovery->keepCopy();
    return true;
}

} // namespace tavrix
