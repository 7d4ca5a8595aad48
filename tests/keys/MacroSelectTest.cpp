/*
 * Checks TMacroSelectDialog and the function that formats its lines. MacroListLine() is compared
 * directly with expected text, while RunSelect() drives the whole dialog: it fills an image, lets
 * a script work the open list, and gathers the lines, the result and the chosen number. The result
 * is 1 for OK or a double click and 2 for Cancel.
 */
#include "MacroSelect.h"
#include "ScriptedDialogs.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tavrix {
namespace {

// Key bytes start one past the slot offset, after the mode byte, and the last one lies at offset
// 31.
void PutMacro(TImage& image, int number, std::initializer_list<std::uint8_t> keys) {
    int i = MacroSlotOffset(number) + 1;
    for (std::uint8_t key : keys)
        image[i++] = key;
}

TEST(MacroSelect, ListLines) {
    TImage image{};
    // The zero in the middle leaves no gap in the line, and the 0x05 after it is still listed.
    PutMacro(image, 1, {0x04, 0x00, 0x05});
    PutMacro(image, 2, {0x00});
    PutMacro(image, 3, {0x04});
    // The first two codes are listed as hex numbers, the other two by their captions. The line
    // break inside the Enter caption is kept at this level.
    PutMacro(image, 12, {0xA7, 0xB0, 0xE1, 0x58});
    image[MacroSlotOffset(4)] = 1; // a mode byte alone is no key
    PutMacro(image, 31, {0x00, 0x00});
    image[MacroSlotOffset(31) + 31] = 0x1E; // the last key byte of the slot
    struct TCase {
        int Number;
        bool InUse;
        const char* Line;
    };
    const TCase cases[] = {
        {1, true, " 1:  A B "},
        {2, true, " 2:  (empty)"},
        {3, false, " 3:  (unused)"},
        {4, true, " 4:  (empty)"},
        {12, true, "12:  0xA7 0xB0 L-Shift Num-\r\nEnter "},
        {31, true, "31:  1 "},
        {48, false, "48:  (unused)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Number);
        EXPECT_EQ(MacroListLine(image, c.Number, c.InUse), c.Line);
    }
}

// Runs Execute with a script that works the list and closes the dialog.
struct TRun {
    int Result;
    // Stays 0 unless the dialog was accepted with a row selected.
    int Selected;
    std::vector<QString> Lines;
};

TRun RunSelect(int count, const std::array<bool, MaxMacros>& inUse,
               const std::function<int(TMacroSelectDialog&)>& script) {
    // Unused macros hold a key as well, which shows that their lines follow the flag and not the
    // bytes.
    TImage image{};
    for (int n = 1; n <= MaxMacros; ++n)
        PutMacro(image, n, {0x04});
    // Replaces the A written by the loop. The caption's line break must be gone from the list
    // item, which reads Num-Enter.
    PutMacro(image, 1, {0x58, 0x04}); // keypad Enter: a two-line caption
    Ui::TScriptedDialogs dialogs;
    TRun run{};
    dialogs.Handlers.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TMacroSelectDialog&>(d);
        auto* list = dialog.findChild<QListWidget*>("ListBox1");
        for (int i = 0; i < list->count(); ++i)
            run.Lines.push_back(list->item(i)->text());
        EXPECT_TRUE(list->selectedItems().isEmpty());
        return script(dialog);
    });
    TMacroSelectDialog dialog(nullptr);
    run.Result = dialog.Execute(image, count, inUse);
    run.Selected = dialog.SelectedMacro();
    // at() throws if no dialog was shown, so a missing dialog fails the test instead of reading
    // out of range.
    EXPECT_EQ(dialogs.Shown.at(0).Title, "Select Macro...");
    return run;
}

TEST(MacroSelect, ExecuteListsCountMacrosAndAnswersTheChoice) {
    std::array<bool, MaxMacros> inUse{};
    // An index is the macro number less one, so these are macros 1, 47 and 48.
    inUse[0] = inUse[46] = inUse[47] = true;
    auto list = [](TMacroSelectDialog& d) { return d.findChild<QListWidget*>("ListBox1"); };
    auto button = [](TMacroSelectDialog& d, const char* name) {
        d.findChild<QPushButton*>(name)->click();
        return d.result();
    };

    // With 47 macros (Quesk), macro 48 is neither listed nor read.
    TRun quesk = RunSelect(47, inUse, [&](TMacroSelectDialog& d) {
        // The last row of a 47-macro list, row 46, must answer 47.
        list(d)->setCurrentRow(46);
        return button(d, "OK");
    });
    ASSERT_EQ(quesk.Lines.size(), 47u);
    EXPECT_EQ(quesk.Lines[0], " 1:  Num-Enter A "); // one line, nothing cut off
    EXPECT_EQ(quesk.Lines[1], " 2:  (unused)");
    EXPECT_EQ(quesk.Lines[46], "47:  A ");
    EXPECT_EQ(quesk.Result, 1);
    EXPECT_EQ(quesk.Selected, 47);

    // Accepting with nothing selected gives result 1 but macro 0, so the two values have to be
    // read together.
    TRun none = RunSelect(48, inUse, [&](TMacroSelectDialog& d) { return button(d, "OK"); });
    EXPECT_EQ(none.Lines.size(), 48u);
    EXPECT_EQ(none.Result, 1);
    EXPECT_EQ(none.Selected, 0);

    TRun cancelled = RunSelect(48, inUse, [&](TMacroSelectDialog& d) {
        // A row is selected before Cancel, to show that the selection is dropped and 0 answered.
        list(d)->setCurrentRow(3);
        return button(d, "Cancel");
    });
    EXPECT_EQ(cancelled.Result, 2);
    EXPECT_EQ(cancelled.Selected, 0);

    TRun doubleClicked = RunSelect(48, inUse, [&](TMacroSelectDialog& d) {
        // The handler is called directly, so the current row alone decides the answer: row 9 gives
        // macro 10.
        list(d)->setCurrentRow(9);
        d.ListBox1DblClick();
        return d.result();
    });
    EXPECT_EQ(doubleClicked.Result, 1);
    EXPECT_EQ(doubleClicked.Selected, 10);
}

TEST(MacroSelect, ListGrowsWithTheWindow) {
    TMacroSelectDialog dialog(nullptr);
    dialog.resize(600, 400);
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>("ListBox1");
    auto* ok = dialog.findChild<QPushButton*>("OK");
    // The list takes the full width and leaves 41 pixels below it. OK spans 366 to 390, inside
    // that strip, which starts at 359.
    EXPECT_EQ(list->geometry(), QRect(0, 0, 600, 359));
    EXPECT_EQ(ok->geometry(), QRect(104, 366, 75, 25));
    EXPECT_EQ(dialog.minimumSize(), QSize(200, 100));
}

} // namespace
} // namespace tavrix
