#include "layout/OnScreenKeyboard.h"

#include "vocabulary/KeyVocabulary.h"

#include <gtest/gtest.h>

#include <set>

namespace tavrix {
namespace {

// The program's own keyboard: every key of a US keyboard once, and the key an
// ISO keyboard has left of Z, each a code the vocabulary names, with a face
// or a glyph except the space bar.
TEST(OnScreenKeyboard, TheBuiltInKeyboardHasEveryUsKeyOnce) {
    const std::vector<OnScreenKey>& keys = usOnScreenKeyboard();
    ASSERT_EQ(keys.size(), 117u);
    std::set<std::uint16_t> codes;
    for (const OnScreenKey& key : keys) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << key.code);
        EXPECT_TRUE(codes.insert(key.code).second);
        KeyEntry entry;
        EXPECT_TRUE(findKeyByUsage(key.code, entry));
        EXPECT_EQ(key.face.isEmpty() && key.glyph.isEmpty(), key.code == 0x2C);
        EXPECT_GT(key.rect.width(), 0.5);
        for (const OnScreenKey& other : keys) {
            if (&other != &key) {
                // Keys side by side share an edge, up to the file's rounding.
                EXPECT_FALSE(key.rect.adjusted(0.01, 0.01, -0.01, -0.01).intersects(other.rect))
                    << other.face.toStdString();
            }
        }
    }
    EXPECT_TRUE(codes.count(0x64));
    EXPECT_EQ(keys.front().face, "F13");
    EXPECT_EQ(keys.front().code, 0x68);
}

TEST(OnScreenKeyboard, ReadsFaceGlyphAndCodeAndSkipsKeysWithoutACode) {
    QString error;
    const auto layout = readKeyLayout(
        R"([["Esc\n\n\n\n0x29", "\n\nRsBack\n\n0x2A", "0,1", "label only", "x\n\n\n\n0x100"]])",
        error);
    ASSERT_TRUE(layout) << error.toStdString();
    const auto keys = onScreenKeys(*layout, error);
    ASSERT_TRUE(keys);
    ASSERT_EQ(keys->size(), 2u);
    EXPECT_EQ((*keys)[0].face, "Esc");
    EXPECT_EQ((*keys)[0].code, 0x29);
    EXPECT_EQ((*keys)[1].face, "");
    EXPECT_EQ((*keys)[1].glyph, "RsBack");
    EXPECT_EQ((*keys)[1].rect, QRectF(1, 0, 1, 1));
}

TEST(OnScreenKeyboard, TwoKeysOfOneCodeAreRefused) {
    QString error;
    const auto layout = readKeyLayout(R"([["A\n\n\n\n0x04", "B\n\n\n\n0x04"]])", error);
    ASSERT_TRUE(layout);
    EXPECT_FALSE(onScreenKeys(*layout, error));
    EXPECT_EQ(error, "two keys stand for key code 0x04");
}

} // namespace
} // namespace tavrix
