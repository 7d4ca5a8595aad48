#include "download/AllChipsDownload.h"

#include "download/ProgressRun.h"
#include "download/core/Download.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavrix {

QString allChipsProgressLabel(std::size_t chips) {
    // Said apart for one chip, as the English has it; every other count
    // takes the language's plural forms.
    return chips == 1
               ? QCoreApplication::translate("AllChipsDownload", "Downloading to 1 chip...")
               : QCoreApplication::translate("AllChipsDownload", "Downloading to %Ln chips...",
                                             nullptr, int(chips));
}

AllChipsResult downloadToAllChips(QWidget* parent, const std::vector<HidDevicePtr>& chips,
                                  const TableImage& image, int length) {
    AllChipsResult result;
    const ProgressShown shown{allChipsProgressLabel(chips.size()),
                              QStringLiteral("allChipsProgress"),
                              chips.size() * static_cast<std::size_t>(reportCount(length))};
    runWithProgress(parent, shown, [&](const ReportsSent& reportsSent) {
        // The chips' workers call back one at a time: the outcomes need no
        // lock of their own.
        const auto chipDone = [&result](const ChipOutcome& outcome) {
            result.outcomes.push_back(outcome);
        };
        result.sent =
            sendTableToAll(chips, image, length, chipDone,
                           [&reportsSent](std::size_t sent, std::size_t) { reportsSent(sent); });
    });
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
