#pragma once

// Other programs the editor runs and waits for (pkexec for the chips' udev
// rule) go through platform::programs().run(), so that a test answers for
// them. The program gets its arguments as a list, never through a shell.

#include <QString>
#include <QStringList>

namespace tavrix::platform {

struct ProgramResult {
    bool started = false;
    int exitCode = -1;
    QString output; // its standard output and error, or why it did not start
};

class ProgramRunner {
public:
    virtual ~ProgramRunner() = default;
    // Runs `program` with `arguments` and waits until it ends; the window
    // is still drawn meanwhile.
    virtual ProgramResult run(const QString& program, const QStringList& arguments) = 0;
};

// The implementation in force. Without setPrograms, QProcess.
ProgramRunner& programs();
// Installs `runner` (not owned; nullptr brings back the real one) and
// returns the one it replaces.
ProgramRunner* setPrograms(ProgramRunner* runner);

} // namespace tavrix::platform
