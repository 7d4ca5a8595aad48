/*
 * Programs chips as they are found, one job per chip, and hands the outcomes back one at a time.
 * programNewChips acquires chips and starts their jobs; a finished job queues its outcome, raises
 * the eventfd and wakes a waiter; takeOutcome or waitForOutcome then removes it and joins the
 * worker. The queue and the running count are guarded by one mutex, while the chip list is walked
 * without it and is not touched by the jobs.
 */
#include "download/core/ChipWatch.h"

#include "download/core/Download.h"
#include "download/core/HeldDevices.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

namespace tavrix {

ChipWatch::ChipWatch(HidController& bus, std::uint16_t chipVendorId, const TableImage& image,
                     int length)
    : bus(bus), chipVendorId(chipVendorId), image(image), length(length),
      reportsPerChip(static_cast<std::size_t>(reportCount(length))),
      // A semaphore: each finished chip adds one, each outcome taken reads one.
      noticeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC | EFD_SEMAPHORE)) {}

ChipWatch::~ChipWatch() {
    // The workers write to the notice and the queue; both outlive them.
    for (const auto& chip : chips)
        if (chip->worker.joinable())
            chip->worker.join();
    for (const auto& chip : chips)
        bus.releaseDevice(chip->device);
    if (noticeFd >= 0)
        close(noticeFd);
}

void ChipWatch::forgetRemoved() {
    const auto& listed = bus.devices();
    std::erase_if(chips, [&](const std::unique_ptr<Chip>& chip) {
        const bool attached = std::find(listed.begin(), listed.end(), chip->device) != listed.end();
        // A chip pulled out while it is programmed is let go once it is done.
        if (attached || chip->busy)
            return false;
        bus.releaseDevice(chip->device);
        return true;
    });
}

std::size_t ChipWatch::programNewChips(std::size_t most) {
    forgetRemoved();
    std::size_t started = 0;
    while (started < most) {
        HidDevicePtr device = acquireChip(bus, chipVendorId);
        if (!device)
            break;
        // The job keeps a reference to the Chip, so it lives on the heap: growing the list moves
        // the pointers, not the Chip.
        auto chip = std::make_unique<Chip>();
        chip->device = std::move(device);
        start(*chip, arrivals++);
        chips.push_back(std::move(chip));
        ++started;
    }
    return started;
}

void ChipWatch::start(Chip& chip, std::size_t number) {
    chip.busy = true;
    {
        // Counted before the job starts, so that waitForOutcome cannot see zero while one is under
        // way. The lock ends before startWorker, which may run the job in place, and the job takes
        // the same mutex.
        const std::lock_guard lock(finishing);
        ++running;
    }
    auto job = [this, &chip, number] {
        ChipOutcome outcome = programChip(number, *chip.device, image, length,
                                          [&chip] { ++chip.reportsSent; });
        {
            // The notice and the queue change together, so that a readable
            // notice always has an outcome behind it.
            const std::lock_guard lock(finishing);
            finished.emplace_back(&chip, std::move(outcome));
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = write(noticeFd, &one, sizeof one);
        }
        chipDone.notify_all();
    };
    chip.worker = startWorker(job);
}

// Needs the lock held and a queue that is not empty; returns with the lock released.
ChipOutcome ChipWatch::take(std::unique_lock<std::mutex>& lock) {
    auto [chip, outcome] = std::move(finished.front());
    finished.pop_front();
    --running;
    std::uint64_t one = 0;
    // Takes one from the semaphore: with three outcomes queued, the notice stays readable for the
    // other two.
    [[maybe_unused]] const ssize_t got = read(noticeFd, &one, sizeof one);
    lock.unlock();
    if (chip->worker.joinable())
        chip->worker.join();
    // Cleared only after the join, because forgetRemoved may release a chip that is not busy.
    chip->busy = false;
    return outcome;
}

std::optional<ChipOutcome> ChipWatch::takeOutcome() {
    std::unique_lock lock(finishing);
    if (finished.empty())
        return std::nullopt;
    return take(lock);
}

std::optional<ChipOutcome> ChipWatch::waitForOutcome() {
    std::unique_lock lock(finishing);
    // With nothing queued or running, the wait below would never end.
    if (finished.empty() && running == 0)
        return std::nullopt;
    chipDone.wait(lock, [this] { return !finished.empty(); });
    return take(lock);
}

std::size_t ChipWatch::inProgress() const {
    const std::lock_guard lock(finishing);
    // Includes chips that are done but whose outcome has not been taken.
    return running;
}

// Sums busy chips only, so both numbers drop when an outcome is taken: of two chips with 64
// reports each, one done and one at 16, it gives {80, 128}, then {16, 64}.
std::pair<std::size_t, std::size_t> ChipWatch::progress() const {
    std::size_t sent = 0;
    std::size_t total = 0;
    for (const auto& chip : chips) {
        if (!chip->busy)
            continue;
        sent += chip->reportsSent;
        total += reportsPerChip;
    }
    return {sent, total};
}

} // namespace tavrix
