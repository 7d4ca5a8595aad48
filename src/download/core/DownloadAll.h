#pragma once

// Sends one table to many chips at once, one thread per chip, so that a
// batch of boards takes about as long as one. A chip that fails is reported
// and the others go on.

#include "document/KeyTable.h"
#include "hid/HidDevice.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tavrix {

struct ChipOutcome {
    std::size_t number = 0; // as 'Tavrix N' in the listing
    std::string path;
    bool sent = false;
    std::string reason; // why not, when not sent
    std::chrono::milliseconds took{0};
    std::string serialNumber; // empty when the chip has none
    int reportsSent = 0;      // delivered before the failure
    int reportsTotal = 0;     // the table's
    bool unplugged = false;   // the chip went away rather than refused
};

// "Tavrix 2 (/dev/hidraw5): ok in 412 ms" or "...: failed: <why>".
std::string outcomeLine(const ChipOutcome& outcome);
// Why a chip did not take the table, for the user: unplugged or refused, the
// report it reached and the system's reason.
std::string failureText(const ChipOutcome& outcome);
// "3 of 3 chips ok" or "2 of 3 chips ok, 1 failed".
std::string summaryLine(std::size_t sent, std::size_t total);

// Sends the first `length` bytes of `image` to `chip`, known as 'Tavrix
// number', and says how it went; `reportSent` is called after each report.
ChipOutcome programChip(std::size_t number, HidDevice& chip, const TableImage& image, int length,
                        const std::function<void()>& reportSent = {});

// Runs `job` on a thread of its own; with no thread to spare it runs here, and
// the thread answered is not joinable. Chips still get their table when the
// system is out of threads, only not alongside the others.
std::jthread startWorker(std::function<void()> job);

// Reports sent to all chips so far, of all the reports they are to take.
using AllChipsProgress = std::function<void(std::size_t sent, std::size_t total)>;

// Sends the first `length` bytes of `image` to every chip in `chips` (chip k
// is 'Tavrix k'), each on a thread of its own, and calls `finished` as each
// chip is done and `progress` after every report; never two calls at once,
// so they may print freely. Answers how many chips took the whole table.
std::size_t sendTableToAll(const std::vector<HidDevicePtr>& chips, const TableImage& image,
                           int length, const std::function<void(const ChipOutcome&)>& finished,
                           const AllChipsProgress& progress = {});

} // namespace tavrix
