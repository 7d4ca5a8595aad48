#include "vocabulary/EvdevCodes.h"
#include "vocabulary/KeyVocabulary.h"

#include <gtest/gtest.h>

#include <set>

namespace tavrix {
namespace {

// Every key the vocabulary ties to a scan code can be pressed on a Linux
// keyboard, and no two evdev codes claim the same scan code.
TEST(ScanCodeFromEvdev, ReachesEveryPcKeyOfTheVocabulary) {
    std::set<std::uint16_t> reachable;
    for (std::uint32_t evdev = 0; evdev < 0x300; ++evdev) {
        const std::uint16_t code = scanCodeFromEvdev(evdev);
        if (code == 0)
            continue;
        EXPECT_TRUE(reachable.insert(code).second) << "scan code 0x" << std::hex << code;
    }
    for (const auto& entry : keyVocabulary()) {
        if (entry.scanCode != 0) {
            EXPECT_TRUE(reachable.count(entry.scanCode)) << entry.caption;
        }
    }
}

TEST(ScanCodeFromEvdev, MapsTheKeysThatDifferFromSetOne) {
    const struct {
        std::uint32_t evdev;
        std::uint16_t scanCode;
    } cases[] = {
        {1, 0x01},    {30, 0x1E},   {55, 0x37},  {69, 0x145},  {70, 0x46},   {86, 0x56},
        {88, 0x58},   {96, 0x11C},  {97, 0x11D}, {98, 0x135},  {99, 0x54},   {100, 0x138},
        {103, 0x148}, {111, 0x153}, {119, 0x45}, {125, 0x15B}, {127, 0x15D}, {93, 0x70},
        {0, 0},       {89, 0},      {113, 0},    {240, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "evdev " << c.evdev);
        EXPECT_EQ(scanCodeFromEvdev(c.evdev), c.scanCode);
    }
}

// Both directions come from one table: every PC key of the vocabulary finds
// the evdev key that sends it, and that key sends it back.
TEST(EvdevFromScanCode, GoesBackToTheKeyThatSendsTheCode) {
    for (const auto& entry : keyVocabulary()) {
        if (entry.scanCode == 0)
            continue;
        SCOPED_TRACE(entry.caption);
        const std::uint32_t evdev = evdevFromScanCode(entry.scanCode);
        ASSERT_NE(evdev, 0u);
        EXPECT_EQ(scanCodeFromEvdev(evdev), entry.scanCode);
    }
    // 0x45 is Pause's (evdev 119), not NumLock's evdev 69; 0x54 is sysRq's 99.
    EXPECT_EQ(evdevFromScanCode(0x45), 119u);
    EXPECT_EQ(evdevFromScanCode(0x54), 99u);
    EXPECT_EQ(evdevFromScanCode(0x2C), 44u);
    EXPECT_EQ(evdevFromScanCode(0), 0u);
    EXPECT_EQ(evdevFromScanCode(0x59), 0u);
}

} // namespace
} // namespace tavrix
