/*
 * Keeps the list of plugged chips and reports changes to it in two steps. Plugging and unplugging
 * change the list at once but only leave a notice; handleEvents(), meant to run when the eventfd
 * turns readable, raises the device change. Several changes before that call end in a single one.
 */
#include "hid/VirtualChipController.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace tavrix {

namespace {

constexpr std::uint16_t rehearsalProductId = 0x0100;
constexpr std::uint16_t rehearsalFeatureLength = 8;

} // namespace

std::shared_ptr<VirtualChip> plugRehearsalChip(VirtualHidController& bus, std::uint16_t vendorId,
                                               std::chrono::milliseconds reportTime) {
    const auto chip = bus.plug({vendorId, rehearsalProductId, rehearsalFeatureLength});
    chip->setReportTime(reportTime);
    return chip;
}

VirtualHidController::VirtualHidController() : noticeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

VirtualHidController::~VirtualHidController() {
    // Chips a holder keeps beyond this controller must not call back into it.
    for (const HidDevicePtr& device : m_devices)
        static_cast<VirtualChip&>(*device).onPulled = nullptr;
    if (noticeFd >= 0)
        close(noticeFd);
}

std::shared_ptr<VirtualChip> VirtualHidController::plug(VirtualChipIds ids) {
    // Numbers are not reused, and a chip plugged in again keeps the path it got here, such as
    // virtual:0.
    auto chip = std::make_shared<VirtualChip>(ids, "virtual:" + std::to_string(nextNumber++));
    attach(chip);
    return chip;
}

void VirtualHidController::replug(const std::shared_ptr<VirtualChip>& chip) {
    if (chip && !chip->m_plugged)
        attach(chip);
}

void VirtualHidController::unplug(const std::shared_ptr<VirtualChip>& chip) {
    if (chip && chip->m_plugged)
        detach(*chip);
}

void VirtualHidController::attach(const std::shared_ptr<VirtualChip>& chip) {
    chip->m_plugged = true;
    VirtualChip* raw = chip.get();
    // A plain pointer, because a shared one stored in the chip itself would keep the chip alive
    // until the callback is cleared.
    chip->onPulled = [this, raw] { detach(*raw); };
    m_devices.push_back(chip);
    notify();
}

void VirtualHidController::detach(VirtualChip& chip) {
    chip.m_plugged = false;
    chip.open = false;
    chip.onPulled = nullptr;
    // Dropping the list's reference may destroy the chip, so its fields are set before this and it
    // is not touched afterwards.
    std::erase_if(m_devices, [&](const HidDevicePtr& d) { return d.get() == &chip; });
    notify();
}

void VirtualHidController::notify() {
    // The flag holds the notice even when there is no eventfd to write to.
    noticePending = true;
    if (noticeFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(noticeFd, &one, sizeof one);
    }
}

void VirtualHidController::handleEvents() {
    if (noticeFd >= 0) {
        // One read takes the whole count and resets it to zero.
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t got = read(noticeFd, &count, sizeof count);
    }
    if (!noticePending)
        return;
    // Cleared first, so that a change made while the call below runs leaves a new notice.
    noticePending = false;
    raiseDeviceChange();
}

} // namespace tavrix
