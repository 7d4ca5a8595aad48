#pragma once

// SIGTERM and SIGHUP (log-out without a session manager, a closed terminal)
// handed to the event loop: the handler only writes a byte into a pipe, and
// the event loop, woken by the pipe, tells the program, which may then do
// what no signal handler may (write files, quit cleanly).

#include <QObject>

class QSocketNotifier;

namespace tavrix::platform {

class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; there can be one instance at a time. Where no
    // pipe can be made, the signals keep their default action.
    explicit TerminationSignals(QObject* parent = nullptr);
    // Puts the actions in force before back.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    bool installed() const { return m_notifier != nullptr; }

signals:
    // In the event loop, once for each signal that arrived.
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tavrix::platform
