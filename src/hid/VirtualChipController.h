#pragma once

// A device controller whose devices are virtual chips plugged in and pulled
// out by the caller. Like the system's controller it tells of arrivals and
// removals through eventFd(), so they reach the editor on its next loop.

#include "hid/HidController.h"
#include "hid/VirtualChip.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tavrix {

// The bounds of a rehearsal the user asks for, in the editor and the tool: a
// thread per chip, and a rehearsal that ends within minutes.
inline constexpr std::size_t maxVirtualChips = 128;
inline constexpr int maxReportMs = 1000;

class VirtualHidController;

// A chip of a rehearsal the user asked for, in the editor or the tool: the
// vendor ID in force, a chip's product ID and feature report, and
// `reportTime` a report.
std::shared_ptr<VirtualChip> plugRehearsalChip(VirtualHidController& bus, std::uint16_t vendorId,
                                               std::chrono::milliseconds reportTime);

class VirtualHidController final : public HidController {
public:
    VirtualHidController();
    ~VirtualHidController() override;

    // A new chip, listed after those already there.
    std::shared_ptr<VirtualChip> plug(VirtualChipIds ids);
    // Plugs a pulled-out chip in again; it is listed last.
    void replug(const std::shared_ptr<VirtualChip>& chip);
    void unplug(const std::shared_ptr<VirtualChip>& chip);

    // Tests stand the controller in for the system's; a rehearsal the user
    // asked for says so, and the chips are listed as virtual.
    void markAsRehearsal() { rehearsal = true; }
    bool isRehearsal() const override { return rehearsal; }

    int eventFd() const override { return noticeFd; }
    void handleEvents() override;

protected:
    // The list is the set of plugged chips, always up to date.
    void enumerate() override {}

private:
    void attach(const std::shared_ptr<VirtualChip>& chip);
    void detach(VirtualChip& chip);
    void notify();

    int noticeFd = -1;
    bool noticePending = false;
    int nextNumber = 0;
    bool rehearsal = false;
};

} // namespace tavrix
