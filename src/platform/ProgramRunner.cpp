#include "platform/ProgramRunner.h"

#include "platform/Seam.h"

#include <QEventLoop>
#include <QProcess>

namespace tavrix::platform {

namespace {

class QtProgramRunner final : public ProgramRunner {
public:
    ProgramResult run(const QString& program, const QStringList& arguments) override;
};

Seam<ProgramRunner, QtProgramRunner> seam;

} // namespace

ProgramResult QtProgramRunner::run(const QString& program, const QStringList& arguments) {
    ProgramResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A password dialog may stand open for long: the window keeps being
    // drawn until the program ends.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.start(program, arguments);
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    result.started = process.error() != QProcess::FailedToStart;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (!result.started)
        result.output = process.errorString();
    return result;
}

ProgramRunner& programs() {
    return seam.get();
}

ProgramRunner* setPrograms(ProgramRunner* runner) {
    return seam.set(runner);
}

} // namespace tavrix::platform
