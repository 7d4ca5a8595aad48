#include "download/ChipDownload.h"

#include "download/ProgressRun.h"
#include "download/core/Download.h"

#include <QCoreApplication>

namespace tavrix {

QString chipProgressLabel(const QString& chipName) {
    //: %1 is the chip's name in the Download menu: "Tavrix 1"
    return QCoreApplication::translate("ChipDownload", "Downloading to %1...").arg(chipName);
}

ChipOutcome downloadToChip(QWidget* parent, HidDevice& chip, const QString& chipName,
                           const TableImage& image, int length) {
    ChipOutcome outcome;
    const ProgressShown shown{chipProgressLabel(chipName), QStringLiteral("chipProgress"),
                              static_cast<std::size_t>(reportCount(length))};
    runWithProgress(parent, shown, [&](const ReportsSent& reportsSent) {
        std::size_t reports = 0;
        outcome = programChip(0, chip, image, length, [&] { reportsSent(++reports); });
    });
    return outcome;
}

} // namespace tavrix
