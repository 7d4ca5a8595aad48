#include "download/ProgressRun.h"

#include "download/WaitCursor.h"
#include "download/core/DownloadAll.h"
#include "platform/MessageBoxes.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressDialog>

#include <thread>

namespace tavrix {
namespace {

// A quick run ends before the dialog would only flash up.
constexpr int progressDelayMs = 500;

// The run cannot be stopped halfway, so Escape and the title bar do not make
// the dialog go while the chips are still being written.
class RunProgressDialog final : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

void runWithProgress(QWidget* parent, const ProgressShown& shown,
                     const std::function<void(const ReportsSent&)>& job) {
    WaitCursor cursor;
    const BusyScope waiting(cursor);
    const std::size_t total = shown.reports;
    // No cancel button: a chip left with half a table is worse than waiting.
    RunProgressDialog progress(shown.label, QString(), 0, static_cast<int>(total), parent);
    progress.setObjectName(shown.objectName);
    progress.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progress.setWindowTitle(platform::applicationTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    // Fitted to its short label, the window would cut its own title short:
    // the title bar's buttons and bold font take about twice the title again.
    progress.setMinimumWidth(
        3 * progress.fontMetrics().horizontalAdvance(platform::applicationTitle()));
    // The first value starts the clock that shows the dialog.
    progress.setValue(0);

    // The job calls back one report at a time, so the percentage needs no
    // lock of its own. The dialog hears of a change only when the percentage
    // moves, or thousands of reports would flood the event queue.
    int shownPercent = 0;
    const ReportsSent reportsSent = [&progress, &shownPercent, total](std::size_t sent) {
        const int percent = total == 0 ? 100 : static_cast<int>(sent * 100 / total);
        if (percent == shownPercent)
            return;
        shownPercent = percent;
        QMetaObject::invokeMethod(
            &progress, [&progress, sent] { progress.setValue(static_cast<int>(sent)); },
            Qt::QueuedConnection);
    };

    QEventLoop loop;
    const auto run = [&] {
        job(reportsSent);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    };
    // With no thread to spare the chips are written from here while the
    // window waits; the loop below then only takes in the queued updates.
    std::jthread worker = startWorker(run);
    loop.exec();
    // The loop also ends when the application quits; the chips are not left
    // half written for that.
    if (worker.joinable())
        worker.join();
}

} // namespace tavrix
