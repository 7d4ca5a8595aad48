#pragma once

// Programs each chip as it is plugged in, for a production bench: every chip
// the bus lists that this watch has not met since it arrived gets the table
// on a thread of its own. A chip that stays attached is programmed once,
// whether it took the table or not; pulled out and plugged in again, it is a
// new arrival.

#include "document/KeyTable.h"
#include "download/core/DownloadAll.h"
#include "hid/HidController.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tavrix {

class ChipWatch {
public:
    // `bus` must outlive the watch; the table is copied.
    ChipWatch(HidController& bus, std::uint16_t chipVendorId, const TableImage& image, int length);
    // Waits for the chips being programmed, then lets go of every chip.
    ~ChipWatch();
    ChipWatch(const ChipWatch&) = delete;
    ChipWatch& operator=(const ChipWatch&) = delete;

    // Lets go of the chips no longer listed, then starts programming at most
    // `most` chips new to the watch, in list order. Answers how many started.
    std::size_t programNewChips(std::size_t most = SIZE_MAX);

    // Readable while a finished chip waits to be taken; for poll().
    int outcomeFd() const { return noticeFd; }
    // The next chip that is done, in the order they finished; never blocks.
    std::optional<ChipOutcome> takeOutcome();
    // Waits until a chip is done; nullopt when none is being programmed.
    std::optional<ChipOutcome> waitForOutcome();

    // Chips started whose outcome has not been taken.
    std::size_t inProgress() const;
    // Reports sent to the chips in progress, and all the reports they take.
    std::pair<std::size_t, std::size_t> progress() const;

private:
    struct Chip {
        HidDevicePtr device;
        bool busy = false;
        std::atomic<std::size_t> reportsSent{0};
        std::jthread worker;
    };

    void forgetRemoved();
    void start(Chip& chip, std::size_t number);
    ChipOutcome take(std::unique_lock<std::mutex>& lock);

    HidController& bus;
    std::uint16_t chipVendorId;
    TableImage image;
    int length;
    std::size_t reportsPerChip;
    std::size_t arrivals = 0;
    int noticeFd = -1;

    mutable std::mutex finishing;
    std::condition_variable chipDone;
    std::deque<std::pair<Chip*, ChipOutcome>> finished;
    std::size_t running = 0;
    std::vector<std::unique_ptr<Chip>> chips;
};

} // namespace tavrix
