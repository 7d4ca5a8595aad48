#pragma once

// What the download modes of tavrix-table share: the virtual chips of a dry
// run, and what becomes of each chip's outcome (a line, a log row, the count
// that decides the exit status).

#include "download/core/DownloadAll.h"
#include "hid/VirtualChipController.h"
#include "tool/args/TableToolArgs.h"
#include "tool/log/ChipLog.h"
#include "tool/log/ProgressLine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace tavrix {

// A chip did not take the whole table.
inline constexpr int exitReportFailed = 1;

// The virtual chips of a dry run (--chips, --report-ms, --fail-chip), plugged
// into their own bus at once or one after the other.
class VirtualBench {
public:
    VirtualBench(const ToolOptions& options, std::uint16_t vendorId);

    VirtualHidController& bus() { return *m_bus; }
    std::unique_ptr<HidController> takeBus() { return std::move(m_bus); }
    // Plugs in the next chip; false when every chip is in.
    bool plugNext();
    void plugAll() {
        while (plugNext()) {
        }
    }

private:
    std::unique_ptr<VirtualHidController> m_bus;
    const ToolOptions& options;
    std::uint16_t vendorId;
    std::size_t plugged = 0;
};

// Prints each chip's line as it finishes, over the progress line, and
// appends its row to the log.
class ChipResults {
public:
    ChipResults(std::ostream& out, ProgressLine& progress, ChipLog* log, std::string tableFile,
                std::string imageHash)
        : out(out), progress(progress), log(log), tableFile(std::move(tableFile)),
          hash(std::move(imageHash)) {}

    void record(const ChipOutcome& outcome);
    // The row alone, for a download whose result is told otherwise.
    void logRow(const ChipOutcome& outcome);
    // "3 of 3 chips ok" and so on.
    void printSummary();
    // 0 when every chip took the table, 1 when one did not or its row could
    // not be written, 2 when there was no chip.
    int exitStatus() const;
    bool logFailed() const { return m_logFailed; }
    std::size_t count() const { return total; }

private:
    std::ostream& out;
    ProgressLine& progress;
    ChipLog* log;
    std::string tableFile;
    std::string hash;
    std::size_t total = 0;
    std::size_t ok = 0;
    bool m_logFailed = false;
};

// Programs each chip as it is plugged in until --count chips are done or
// Ctrl+C; `bench` plugs in the virtual chips of a dry run one by one.
// `eventsLine`, when not empty, says after the first line how arrivals are
// noticed.
int watchForChips(const ToolOptions& options, std::uint16_t vendorId, HidController& bus,
                  VirtualBench* bench, const KeyTable& table, ChipResults& results,
                  ProgressLine& progress, const std::string& eventsLine = {});

} // namespace tavrix
