#include "tool/TableToolChips.h"

#include "document/CoreText.h"
#include "tool/TableToolCommon.h"

#include <chrono>

namespace tavrix {

VirtualBench::VirtualBench(const ToolOptions& options, std::uint16_t vendorId)
    : m_bus(std::make_unique<VirtualHidController>()), options(options), vendorId(vendorId) {}

bool VirtualBench::plugNext() {
    if (!m_bus || plugged >= options.chips.value_or(1))
        return false;
    const auto chip = plugRehearsalChip(*m_bus, vendorId,
                                        std::chrono::milliseconds(options.reportMs.value_or(0)));
    chip->setSerialNumber("VIRTUAL-" + std::to_string(plugged));
    if (options.failChip && options.failChip->chip == plugged)
        chip->failAtReport(options.failChip->report);
    ++plugged;
    return true;
}

void ChipResults::record(const ChipOutcome& outcome) {
    ++total;
    ok += outcome.sent ? 1 : 0;
    // The row is what proves the chip later: it is on the disk before the
    // console hears of it, whatever becomes of a console gone away.
    logRow(outcome);
    progress.clear();
    out << outcomeLine(outcome) << std::endl;
}

void ChipResults::logRow(const ChipOutcome& outcome) {
    if (!log)
        return;
    const ChipLogRow row{logTimeNow(), outcome.path,  outcome.serialNumber, tableFile,
                         hash,         outcome.sent, outcome.reason};
    std::string error;
    if (!log->append(row, error)) {
        printToolError(error);
        m_logFailed = true;
    }
}

void ChipResults::printSummary() {
    progress.clear();
    // A watch ended before any chip came.
    out << (total == 0 ? coreText("TableTool", "no chip was programmed") : summaryLine(ok, total))
        << std::endl;
}

int ChipResults::exitStatus() const {
    if (total == 0)
        return exitUsage;
    return ok == total && !m_logFailed ? exitOk : exitReportFailed;
}

} // namespace tavrix
