/*
 * Checks which virtual devices count as chips and how a list of held chips is filled and emptied.
 * Acceptance goes by vendor ID, product ID and feature report length, with the IDs tested before a
 * device is opened. The held list takes matching devices one call at a time and must be released
 * before it is filled again.
 */
#include "DownloadDevices.h"
#include "VendorId.h"
#include "VirtualChipController.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

TEST(AcceptDevice, ChipsByVendorProductRangeAndFeatureReport) {
    const std::uint16_t vendor = TavrixVendorId();
    struct TCase {
        TVirtualChipIds Ids;
        bool Accepted;
    };
    // Product IDs 0x0100 to 0x01FF pass, both ends included; 0x1100 shows that the high digit
    // counts as well. Flipping the lowest bit of the vendor ID gives one that is sure to differ.
    const TCase cases[] = {
        {{vendor, 0x0100, 8}, true},
        {{vendor, 0x01FF, 8}, true},
        {{vendor, 0x0200, 8}, false},
        {{vendor, 0x00FF, 8}, false},
        {{vendor, 0x1100, 8}, false},
        {{vendor, 0x0100, 0}, false}, // no feature report, or could not be opened
        {{static_cast<std::uint16_t>(vendor ^ 1), 0x0100, 8}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.Ids.VendorID << ":" << c.Ids.ProductID
                                          << " feature " << c.Ids.FeatureReportByteLength);
        TVirtualHidController hidCtl;
        auto chip = hidCtl.Plug(c.Ids);
        EXPECT_EQ(AcceptDevice(*chip), c.Accepted);
        // Devices failing the ID tests are never opened to read capabilities.
        if (!HasChipIds(c.Ids.VendorID, c.Ids.ProductID)) {
            EXPECT_FALSE(chip->IsOpen());
        }
    }
}

TEST(HeldDevices, RefillingReleasesFirstSoNoChipIsHeldTwice) {
    TVirtualHidController hidCtl;
    const std::uint16_t vendor = TavrixVendorId();
    // Its product ID and report length would both pass, so the vendor ID alone keeps it out.
    auto keyboard = hidCtl.Plug({0x046D, 0x0100, 8});
    auto a = hidCtl.Plug({vendor, 0x0100, 8});
    auto b = hidCtl.Plug({vendor, 0x0101, 8});
    THeldDevices held(hidCtl);
    // The first round releases an empty list, the second one that holds both chips.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        held.ReleaseAll();
        EXPECT_FALSE(a->Acquired());
        // Each call takes one more chip, and false means that none is left, so the body is empty.
        while (held.AcquireNext()) {
        }
        ASSERT_EQ(held.Count(), 2u);
        EXPECT_EQ(held.At(0), a);
        EXPECT_EQ(held.At(1), b);
        EXPECT_EQ(held.At(2), nullptr);
    }
    EXPECT_FALSE(keyboard->Acquired());
    held.ReleaseAll();
    EXPECT_EQ(held.Count(), 0u);
    EXPECT_FALSE(b->Acquired());
}

} // namespace
} // namespace tavrix
