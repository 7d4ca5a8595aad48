#include "download/AllChipsDownload.h"

#include "download/core/Download.h"
#include "download/WaitCursor.h"
#include "platform/MessageBoxes.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressDialog>

#include <algorithm>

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

QString allChipsProgressLabel(std::size_t chips) {
    return chips == 1 ? QStringLiteral("Downloading to 1 chip...")
                      : QStringLiteral("Downloading to %1 chips...").arg(chips);
}

AllChipsResult downloadToAllChips(QWidget* parent, const std::vector<HidDevicePtr>& chips,
                                  const TableImage& image, int length) {
    AllChipsResult result;
    WaitCursor cursor;
    const BusyScope waiting(cursor);
    const int total = static_cast<int>(chips.size()) * reportCount(length);
    // No cancel button: a chip left with half a table is worse than waiting.
    RunProgressDialog progress(allChipsProgressLabel(chips.size()), QString(), 0, total, parent);
    progress.setObjectName(QStringLiteral("allChipsProgress"));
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

    // Both callbacks come from the workers one at a time, so the percentage
    // needs no lock of its own. The dialog hears of a change only when the
    // percentage moves, or thousands of reports would flood the event queue.
    int shownPercent = 0;
    const auto reportsSent = [&progress, &shownPercent](std::size_t sent, std::size_t all) {
        const int percent = all == 0 ? 100 : static_cast<int>(sent * 100 / all);
        if (percent == shownPercent)
            return;
        shownPercent = percent;
        QMetaObject::invokeMethod(
            &progress, [&progress, sent] { progress.setValue(static_cast<int>(sent)); },
            Qt::QueuedConnection);
    };
    const auto chipDone = [&result](const ChipOutcome& outcome) {
        result.outcomes.push_back(outcome);
    };

    QEventLoop loop;
    const auto run = [&] {
        result.sent = sendTableToAll(chips, image, length, chipDone, reportsSent);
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

    std::ranges::sort(result.outcomes, {}, &ChipOutcome::number);
    return result;
}

QString allChipsResultText(const AllChipsResult& result) {
    QString text = QString::fromStdString(summaryLine(result.sent, result.outcomes.size()));
    // The program's messages break lines with CR LF, as the boxes expect.
    text += QStringLiteral("\r\n");
    for (const ChipOutcome& outcome : result.outcomes)
        text += QStringLiteral("\r\n") + QString::fromStdString(outcomeLine(outcome));
    return text;
}

} // namespace tavrix
