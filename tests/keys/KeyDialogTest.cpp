/*
 * Drives TKeyDialog the way a user would, with clicks on its on-screen keys and picks from its two
 * lists, and reads back the one code that these three choosers share. The helpers find keys by
 * their Tag property and controls by object name, so both are part of what the tests rely on. Most
 * checks work on a dialog built on the spot, a fresh one wherever an earlier choice could leak
 * into the next case. The last test goes through ExecuteKeyDialog instead, where a scripted
 * handler works the dialog and the returned entry is compared.
 */
#include "ScriptedDialogs.h"
#include "SelKeyDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace tavrix {
namespace {

// The Tag property is what marks a tool button as a key. findChildren searches the whole tree, so
// a tool button without a Tag is passed over here.
std::vector<QToolButton*> OnScreenKeys(const TKeyDialog& dialog) {
    std::vector<QToolButton*> keys;
    for (QToolButton* key : dialog.findChildren<QToolButton*>())
        if (key->property("Tag").isValid())
            keys.push_back(key);
    return keys;
}

// Reads the buttons themselves, not SelectedCode, so a key left down after the choice has moved
// elsewhere shows up as an extra code.
std::vector<std::uint16_t> DownCodes(const TKeyDialog& dialog) {
    std::vector<std::uint16_t> codes;
    for (QToolButton* key : OnScreenKeys(dialog))
        if (key->isChecked())
            codes.push_back(static_cast<std::uint16_t>(key->property("Tag").toUInt()));
    return codes;
}

// The 121 keys are the 116 numbered SpeedButtons plus FN1, FN2 and the three mouse keys. KeyButton
// looks a key up by its code, so a code used twice would make that lookup ambiguous.
TEST(KeyDialog, KeysAreDistinctAndDoNotOverlap) {
    TKeyDialog dialog(nullptr);
    const std::vector<QToolButton*> keys = OnScreenKeys(dialog);
    ASSERT_EQ(keys.size(), 121u);
    std::set<unsigned> codes;
    // Geometry is relative to the parent widget, so this fixed client area has its origin at 0,0
    // and not at the dialog's place on the screen.
    const QRect client(0, 0, 740, 366);
    for (QToolButton* key : keys) {
        SCOPED_TRACE(key->objectName().toStdString());
        EXPECT_TRUE(codes.insert(key->property("Tag").toUInt()).second) << "code used twice";
        EXPECT_TRUE(client.contains(key->geometry()));
        EXPECT_EQ(key->focusPolicy(), Qt::NoFocus);
        for (QToolButton* other : keys) {
            if (other != key) {
                EXPECT_FALSE(key->geometry().intersects(other->geometry()))
                    << "overlaps " << other->objectName().toStdString();
            }
        }
    }
    // Walks the names from SpeedButton1 to SpeedButton116, so a gap in the numbering fails even
    // when the total is right.
    for (int i = 1; i <= 116; ++i)
        EXPECT_NE(dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(i)), nullptr);
    // A face that names a key must stand for that key's code.
    const std::pair<const char*, std::uint16_t> faces[] = {
        {"F13", 0x68}, {"Esc", 0x29},  {"PrtScr", 0x46}, {"`", 0x35},     {"Num", 0x53},
        {"Q", 0x14},   {"Caps", 0x39}, {"Menu", 0x65},   {"Alt Gr", 0xE6}};
    for (const auto& [face, code] : faces) {
        SCOPED_TRACE(face);
        ASSERT_NE(dialog.KeyButton(code), nullptr);
        EXPECT_EQ(dialog.KeyButton(code)->text(), QString::fromLatin1(face));
    }
}

// Each step is a click on an on-screen key (by code), or a pick from one of
// the lists (by item text).
struct TStep {
    enum { Key, Special, VerySpecial } Kind;
    std::uint16_t Code = 0;
    const char* Item = nullptr;
};

// Selected 0 stands for no choice, and an index of -1 for a list with nothing picked. Down holds
// at most one code in these cases, so the order in which the keys are found does not matter.
struct TChooserCase {
    const char* Name;
    std::vector<TStep> Steps;
    std::uint16_t Selected;
    std::vector<std::uint16_t> Down;
    int SpecialIndex;
    int VerySpecialIndex;
};

// Returns void because ASSERT_GE needs that. A failed assertion leaves only this helper, and the
// calling test goes on with its next step.
void Apply(TKeyDialog& dialog, const TStep& step) {
    if (step.Kind == TStep::Key) {
        dialog.KeyButton(step.Code)->click();
        return;
    }
    const char* name = step.Kind == TStep::Special ? "SpecialKeys" : "VerySpecialKeys";
    auto* list = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    // findText answers -1 for a text the list lacks, which would clear the list; the assertion
    // below turns a misspelt item into a failure. Setting the index from code does not send the
    // activated signal of a user's pick, so the matching select method is called by hand.
    list->setCurrentIndex(list->findText(QString::fromLatin1(step.Item)));
    ASSERT_GE(list->currentIndex(), 0) << step.Item;
    if (step.Kind == TStep::Special)
        dialog.SpecialKeysSelect();
    else
        dialog.VerySpecialKeysSelect();
}

// Whichever chooser was used last holds the choice and the other two must look untouched. With
// mute then ea, the first list goes to index 15 and back to -1, the second ends at 13 and the code
// moves from 0x7F to 0xEA.
TEST(KeyDialog, TheThreeChoosersExcludeEachOther) {
    const TStep a{TStep::Key, 0x04}, b{TStep::Key, 0x05};
    const TStep mute{TStep::Special, 0, "Mute"}, ea{TStep::VerySpecial, 0, "$EA"};
    const TChooserCase cases[] = {
        {"key", {a}, 0x04, {0x04}, -1, -1},
        {"key twice releases it", {a, a}, 0, {}, -1, -1},
        {"second key releases the first", {a, b}, 0x05, {0x05}, -1, -1},
        {"list releases the key", {a, mute}, 0x7F, {}, 15, -1},
        {"other list clears the first", {mute, ea}, 0xEA, {}, -1, 13},
        {"key clears both lists", {mute, b}, 0x05, {0x05}, -1, -1},
        {"released key, then list", {a, a, ea}, 0xEA, {}, -1, 13},
    };
    for (const TChooserCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKeyDialog dialog(nullptr);
        EXPECT_EQ(dialog.SelectedCode(), 0);
        for (const TStep& step : c.Steps)
            Apply(dialog, step);
        EXPECT_EQ(dialog.SelectedCode(), c.Selected);
        EXPECT_EQ(DownCodes(dialog), c.Down);
        EXPECT_EQ(dialog.findChild<QComboBox*>("SpecialKeys")->currentIndex(), c.SpecialIndex);
        EXPECT_EQ(dialog.findChild<QComboBox*>("VerySpecialKeys")->currentIndex(),
                  c.VerySpecialIndex);
    }
}

TEST(KeyDialog, ListsGiveTheirCodes) {
    TKeyDialog dialog(nullptr);
    auto* special = dialog.findChild<QComboBox*>("SpecialKeys");
    auto* verySpecial = dialog.findChild<QComboBox*>("VerySpecialKeys");
    ASSERT_EQ(special->count(), 53);
    ASSERT_EQ(verySpecial->count(), 30);
    // A sample of items, picked one after another in the same dialog: each new pick has to replace
    // the code of the one before.
    const std::pair<const char*, std::uint16_t> items[] = {
        {"Hash 2 (non US keyboard ~ left of Enter key)", 0x32},
        {"LockScroll", 0x84},
        {"Inatl1", 0x87},
        {"Sep", 0x9F},
        {"Num =2", 0x67}};
    for (const auto& [text, code] : items) {
        SCOPED_TRACE(text);
        special->setCurrentIndex(special->findText(QString::fromLatin1(text)));
        dialog.SpecialKeysSelect();
        EXPECT_EQ(dialog.SelectedCode(), code);
    }
    const std::pair<const char*, std::uint16_t> raw[] = {
        {"$A5", 0xA5}, {"$AF", 0xAF}, {"$E8", 0xE8}, {"$F0", 0xF0}, {"$FA", 0xFA}};
    for (const auto& [text, code] : raw) {
        SCOPED_TRACE(text);
        verySpecial->setCurrentIndex(verySpecial->findText(QString::fromLatin1(text)));
        dialog.VerySpecialKeysSelect();
        EXPECT_EQ(dialog.SelectedCode(), code);
    }
}

TEST(KeyDialog, ExtraKeysFollowTheTableType) {
    struct TCase {
        TTavrixChip Chip;
        TTavrixMatrix Matrix;
        bool Combo;
        bool FN1, FN2;
    };
    // The mouse keys depend on Combo alone, while FN1 and FN2 are set apart from each other: the
    // Bevra 16x8 row has only FN1. The Pentra rows go from neither at 8x8 to both at 16x8.
    const TCase cases[] = {
        {txcPentra, txm8x8, false, false, false}, {txcBevra, txm16x8, false, true, false},
        {txcPentra, txm16x8, true, true, true},   {txcMirsk, txm8x8, false, true, true},
        {txcSylvo, txm20x12, true, false, false}, {txcQuesk, txm20x12, false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Chip) << "/" << int(c.Matrix) << "/" << c.Combo);
        TKeyDialog dialog(nullptr);
        for (const char* name : {"FN1", "FN2", "Mouse1", "Mouse2", "Mouse3"})
            EXPECT_FALSE(dialog.findChild<QToolButton*>(name)->isEnabled()) << "before " << name;
        dialog.EnableExtraKeys(c.Combo, c.Chip, c.Matrix);
        EXPECT_EQ(dialog.findChild<QToolButton*>("FN1")->isEnabled(), c.FN1);
        EXPECT_EQ(dialog.findChild<QToolButton*>("FN2")->isEnabled(), c.FN2);
        for (const char* name : {"Mouse1", "Mouse2", "Mouse3"})
            EXPECT_EQ(dialog.findChild<QToolButton*>(name)->isEnabled(), c.Combo) << name;
    }
    // A disabled key cannot be chosen.
    TKeyDialog dialog(nullptr);
    // This dialog never had EnableExtraKeys called, so FN1 is still disabled. A click on a
    // disabled button does nothing, and the code stays 0.
    dialog.findChild<QToolButton*>("FN1")->click();
    EXPECT_EQ(dialog.SelectedCode(), 0);
}

// What ExecuteKeyDialog answers after a script has worked the dialog.
struct TExecuteCase {
    const char* Name;
    std::function<void(TKeyDialog&)> Script;
    // PressOK is the button the script ends with and OK the answer expected. They differ when OK
    // is pressed with nothing chosen.
    bool PressOK;
    bool OK;
    TKeyEntry Entry;
};

TEST(KeyDialog, ExecuteAnswersTheChosenEntry) {
    // Both helpers return a script to run later on the dialog, and capture their arguments by
    // value because that happens after the call has returned.
    auto pick = [](const char* list, const char* item) {
        return [=](TKeyDialog& d) {
            auto* box = d.findChild<QComboBox*>(QString::fromLatin1(list));
            box->setCurrentIndex(box->findText(QString::fromLatin1(item)));
            if (QString::fromLatin1(list) == "SpecialKeys")
                d.SpecialKeysSelect();
            else
                d.VerySpecialKeysSelect();
        };
    };
    auto click = [](std::uint16_t code) {
        return [=](TKeyDialog& d) { d.KeyButton(code)->click(); };
    };
    const TExecuteCase cases[] = {
        {"OK with nothing chosen is Cancel", [](TKeyDialog&) {}, true, false, {}},
        {"key released again",
         [&](TKeyDialog& d) {
             // The second click lets the key up again, so OK finds code 0 and the answer is the
             // same as for Cancel.
             click(0x04)(d);
             click(0x04)(d);
         },
         true,
         false,
         {}},
        {"Cancel after a choice", click(0x04), false, false, {}},
        {"key", click(0x04), true, true, {0x1E, 0x04, "A"}},
        {"key then list",
         [&](TKeyDialog& d) {
             click(0x04)(d);
             pick("SpecialKeys", "Mute")(d);
         },
         true,
         true,
         {0, 0x7F, "Mute"}},
        {"code without entry",
         pick("SpecialKeys", "Return (this is neither Enter nor Num-Enter)"),
         true,
         true,
         {0, 0x9E, ""}},
        {"release code", pick("VerySpecialKeys", "$EA"), true, true, {0, 0xEA, "L-Alt Up"}},
        {"mouse key of a Combo table", click(0xFB), true, true, {0, 0xFB, "M-Mouse"}},
    };
    for (const TExecuteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Ui::TScriptedDialogs dialogs;
        // The cast is to a reference, so a dialog of another class throws instead of being worked
        // as a null pointer.
        dialogs.Handlers.push_back([&](QDialog& d) {
            auto& dialog = dynamic_cast<TKeyDialog&>(d);
            c.Script(dialog);
            if (c.PressOK)
                dialog.findChild<QPushButton*>("OK")->click();
            else
                dialog.findChild<QPushButton*>("Cancel")->click();
            return dialog.result();
        });
        // Starts with old values so that the Cancel cases prove something: the entry must come
        // back empty, not merely be left alone.
        TKeyEntry entry{1, 2, "stale"};
        // The table is a Combo one, which enables the mouse keys; without that the click on 0xFB
        // in the last case would choose nothing.
        const bool ok = ExecuteKeyDialog(nullptr, true, txcBevra, txm8x8, entry);
        EXPECT_EQ(ok, c.OK);
        EXPECT_EQ(entry.ScanCode, c.Entry.ScanCode);
        EXPECT_EQ(entry.Usage, c.Entry.Usage);
        EXPECT_EQ(entry.Caption, c.Entry.Caption);
        ASSERT_EQ(dialogs.Shown.size(), 1u);
        EXPECT_EQ(dialogs.Shown[0].Title, "Enter any key...");
    }
}

} // namespace
} // namespace tavrix
