// Unsaved changes kept in a recovery copy, so that an editor ended by a
// signal or a session that could not ask loses nothing, and the copies that
// ended editors left offered back.

#include "editor/MainWindow.h"

#include "platform/LocalPath.h"

#include "editor/CopyTime.h"
#include "editor/KeyGridWidget.h"
#include "editor/RecoveryCopy.h"
#include "platform/MessageBoxes.h"
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace tavrix {

void MainWindow::followUnsavedChanges() {
    if (!m_recoveryTimer)
        return;
    if (!document().loaded() || !document().modified()) {
        m_recoveryTimer->stop();
        dropOwnRecoveryCopy();
    } else if (!m_recoveryTimer->isActive()) {
        // Started by the first change, not again by each one after it: a
        // user who keeps typing still gets a copy every so often.
        m_recoveryTimer->start();
    }
}

bool MainWindow::recoveryCopyDue() const {
    return m_recoveryTimer->isActive();
}

bool MainWindow::keepRecoveryCopy() {
    m_recoveryTimer->stop();
    if (!document().loaded() || !document().modified())
        return false;
    RecoveryCopy copy;
    copy.tablePath = document().fileName();
    copy.untitled = document().untitled();
    copy.type = document().table().tableType;
    copy.identity = document().fileIdentity();
    copy.text = joinSourceLines(document().previewLines());
    QString error;
    if (!storeRecoveryCopy(copy, error)) {
        // Said where a user who started the editor from a terminal sees it;
        // a box every half minute would be worse than no copy.
        qWarning("tavrix-editor: no recovery copy of the unsaved changes: %s", qPrintable(error));
        return false;
    }
    return true;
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
    keepRecoveryCopy();
    return true;
}

void MainWindow::catchTerminationSignals(std::function<void()> leave) {
    m_leave = std::move(leave);
    if (!m_terminationSignals) {
        m_terminationSignals = new platform::TerminationSignals(this);
        connect(m_terminationSignals, &platform::TerminationSignals::received, this,
                &MainWindow::endOnSignal);
    }
}

void MainWindow::endOnSignal() {
    keepRecoveryCopy();
    // exit() rather than quit(): quit() would close the window, and closing
    // asks about the unsaved changes, which are safe in the copy now.
    if (m_leave)
        m_leave();
    else
        QCoreApplication::exit(0);
}

} // namespace tavrix
