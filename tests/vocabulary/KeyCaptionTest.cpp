/*
 * Checks how a key's caption becomes one line of text, first from a raw two-line caption, then
 * from a usage code.
 */
#include "vocabulary/KeyCaption.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

TEST(KeyCaption, TwoLinesJoinWithOneHyphen) {
    const std::pair<const char*, const char*> cases[] = {
        {"Num-\r\nEnter", "Num-Enter"}, // the vocabulary's hyphen is not doubled
        {"Num\r\nEnter", "Num-Enter"},
        {"Seq\r\n8", "Seq-8"},
        {"Num 7", "Num 7"},
        {"\r\nEnter", "Enter"},
        {"", ""},
    };
    for (const auto& [caption, line] : cases) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(oneLineCaption(caption), line);
    }
}

// Hex is padded to two digits at least, not four, so 0x0128 gives 0x128.
TEST(KeyCaption, ACodeWithoutACaptionIsWrittenInHex) {
    EXPECT_EQ(keyCaptionText(0x58), "Num-Enter");
    EXPECT_EQ(keyCaptionText(0x04), "A");
    EXPECT_EQ(keyCaptionText(0xA7), "0xA7");
    EXPECT_EQ(keyCaptionText(0x0128), "0x128");
}

} // namespace
} // namespace tavrix
