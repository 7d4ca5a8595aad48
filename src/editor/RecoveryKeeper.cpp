#include "editor/RecoveryKeeper.h"

#include "editor/RecoveryCopy.h"
#include "platform/MessageBoxes.h"
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUndoStack>

#include <utility>

namespace tavrix {

RecoveryKeeper::RecoveryKeeper(TableDocument& document, const QUndoStack& history, QWidget* window,
                               QObject* parent)
    : QObject(parent), m_document(document), m_history(history), m_window(window) {
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(recoveryDelayMs);
    connect(m_timer, &QTimer::timeout, this, &RecoveryKeeper::keepCopy);
    // The one place a change reaches the copy: each step, each undo and
    // redo, a save, a table recovered with no step behind it.
    connect(&history, &QUndoStack::indexChanged, this, &RecoveryKeeper::followUnsavedChanges);
    connect(&history, &QUndoStack::cleanChanged, this, &RecoveryKeeper::followUnsavedChanges);
}

bool RecoveryKeeper::unsaved() const {
    return m_document.loaded() && !m_history.isClean();
}

void RecoveryKeeper::followUnsavedChanges() {
    if (!unsaved()) {
        dropCopy();
    } else if (!m_timer->isActive()) {
        // Started by the first change, not again by each one after it: a
        // user who keeps typing still gets a copy every so often.
        m_timer->start();
    }
}

bool RecoveryKeeper::copyDue() const {
    return m_timer->isActive();
}

void RecoveryKeeper::dropCopy() {
    m_timer->stop();
    dropOwnRecoveryCopy();
}

bool RecoveryKeeper::keepCopy() {
    m_timer->stop();
    if (!unsaved())
        return false;
    RecoveryCopy copy;
    copy.tablePath = m_document.fileName();
    copy.untitled = m_document.untitled();
    copy.type = m_document.table().tableType;
    copy.identity = m_document.fileIdentity();
    copy.text = m_document.previewText();
    if (m_layoutSource) {
        const PendingLayout layout = m_layoutSource();
        copy.layoutFile = layout.file;
        copy.layoutBytes = layout.bytes;
    }
    QString& error = m_copyError;
    if (!storeRecoveryCopy(copy, error)) {
        // Said where a user who started the editor from a terminal sees it;
        // a box every half minute would be worse than no copy.
        qWarning("tavrix-editor: no recovery copy of the unsaved changes: %s", qPrintable(error));
        return false;
    }
    return true;
}

void RecoveryKeeper::catchTerminationSignals(std::function<void()> leave) {
    m_leave = std::move(leave);
    if (!m_signals) {
        m_signals = new platform::TerminationSignals(this);
        connect(m_signals, &platform::TerminationSignals::received, this,
                &RecoveryKeeper::endOnSignal);
    }
}

void RecoveryKeeper::endOnSignal() {
    if (!keepCopy() && unsaved()) {
        // Nowhere to keep the changes: ending now would lose them without a
        // word. The user saves them, or closes the window knowingly.
        if (std::exchange(m_sayingWhy, true))
            return; // a second signal while the first is being told
        platform::messageBoxes().information(
            m_window, platform::applicationTitle(),
            tr("The editor was asked to end, but the unsaved changes could not be kept in a "
               "recovery copy (%1). It stays open so that you can save them.")
                .arg(m_copyError),
            platform::Icon::Warning);
        m_sayingWhy = false;
        return;
    }
    // exit() rather than quit(): quit() would close the window, and closing
    // asks about the unsaved changes, which are safe in the copy now.
    if (m_leave)
        m_leave();
    else
        QCoreApplication::exit(0);
}

} // namespace tavrix
