#include "download/core/HeldDevices.h"
#include "hid/VirtualChipController.h"
#include "hid/vendor/VendorId.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

TEST(AcceptDevice, ChipsByVendorProductRangeAndFeatureReport) {
    const std::uint16_t vendor = 0x1234;
    struct Case {
        VirtualChipIds ids;
        bool accepted;
    };
    const Case cases[] = {
        {{vendor, 0x0100, 8}, true},
        {{vendor, 0x01FF, 8}, true},
        {{vendor, 0x0200, 8}, false},
        {{vendor, 0x00FF, 8}, false},
        {{vendor, 0x1100, 8}, false},
        {{vendor, 0x0100, 0}, false}, // no feature report, or could not be opened
        {{static_cast<std::uint16_t>(vendor ^ 1), 0x0100, 8}, false},
        {{builtInVendorId(), 0x0100, 8}, false}, // the build's ID is no longer the chips'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.ids.vendorID << ":" << c.ids.productID
                                          << " feature " << c.ids.featureReportByteLength);
        VirtualHidController hidCtl;
        auto chip = hidCtl.plug(c.ids);
        EXPECT_EQ(acceptDevice(vendor, *chip), c.accepted);
        // Devices failing the ID tests are never opened to read capabilities.
        if (!hasChipIds(vendor, c.ids.vendorID, c.ids.productID)) {
            EXPECT_FALSE(chip->isOpen());
        }
    }
}

TEST(HeldDevices, RefillingReleasesFirstSoNoChipIsHeldTwice) {
    VirtualHidController hidCtl;
    const std::uint16_t vendor = builtInVendorId();
    auto keyboard = hidCtl.plug({0x046D, 0x0100, 8});
    auto a = hidCtl.plug({vendor, 0x0100, 8});
    auto b = hidCtl.plug({vendor, 0x0101, 8});
    HeldDevices held(hidCtl, vendor);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        held.releaseAll();
        EXPECT_FALSE(a->acquired());
        while (held.acquireNext()) {
        }
        ASSERT_EQ(held.count(), 2u);
        EXPECT_EQ(held.at(0), a);
        EXPECT_EQ(held.at(1), b);
        EXPECT_EQ(held.at(2), nullptr);
    }
    EXPECT_FALSE(keyboard->acquired());
    held.releaseAll();
    EXPECT_EQ(held.count(), 0u);
    EXPECT_FALSE(b->acquired());
}

// The vendor ID changes while the program runs: the chips held stay held
// until the list is made again, which then takes the other maker's chips and
// leaves the first ones free.
TEST(HeldDevices, AnotherVendorIdTakesEffectAtTheNextFilling) {
    VirtualHidController hidCtl;
    auto ours = hidCtl.plug({0x1234, 0x0100, 8});
    auto theirs = hidCtl.plug({0x4321, 0x0100, 8});
    HeldDevices held(hidCtl, 0x1234);
    while (held.acquireNext()) {
    }
    ASSERT_EQ(held.count(), 1u);
    EXPECT_EQ(held.at(0), ours);

    held.setChipVendorId(0x4321);
    EXPECT_EQ(held.at(0), ours);
    held.releaseAll();
    while (held.acquireNext()) {
    }
    ASSERT_EQ(held.count(), 1u);
    EXPECT_EQ(held.at(0), theirs);
    EXPECT_FALSE(ours->acquired());
    // What the listing left out is judged by the same ID.
    EXPECT_TRUE(unlistedChips(hidCtl, 0x4321).empty());
    ASSERT_EQ(unlistedChips(hidCtl, 0x1234).size(), 1u);
    EXPECT_EQ(unlistedChips(hidCtl, 0x1234).front().path, ours->path());
}

} // namespace
} // namespace tavrix
