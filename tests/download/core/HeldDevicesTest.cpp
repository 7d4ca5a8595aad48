#include "download/HeldDevices.h"
#include "platform/VendorId.h"
#include "platform/VirtualChipController.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

TEST(AcceptDevice, ChipsByVendorProductRangeAndFeatureReport) {
    const std::uint16_t vendor = tavrixVendorId();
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.ids.vendorID << ":" << c.ids.productID
                                          << " feature " << c.ids.featureReportByteLength);
        VirtualHidController hidCtl;
        auto chip = hidCtl.plug(c.ids);
        EXPECT_EQ(acceptDevice(*chip), c.accepted);
        // Devices failing the ID tests are never opened to read capabilities.
        if (!hasChipIds(c.ids.vendorID, c.ids.productID)) {
            EXPECT_FALSE(chip->isOpen());
        }
    }
}

TEST(HeldDevices, RefillingReleasesFirstSoNoChipIsHeldTwice) {
    VirtualHidController hidCtl;
    const std::uint16_t vendor = tavrixVendorId();
    auto keyboard = hidCtl.plug({0x046D, 0x0100, 8});
    auto a = hidCtl.plug({vendor, 0x0100, 8});
    auto b = hidCtl.plug({vendor, 0x0101, 8});
    HeldDevices held(hidCtl);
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

} // namespace
} // namespace tavrix
