/*
 * Keeps the list of plugged chips and announces changes in two steps: Attach and Detach alter the
 * list at once and call Notify, and HandleEvents later raises the device change from the event
 * loop.
 */
#include "VirtualChipController.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace tavrix {

TVirtualHidController::TVirtualHidController() : NoticeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

TVirtualHidController::~TVirtualHidController() {
    // Chips a holder keeps beyond this controller must not call back into it.
    for (const THidDevicePtr& device : Devices_)
        static_cast<TVirtualChip&>(*device).OnPulled = nullptr;
    if (NoticeFd >= 0)
        close(NoticeFd);
}

std::shared_ptr<TVirtualChip> TVirtualHidController::Plug(TVirtualChipIds ids) {
    // Numbers are not reused, so paths run virtual:0, virtual:1 and so on, and a replugged chip
    // keeps its own.
    auto chip = std::make_shared<TVirtualChip>(ids, "virtual:" + std::to_string(NextNumber++));
    Attach(chip);
    return chip;
}

void TVirtualHidController::Replug(const std::shared_ptr<TVirtualChip>& chip) {
    if (chip && !chip->Plugged_)
        Attach(chip);
}

void TVirtualHidController::Unplug(const std::shared_ptr<TVirtualChip>& chip) {
    if (chip && chip->Plugged_)
        Detach(*chip);
}

void TVirtualHidController::Attach(const std::shared_ptr<TVirtualChip>& chip) {
    chip->Plugged_ = true;
    TVirtualChip* raw = chip.get();
    // A raw pointer, because a shared one stored in the chip itself would keep it alive for good.
    chip->OnPulled = [this, raw] { Detach(*raw); };
    Devices_.push_back(chip);
    Notify();
}

void TVirtualHidController::Detach(TVirtualChip& chip) {
    chip.Plugged_ = false;
    chip.Open = false;
    chip.OnPulled = nullptr;
    // This may drop the last reference to the chip, so it must not be touched afterwards.
    std::erase_if(Devices_, [&](const THidDevicePtr& d) { return d.get() == &chip; });
    Notify();
}

void TVirtualHidController::Notify() {
    NoticePending = true;
    if (NoticeFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(NoticeFd, &one, sizeof one);
    }
}

void TVirtualHidController::HandleEvents() {
    if (NoticeFd >= 0) {
        std::uint64_t count = 0;
        // Reading sets the eventfd's counter back to zero, so several changes since the last call
        // are told as one.
        [[maybe_unused]] const ssize_t got = read(NoticeFd, &count, sizeof count);
    }
    if (!NoticePending)
        return;
    // Cleared before the call, so that a chip plugged or pulled during it is announced by the next
    // HandleEvents.
    NoticePending = false;
    RaiseDeviceChange();
}

} // namespace tavrix
