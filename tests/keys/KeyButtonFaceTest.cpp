#include "KeyButtonCodes.h"
#include "keys/KeyButton.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

namespace tavrix {
namespace {

using test::codes;

const QColor maroon(128, 0, 0);

// Keys 0x04, 0x05, 0x06 ... (A, B, C ...), `count` of them.
void addLetters(KeyButton& button, int count) {
    for (int i = 0; i < count; ++i)
        button.addKeyCode(static_cast<std::uint16_t>(0x04 + i % 26));
}

TEST(KeyButton, StartsEmptyAtItsDefaults) {
    QWidget parent;
    KeyButton button(&parent);
    EXPECT_EQ(button.geometry(), QRect(0, 0, 40, 40));
    EXPECT_TRUE(button.autoNext());
    EXPECT_EQ(button.chip(), Chip::Bevra);
    EXPECT_EQ(button.matrix(), Matrix::M8x8);
    EXPECT_FALSE(button.combo());
    EXPECT_TRUE(button.stable());
    EXPECT_EQ(button.macro(), 0);
    EXPECT_EQ(button.keyCount(), 0);
    EXPECT_FALSE(button.ignoreNextActivation());
    EXPECT_TRUE(button.faceCaption().isEmpty());
    EXPECT_TRUE(button.faceGlyph().isEmpty());
    EXPECT_TRUE(button.text().isEmpty());
}

// Each chip's key limit, and the fresh start with the key past it.
TEST(KeyButton, KeepsKeysUpToTheChipLimitThenStartsAgain) {
    const struct {
        Chip chip;
        int added;
        int count;
        const char* caption;
    } cases[] = {
        {Chip::Bevra, 1, 1, "A"},
        {Chip::Bevra, 2, 1, "B"},
        {Chip::Sylvo, 8, 8, "Seq\r\n8"},
        {Chip::Sylvo, 9, 1, "I"},
        {Chip::Pentra, 31, 31, "Seq\r\n31"},
        {Chip::Pentra, 32, 1, "F"},
        {Chip::Quesk, 5, 5, "E"},
        {Chip::Quesk, 32, 1, "F"},
        {Chip::Mirsk, 3, 3, "Mirsk\r\n3"},
        {Chip::Mirsk, 4, 4, "Mirsk\r\n4"},
        {Chip::Mirsk, 5, 1, "E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chip " << int(c.chip) << ", " << c.added << " keys");
        KeyButton button;
        button.setChip(c.chip);
        addLetters(button, c.added);
        EXPECT_EQ(button.keyCount(), c.count);
        EXPECT_EQ(button.faceCaption(), QString::fromLatin1(c.caption));
        // The key past the limit stands alone in slot 0.
        EXPECT_EQ(button.getKey(0).usage, c.count == 1 ? 0x04 + (c.added - 1) % 26 : 0x04);
        EXPECT_EQ(button.getKey(c.count).usage, 0);
        EXPECT_EQ(button.getKey(-1).usage, 0);
    }
}

TEST(KeyButton, ShowsTheFaceItsRulesGive) {
    const struct {
        const char* name;
        Chip chip;
        bool stable;
        int macro;
        std::vector<std::uint16_t> keys;
        const char* caption;
        const char* glyph;
        bool maroonCaption;
    } cases[] = {
        {"empty", Chip::Bevra, true, 0, {}, "", "", false},
        {"caption", Chip::Bevra, true, 0, {0x04}, "A", "", false},
        {"two-line caption", Chip::Bevra, true, 0, {0x58}, "Num-\r\nEnter", "", false},
        {"glyph", Chip::Bevra, true, 0, {0x2B}, "", "RsTab", false},
        {"release glyph", Chip::Bevra, true, 0, {0xE9}, "", "RsLShiftUp", false},
        {"mouse glyph", Chip::Bevra, true, 0, {0xFD}, "", "RsMouseL", false},
        {"press, stable", Chip::Bevra, true, 0, {0xE1}, "L-Shift", "", false},
        {"press, typing", Chip::Bevra, false, 0, {0xE1}, "", "RsLShiftDn", false},
        {"no caption", Chip::Bevra, true, 0, {0xA7}, "0xA7", "", true},
        {"HID Return", Chip::Bevra, true, 0, {0x9E}, "0x9E", "", true},
        {"raw code", Chip::Bevra, true, 0, {0x01}, "0x01", "", true},
        {"macro", Chip::Pentra, true, 3, {0x04, 0x05}, "Macro\r\n#3", "", false},
        {"macro, no keys", Chip::Pentra, true, 3, {}, "Macro\r\n#3", "", false},
        {"sequence", Chip::Pentra, true, 0, {0x04, 0x05}, "Seq\r\n2", "", false},
        {"one key", Chip::Pentra, true, 0, {0x2B}, "", "RsTab", false},
        {"Quesk shows its last key", Chip::Quesk, true, 3, {0x04, 0x05, 0x2A}, "", "RsBack", false},
        {"Sylvo sequence", Chip::Sylvo, true, 5, {0x04, 0x05, 0x06}, "Seq\r\n3", "", false},
        {"Mirsk sequence", Chip::Mirsk, true, 0, {0x04, 0x05, 0x06}, "Mirsk\r\n3", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyButton button;
        button.setChip(c.chip);
        button.setStable(c.stable);
        button.setMacro(c.macro);
        for (const auto code : c.keys)
            button.addKeyCode(code);
        EXPECT_EQ(button.faceCaption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(button.faceGlyph(), QString::fromLatin1(c.glyph));
        EXPECT_EQ(button.icon().isNull(), *c.glyph == '\0');
        EXPECT_EQ(button.faceColor() == maroon, c.maroonCaption);
        // The platform button draws the caption's lines, without mnemonics.
        EXPECT_EQ(button.text(), QString::fromLatin1(c.caption).replace("\r\n", "\n"));
    }
}

TEST(KeyButton, RefreshesTheFaceWhenStableOrMacroChanges) {
    KeyButton button;
    button.setChip(Chip::Pentra);
    button.setStable(false);
    button.addKeyCode(0xE0);
    EXPECT_EQ(button.faceGlyph(), "RsLCtrlDn");
    button.setStable(true);
    EXPECT_EQ(button.faceCaption(), "L-Ctrl");
    button.setMacro(7);
    EXPECT_EQ(button.faceCaption(), "Macro\r\n#7");
    button.clearKeys();
    EXPECT_EQ(button.faceCaption(), "Macro\r\n#7"); // clearKeys keeps Macro
    EXPECT_EQ(button.macro(), 7);
    button.setMacro(0);
    EXPECT_EQ(button.faceCaption(), "");
    EXPECT_TRUE(button.stable());
}

TEST(KeyButton, AssignCopiesKeysAndPropertiesButNotTheMatrix) {
    KeyButton source;
    source.setChip(Chip::Pentra);
    source.setMatrix(Matrix::M20x12);
    source.setCombo(true);
    source.setAutoNext(false);
    source.setStable(false);
    source.setMacro(5);
    addLetters(source, 31);

    KeyButton target; // a Bevra button would keep one key
    target.setMatrix(Matrix::M16x8);
    target.assign(&source);
    EXPECT_EQ(target.chip(), Chip::Pentra);
    EXPECT_EQ(target.matrix(), Matrix::M16x8);
    EXPECT_TRUE(target.combo());
    EXPECT_FALSE(target.autoNext());
    EXPECT_FALSE(target.stable());
    EXPECT_EQ(target.macro(), 5);
    EXPECT_EQ(codes(target), codes(source));
    EXPECT_EQ(target.keyCount(), 31);
    EXPECT_EQ(target.faceCaption(), "Macro\r\n#5");

    // Anything but a key button, and the button itself, change nothing.
    QLabel label;
    target.assign(&label);
    target.assign(&target);
    target.assign(nullptr);
    EXPECT_EQ(codes(target), codes(source));
}

// A button shows what a position holds, a code the vocabulary lacks too.
TEST(KeyButton, ShowsWhatAPositionHolds) {
    KeyButton button;
    button.setChip(Chip::Pentra);
    button.showKeys({{0x28, 0xF5}, 2, false});
    EXPECT_EQ(button.getKey(0).caption, "Return");
    EXPECT_EQ(button.getKey(1).caption, "");
    EXPECT_EQ(button.keyCode(1), 0xF5);
    EXPECT_EQ(button.keyCode(2), 0);
    EXPECT_EQ(button.macro(), 2);
    EXPECT_FALSE(button.stable());
    EXPECT_EQ(button.faceCaption(), QStringLiteral("Macro\r\n#2"));
    button.showKeys({});
    EXPECT_EQ(button.keyCount(), 0);
    EXPECT_EQ(button.macro(), 0);
    EXPECT_EQ(button.getKey(0).usage, 0);
}

} // namespace
} // namespace tavrix
