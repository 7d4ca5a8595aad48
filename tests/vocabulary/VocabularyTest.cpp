#include "vocabulary/KeyVocabulary.h"

#include <gtest/gtest.h>

#include <set>

namespace tavrix {
namespace {

struct UsageCase {
    std::uint16_t usage;
    bool found;
    std::uint16_t scanCode;
    const char* caption;
};

TEST(FindKeyByUsage, TakesTheFirstMatchOrCarriesTheAskedUsage) {
    const UsageCase cases[] = {
        {0x28, true, 0x1C, "Return"},         // never the later "Enter"
        {0x64, true, 0x56, "\\ 2"},           // the PC key, not the HID-only "\\2"
        {0x31, true, 0x2B, "\\"},             //
        {0x58, true, 0x11C, "Num-\r\nEnter"}, //
        {0x66, true, 0x000, "Power"},         // HID power, the PC power keys have no usage
        {0xFD, true, 0x000, "L-Mouse"},       //
        {0xFF, true, 0x000, "FN1"},           //
        {0x87, true, 0x000, "Intl1"},         // the international keys, not "Inatl"
        {0x8F, true, 0x000, "Intl9"},         //
        {0x00, false, 0, ""},                 //
        {0x9E, false, 0, ""},                 // the HID Return key has no caption
        {0xB0, false, 0, ""},                 // macro reference
        {0xF5, false, 0, ""},                 // raw code
        {0x0128, false, 0, ""},               // all 16 bits count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "usage 0x" << std::hex << c.usage);
        KeyEntry entry{0x77, 0x77, "stale"};
        EXPECT_EQ(findKeyByUsage(c.usage, entry), c.found);
        EXPECT_EQ(entry.usage, c.usage);
        EXPECT_EQ(entry.scanCode, c.scanCode);
        EXPECT_EQ(entry.caption, c.caption);
    }
}

struct ScanCase {
    std::uint16_t code;
    bool found;
    std::uint16_t usage;
    const char* caption;
};

TEST(FindKeyByScanCode, MatchesTheLowNineBits) {
    const ScanCase cases[] = {
        {0x045, true, 0x48, "Pause"},
        {0x145, true, 0x53, "NumLock"},
        {0x2045, true, 0x48, "Pause"}, // Alt held: context flag above bit 8
        {0xC11D, true, 0xE4, "R-Ctrl"},
        {0x054, true, 0x46, "PrtScr"},
        {0x11C, true, 0x58, "Num-\r\nEnter"},
        {0x070, true, noUsage, "Katakana"},
        {0x166, true, noUsage, "Power"},
        {0x01C, true, 0x28, "Return"},
        {0x02B, true, 0x31, "\\"},
        {0x056, true, 0x64, "\\ 2"},
        {0x059, false, 0, ""}, // no such key
        {0x1FF, false, 0, ""},
        // Scan code 0 is what entries without a PC key carry; a key event
        // that brings no scan code must not turn into one of them.
        {0x000, false, 0, ""},
        {0x200, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << c.code);
        KeyEntry entry{0x77, 0x77, "stale"};
        ASSERT_EQ(findKeyByScanCode(c.code, entry), c.found);
        if (c.found) {
            EXPECT_EQ(entry.scanCode, c.code & 0x1FF);
            EXPECT_EQ(entry.usage, c.usage);
            EXPECT_EQ(entry.caption, c.caption);
        } else {
            EXPECT_EQ(entry.caption, "stale"); // untouched when not found
        }
    }
}

TEST(FindKeyUpByScanCode, KnowsOnlyTheModifiers) {
    const ScanCase cases[] = {
        {0x02A, true, 0xE9, "L-Shift Up"},
        {0x01D, true, 0xE8, "L-Ctrl Up"},
        {0x038, true, 0xEA, "L-Alt Up"},
        {0x15B, true, 0xEB, "L-Win Up"},
        {0x036, true, 0xED, "R-Shift Up"},
        {0x11D, true, 0xEC, "R-Ctrl Up"},
        {0x138, true, 0xEE, "R-Alt Up"},
        {0xE15C, true, 0xEF, "R-Win Up"},
        {0x01E, false, 0, ""}, // the A key
        {0x000, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << c.code);
        KeyEntry entry{0x77, 0x77, "stale"};
        ASSERT_EQ(findKeyUpByScanCode(c.code, entry), c.found);
        EXPECT_EQ(entry.usage, c.found ? c.usage : 0x77);
        EXPECT_EQ(entry.caption, c.found ? c.caption : "stale");
    }
}

// The code map: exactly 0x04-0xA4 without 0x9E, 0xE0-0xEF and 0xFB-0xFF have a
// caption, and a caption found by usage is never empty.
TEST(KeyVocabulary, CaptionsCoverExactlyTheNamedCodes) {
    int captioned = 0;
    for (int code = 0; code <= 0xFF; ++code) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << code);
        const bool named = (code >= 0x04 && code <= 0xA4 && code != 0x9E) ||
                           (code >= 0xE0 && code <= 0xEF) || code >= 0xFB;
        KeyEntry entry;
        const bool found = findKeyByUsage(static_cast<std::uint16_t>(code), entry);
        EXPECT_EQ(found, named);
        if (found) {
            EXPECT_FALSE(entry.caption.empty());
            ++captioned;
        }
    }
    EXPECT_EQ(captioned, 181);
}

// The release of each modifier is its press code + 8, with the caption the
// main vocabulary gives that code, found by the modifier's scan code.
TEST(FindKeyUpByScanCode, GivesEachModifiersRelease) {
    for (std::uint16_t press = 0xE0; press <= 0xE7; ++press) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << press);
        KeyEntry key;
        ASSERT_TRUE(findKeyByUsage(press, key));
        KeyEntry up;
        ASSERT_TRUE(findKeyUpByScanCode(key.scanCode, up));
        EXPECT_EQ(up.usage, press + 8);
        EXPECT_EQ(up.scanCode, key.scanCode);
        KeyEntry byUsage;
        ASSERT_TRUE(findKeyByUsage(up.usage, byUsage));
        EXPECT_EQ(up.caption, byUsage.caption);
        EXPECT_EQ(up.caption, key.caption + " Up");
    }
}

} // namespace
} // namespace tavrix
