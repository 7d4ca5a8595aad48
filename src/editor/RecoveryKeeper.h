#pragma once

// Unsaved changes kept in a recovery copy, so that an editor ended by a
// signal, or by a session that could not ask, loses nothing.

#include "document/TableDocument.h"

#include <QObject>

#include <functional>
#include <string>

class QTimer;
class QUndoStack;
class QWidget;

namespace tavrix {

namespace platform {
class TerminationSignals;
}

// How long after a change the unsaved changes are kept in a recovery copy.
inline constexpr int recoveryDelayMs = 30 * 1000;

class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // Follows `history`, which tells whether the table holds unsaved
    // changes: the timer runs from the first change on; once nothing is left
    // unsaved, the copy goes. Messages appear over `window`.
    RecoveryKeeper(TableDocument& document, const QUndoStack& history, QWidget* window,
                   QObject* parent);
    // Writes the copy now, as the timer does some time after a change; false
    // when there are no unsaved changes or the copy could not be written.
    bool keepCopy();
    // Whether a change waits for the timer to be kept.
    bool copyDue() const;
    // The changes were given up: so is their copy.
    void dropCopy();
    // What a copy keeps of a layout not written yet; empty for none.
    struct PendingLayout {
        std::string file;
        std::string bytes;
    };
    void setLayoutSource(std::function<PendingLayout()> source) {
        m_layoutSource = std::move(source);
    }
    // From now on SIGTERM and SIGHUP keep the unsaved changes in a copy and
    // then call `leave`; without one, the event loop ends. Where no copy can
    // be kept anywhere the editor stays open and says why: ending would lose
    // the changes.
    void catchTerminationSignals(std::function<void()> leave);

private:
    void followUnsavedChanges();
    bool unsaved() const;
    void endOnSignal();

    TableDocument& m_document;
    const QUndoStack& m_history;
    QWidget* m_window;
    QString m_copyError; // why the last copy could not be kept
    bool m_sayingWhy = false;
    QTimer* m_timer = nullptr;
    platform::TerminationSignals* m_signals = nullptr;
    std::function<void()> m_leave;
    std::function<PendingLayout()> m_layoutSource;
};

} // namespace tavrix
