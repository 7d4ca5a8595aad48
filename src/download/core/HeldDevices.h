#pragma once

// Which attached devices are Tavrix chips, and the chips the program holds:
// position k in the list is the chip the user knows as 'Tavrix k'.

#include "document/CoreText.h"
#include "hid/HidController.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tavrix {

// The vendor ID and product ID tests alone: the vendor ID is `chipVendorId`
// (the one in force, see VendorId.h), the product ID 0x0100 to 0x01FF.
bool hasChipIds(std::uint16_t chipVendorId, std::uint16_t vendorId, std::uint16_t productId);

// A chip: it has the chip's IDs and a feature report. The tests run in that
// order, so other makers' devices are never opened.
bool acceptDevice(std::uint16_t chipVendorId, HidDevice& device);

// The next chip `controller` lists that is not acquired yet, now acquired;
// nullptr when there is none.
HidDevicePtr acquireChip(HidController& controller, std::uint16_t chipVendorId);

// A device with a chip's IDs that the listing left out, and why: the
// system's reason it cannot be opened, or empty when it has no feature report.
struct UnlistedChip {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string reason;
};
std::vector<UnlistedChip> unlistedChips(const HidController& controller,
                                        std::uint16_t chipVendorId);

// What a user does about a chip that cannot be opened, in the words both
// programs use; in the catalogue in context "Download".
inline constexpr const char* udevHint =
    CORE_TEXT_NOOP("Download", "a desktop user needs the udev rule 70-tavrix.rules to open the "
                               "chip; 'tavrix-table udev-rule --install' installs it, as does "
                               "Download, Set Up Chip Access... in the editor (see README)");

class HeldDevices {
public:
    HeldDevices(HidController& hidCtl, std::uint16_t chipVendorId)
        : hidController(hidCtl), m_chipVendorId(chipVendorId) {}

    // The chips acquired from now on have this vendor ID; those held stay
    // held until releaseAll.
    void setChipVendorId(std::uint16_t id) { m_chipVendorId = id; }
    std::uint16_t chipVendorId() const { return m_chipVendorId; }

    // Releases every held chip in position order and empties the list.
    void releaseAll();
    // Acquires the next chip the controller lists and appends it; nullptr
    // when no chip is left.
    HidDevicePtr acquireNext();

    std::size_t count() const { return held.size(); }
    // nullptr for a position not in the list.
    HidDevicePtr at(std::size_t position) const;

private:
    HidController& hidController;
    std::uint16_t m_chipVendorId;
    std::vector<HidDevicePtr> held;
};

} // namespace tavrix
