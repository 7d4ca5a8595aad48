#include "KeyButtonCodes.h"
#include "TavrixButton.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

namespace tavrix {
namespace {

using test::Codes;

const QColor Maroon(128, 0, 0);

// Keys 0x04, 0x05, 0x06 ... (A, B, C ...), `count` of them.
void AddLetters(TTavrixButton& button, int count) {
    for (int i = 0; i < count; ++i)
        button.AddKeyCode(static_cast<std::uint16_t>(0x04 + i % 26));
}

TEST(TTavrixButton, StartsEmptyAtItsDefaults) {
    QWidget parent;
    TTavrixButton button(&parent);
    EXPECT_EQ(button.geometry(), QRect(0, 0, 40, 40));
    EXPECT_TRUE(button.AutoNext());
    EXPECT_EQ(button.Chip(), txcBevra);
    EXPECT_EQ(button.Matrix(), txm8x8);
    EXPECT_FALSE(button.Combo());
    EXPECT_TRUE(button.Stable());
    EXPECT_EQ(button.Macro(), 0);
    EXPECT_EQ(button.KeyCount(), 0);
    EXPECT_FALSE(button.IgnoreNextClick());
    EXPECT_TRUE(button.FaceCaption().isEmpty());
    EXPECT_TRUE(button.FaceGlyph().isEmpty());
    EXPECT_TRUE(button.text().isEmpty());
}

// Each chip's key limit, and the fresh start with the key past it.
TEST(TTavrixButton, KeepsKeysUpToTheChipLimitThenStartsAgain) {
    const struct {
        TTavrixChip Chip;
        int Added;
        int Count;
        const char* Caption;
    } cases[] = {
        {txcBevra, 1, 1, "A"},
        {txcBevra, 2, 1, "B"},
        {txcSylvo, 8, 8, "Seq\r\n8"},
        {txcSylvo, 9, 1, "I"},
        {txcPentra, 31, 31, "Seq\r\n31"},
        {txcPentra, 32, 1, "F"},
        {txcQuesk, 5, 5, "E"},
        {txcQuesk, 32, 1, "F"},
        {txcMirsk, 3, 3, "Mirsk\r\n3"},
        {txcMirsk, 4, 4, "Mirsk\r\n4"},
        {txcMirsk, 5, 1, "E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chip " << int(c.Chip) << ", " << c.Added << " keys");
        TTavrixButton button;
        button.SetChip(c.Chip);
        AddLetters(button, c.Added);
        EXPECT_EQ(button.KeyCount(), c.Count);
        EXPECT_EQ(button.FaceCaption(), QString::fromLatin1(c.Caption));
        // The key past the limit stands alone in slot 0.
        EXPECT_EQ(button.GetKey(0).Usage, c.Count == 1 ? 0x04 + (c.Added - 1) % 26 : 0x04);
        EXPECT_EQ(button.GetKey(c.Count).Usage, 0);
        EXPECT_EQ(button.GetKey(-1).Usage, 0);
    }
}

TEST(TTavrixButton, ShowsTheFaceItsRulesGive) {
    const struct {
        const char* Name;
        TTavrixChip Chip;
        bool Stable;
        int Macro;
        std::vector<std::uint16_t> Keys;
        const char* Caption;
        const char* Glyph;
        bool MaroonCaption;
    } cases[] = {
        {"empty", txcBevra, true, 0, {}, "", "", false},
        {"caption", txcBevra, true, 0, {0x04}, "A", "", false},
        {"two-line caption", txcBevra, true, 0, {0x58}, "Num-\r\nEnter", "", false},
        {"glyph", txcBevra, true, 0, {0x2B}, "", "RsTab", false},
        {"release glyph", txcBevra, true, 0, {0xE9}, "", "RsLShiftUp", false},
        {"mouse glyph", txcBevra, true, 0, {0xFD}, "", "RsMouseL", false},
        {"press, stable", txcBevra, true, 0, {0xE1}, "L-Shift", "", false},
        {"press, typing", txcBevra, false, 0, {0xE1}, "", "RsLShiftDn", false},
        {"no caption", txcBevra, true, 0, {0xA7}, "0xA7", "", true},
        {"HID Return", txcBevra, true, 0, {0x9E}, "0x9E", "", true},
        {"raw code", txcBevra, true, 0, {0x01}, "0x01", "", true},
        {"macro", txcPentra, true, 3, {0x04, 0x05}, "Macro\r\n#3", "", false},
        {"macro, no keys", txcPentra, true, 3, {}, "Macro\r\n#3", "", false},
        {"sequence", txcPentra, true, 0, {0x04, 0x05}, "Seq\r\n2", "", false},
        {"one key", txcPentra, true, 0, {0x2B}, "", "RsTab", false},
        {"Quesk shows its last key", txcQuesk, true, 3, {0x04, 0x05, 0x2A}, "", "RsBack", false},
        {"Sylvo sequence", txcSylvo, true, 5, {0x04, 0x05, 0x06}, "Seq\r\n3", "", false},
        {"Mirsk sequence", txcMirsk, true, 0, {0x04, 0x05, 0x06}, "Mirsk\r\n3", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTavrixButton button;
        button.SetChip(c.Chip);
        button.SetStable(c.Stable);
        button.SetMacro(c.Macro);
        for (const auto code : c.Keys)
            button.AddKeyCode(code);
        EXPECT_EQ(button.FaceCaption(), QString::fromLatin1(c.Caption));
        EXPECT_EQ(button.FaceGlyph(), QString::fromLatin1(c.Glyph));
        EXPECT_EQ(button.icon().isNull(), *c.Glyph == '\0');
        EXPECT_EQ(button.FaceColor() == Maroon, c.MaroonCaption);
        // The platform button draws the caption's lines, without mnemonics.
        EXPECT_EQ(button.text(), QString::fromLatin1(c.Caption).replace("\r\n", "\n"));
    }
}

TEST(TTavrixButton, RefreshesTheFaceWhenStableOrMacroChanges) {
    TTavrixButton button;
    button.SetChip(txcPentra);
    button.SetStable(false);
    button.AddKeyCode(0xE0);
    EXPECT_EQ(button.FaceGlyph(), "RsLCtrlDn");
    button.SetStable(true);
    EXPECT_EQ(button.FaceCaption(), "L-Ctrl");
    button.SetMacro(7);
    EXPECT_EQ(button.FaceCaption(), "Macro\r\n#7");
    button.ClearKeys();
    EXPECT_EQ(button.FaceCaption(), "Macro\r\n#7"); // ClearKeys keeps Macro
    EXPECT_EQ(button.Macro(), 7);
    button.SetMacro(0);
    EXPECT_EQ(button.FaceCaption(), "");
    EXPECT_TRUE(button.Stable());
}

TEST(TTavrixButton, AssignCopiesKeysAndPropertiesButNotTheMatrix) {
    TTavrixButton source;
    source.SetChip(txcPentra);
    source.SetMatrix(txm20x12);
    source.SetCombo(true);
    source.SetAutoNext(false);
    source.SetStable(false);
    source.SetMacro(5);
    AddLetters(source, 31);

    TTavrixButton target; // a Bevra button would keep one key
    target.SetMatrix(txm16x8);
    target.Assign(&source);
    EXPECT_EQ(target.Chip(), txcPentra);
    EXPECT_EQ(target.Matrix(), txm16x8);
    EXPECT_TRUE(target.Combo());
    EXPECT_FALSE(target.AutoNext());
    EXPECT_FALSE(target.Stable());
    EXPECT_EQ(target.Macro(), 5);
    EXPECT_EQ(Codes(target), Codes(source));
    EXPECT_EQ(target.KeyCount(), 31);
    EXPECT_EQ(target.FaceCaption(), "Macro\r\n#5");

    // Anything but a key button, and the button itself, change nothing.
    QLabel label;
    target.Assign(&label);
    target.Assign(&target);
    target.Assign(nullptr);
    EXPECT_EQ(Codes(target), Codes(source));
}

// The grid's transfers fill and read the button as a plain key slot.
TEST(TTavrixButton, WorksAsAKeySlot) {
    TTavrixButton button;
    button.SetChip(txcSylvo);
    TKeySlot& slot = button;
    slot.AddKeyCode(0x28);
    slot.AddKeyCode(0xF5);
    EXPECT_EQ(button.GetKey(0).Caption, "Return");
    EXPECT_EQ(button.GetKey(1).Caption, "");
    EXPECT_EQ(slot.KeyCode(1), 0xF5);
    EXPECT_EQ(slot.KeyCode(2), 0);
    slot.SetMacro(2);
    slot.SetStable(false);
    EXPECT_EQ(button.Macro(), 2);
    EXPECT_FALSE(button.Stable());
    slot.ClearKeys();
    EXPECT_EQ(slot.KeyCount(), 0);
    EXPECT_EQ(button.GetKey(0).Usage, 0);
}

} // namespace
} // namespace tavrix
