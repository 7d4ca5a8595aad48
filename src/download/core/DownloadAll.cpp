#include "download/core/DownloadAll.h"

#include "document/CoreText.h"
#include "download/core/Download.h"

#include <mutex>
#include <system_error>
#include <thread>

namespace tavrix {
namespace {

// A failure the system gave no words for: sendTable refused the length, or
// the device stopped without saying why. In English in the reason, which the
// production log keeps.
constexpr const char* notSentText = "the table did not go out";

} // namespace

ChipOutcome programChip(std::size_t number, HidDevice& chip, const TableImage& image, int length,
                        const std::function<void()>& reportSent) {
    ChipOutcome outcome;
    outcome.number = number;
    outcome.path = chip.path();
    outcome.serialNumber = chip.serialNumber();
    outcome.reportsTotal = reportCount(length);
    const auto counted = [&] {
        ++outcome.reportsSent;
        if (reportSent)
            reportSent();
    };
    const auto start = std::chrono::steady_clock::now();
    outcome.sent = sendTable(chip, image, length, counted);
    outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    if (!outcome.sent) {
        // The reason stays the system's, as the production log keeps it.
        outcome.reason = chip.lastError().empty() ? notSentText : chip.lastError();
        // A chip pulled out and one that refused both fail with an I/O
        // error; only what comes after tells them apart.
        outcome.unplugged = chip.unplugged();
    }
    return outcome;
}

std::string failureText(const ChipOutcome& outcome) {
    const std::string reached = coreNumber(outcome.reportsSent);
    const std::string total = coreNumber(outcome.reportsTotal);
    if (outcome.unplugged && outcome.reportsSent > 0)
        return fillArguments(coreText("DownloadAll", "unplugged after report %1 of %2: the chip "
                                                     "holds a part of the table; plug it in and "
                                                     "download again"),
                             {reached, total});
    if (outcome.unplugged)
        return fillArguments(coreText("DownloadAll", "unplugged before report 1 of %1: nothing "
                                                     "reached the chip; plug it in and download "
                                                     "again"),
                             {total});
    const std::string reason = outcome.reason == notSentText
                                   ? coreText("DownloadAll", "the table did not go out")
                                   : outcome.reason;
    // Before the first report the chip may not even have opened: the
    // system's reason says what.
    if (outcome.reportsSent == 0)
        return reason;
    return fillArguments(coreText("DownloadAll", "the chip refused report %1 of %2: %3"),
                         {coreNumber(outcome.reportsSent + 1), total, reason});
}

std::string outcomeLine(const ChipOutcome& outcome) {
    // The chip is named as the Download menu names it; the reason stays as the
    // production log keeps it, but for the one of our own words.
    const std::string chip = std::to_string(outcome.number);
    if (outcome.sent)
        return fillArguments(coreText("DownloadAll", "Tavrix %1 (%2): ok in %3 ms"),
                             {chip, outcome.path, coreNumber(outcome.took.count())});
    return fillArguments(coreText("DownloadAll", "Tavrix %1 (%2): failed: %3"),
                         {chip, outcome.path, failureText(outcome)});
}

std::string summaryLine(std::size_t sent, std::size_t total) {
    const std::string ok = total == 1 ? coreText("DownloadAll", "%1 of 1 chip ok")
                                      : coreText("DownloadAll", "%1 of %Ln chips ok", nullptr,
                                                 int(total));
    std::string line = fillArguments(ok, {coreNumber(static_cast<long long>(sent))});
    if (sent < total)
        line += fillArguments(coreText("DownloadAll", ", %1 failed"),
                              {coreNumber(static_cast<long long>(total - sent))});
    return line;
}

std::jthread startWorker(std::function<void()> job) {
    try {
        return std::jthread(job);
    } catch (const std::system_error&) {
        job();
        return {};
    }
}

std::size_t sendTableToAll(const std::vector<HidDevicePtr>& chips, const TableImage& image,
                           int length, const std::function<void(const ChipOutcome&)>& finished,
                           const AllChipsProgress& progress) {
    std::mutex reporting;
    std::size_t sent = 0;
    const std::size_t total = chips.size() * static_cast<std::size_t>(reportCount(length));
    std::size_t reportsSent = 0;
    const auto reportSent = [&] {
        const std::lock_guard lock(reporting);
        ++reportsSent;
        if (progress)
            progress(reportsSent, total);
    };
    std::vector<std::jthread> workers;
    workers.reserve(chips.size());
    for (std::size_t k = 0; k < chips.size(); ++k) {
        HidDevice& chip = *chips[k];
        auto job = [&, k] {
            const ChipOutcome outcome =
                programChip(k, chip, image, length, progress ? reportSent : std::function<void()>{});
            const std::lock_guard lock(reporting);
            sent += outcome.sent ? 1 : 0;
            if (finished)
                finished(outcome);
        };
        workers.push_back(startWorker(job));
    }
    // The workers join as they go out of scope, before `sent` is read.
    workers.clear();
    return sent;
}

} // namespace tavrix
