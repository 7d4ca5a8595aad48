#include "keys/MacroSelectDialog.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace tavrix {
namespace {

// Leaves the slot's first byte, the mode byte, alone and writes from the second on. Callers keep
// to 31 keys, since the key bytes of a slot sit at offsets 1 to 31.
void putMacro(TableImage& image, int number, std::initializer_list<std::uint8_t> keys) {
    int i = macroSlotOffset(number) + 1;
    for (std::uint8_t key : keys)
        image[i++] = key;
}

TEST(MacroSelectDialog, ListLines) {
    TableImage image{};
    // A zero between two keys is skipped and does not end the macro, so this reads as A B.
    putMacro(image, 1, {0x04, 0x00, 0x05});
    putMacro(image, 2, {0x00});
    // Holds a key but is flagged unused below: the flag must win over the content.
    putMacro(image, 3, {0x04});
    putMacro(image, 12, {0xA7, 0xB0, 0xE1, 0x58});
    image[macroSlotOffset(4)] = 1; // a mode byte alone is no key
    putMacro(image, 31, {0x00, 0x00});
    // With zeros before it, this key shows up only if the scan covers the whole slot.
    image[macroSlotOffset(31) + 31] = 0x1E; // the last key byte of the slot
    struct Case {
        int number;
        bool inUse;
        const char* line;
    };
    const Case cases[] = {
        {1, true, " 1:  A B "},
        {2, true, " 2:  (empty)"},
        {3, false, " 3:  (unused)"},
        {4, true, " 4:  (empty)"},
        {12, true, "12:  0xA7 0xB0 L-Shift Num-Enter "},
        {31, true, "31:  1 "},
        {48, false, "48:  (unused)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(macroListLine(image, c.number, c.inUse), c.line);
    }
}

// Runs execute() with a script that works the list and closes the dialog.
struct SelectionRun {
    QDialog::DialogCode result;
    // The macro number from 1, or 0 when the dialog was cancelled or no row was chosen.
    int selected;
    std::vector<QString> lines;
};

SelectionRun runSelect(int count, const std::array<bool, maxMacros>& inUse,
                       const std::function<int(MacroSelectDialog&)>& script) {
    // Every macro gets a key, so an "(unused)" line can only come from the in-use flag.
    TableImage image{};
    for (int n = 1; n <= maxMacros; ++n)
        putMacro(image, n, {0x04});
    putMacro(image, 1, {0x58, 0x04}); // keypad Enter: a two-line caption
    platform::ScriptedDialogs dialogs;
    SelectionRun run{};
    // Queued before execute(), which runs the script. The lines are copied first, so a script
    // cannot disturb them.
    dialogs.handlers.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<MacroSelectDialog&>(d);
        auto* list = dialog.findChild<QListWidget*>("macroList");
        for (int i = 0; i < list->count(); ++i)
            run.lines.push_back(list->item(i)->text());
        // No row is selected at the start; the case that presses OK without choosing depends on
        // this.
        EXPECT_TRUE(list->selectedItems().isEmpty());
        return script(dialog);
    });
    MacroSelectDialog dialog(nullptr);
    run.result = dialog.execute(image, count, inUse);
    run.selected = dialog.selectedMacro();
    EXPECT_EQ(dialogs.shown.at(0).title, "Choose a Macro");
    return run;
}

TEST(MacroSelectDialog, ExecuteListsCountMacrosAndAnswersTheChoice) {
    std::array<bool, maxMacros> inUse{};
    // Flags macros 1, 47 and 48. Macro 48 is flagged so that only the count can keep it out of the
    // 47-line list.
    inUse[0] = inUse[46] = inUse[47] = true;
    auto list = [](MacroSelectDialog& d) { return d.findChild<QListWidget*>("macroList"); };
    auto button = [](MacroSelectDialog& d, const char* name) {
        d.findChild<QPushButton*>(name)->click();
        return d.result();
    };

    // With 47 macros (Quesk), macro 48 is neither listed nor read.
    SelectionRun quesk = runSelect(47, inUse, [&](MacroSelectDialog& d) {
        list(d)->setCurrentRow(46);
        return button(d, "OK");
    });
    ASSERT_EQ(quesk.lines.size(), 47u);
    EXPECT_EQ(quesk.lines[0], " 1:  Num-Enter A "); // one line, nothing cut off
    EXPECT_EQ(quesk.lines[1], " 2:  (unused)");
    EXPECT_EQ(quesk.lines[46], "47:  A ");
    EXPECT_EQ(quesk.result, QDialog::Accepted);
    EXPECT_EQ(quesk.selected, 47);

    // OK without a selected row is still accepted, so a caller has to test the number for 0 as
    // well as the result.
    SelectionRun none = runSelect(48, inUse, [&](MacroSelectDialog& d) { return button(d, "OK"); });
    EXPECT_EQ(none.lines.size(), 48u);
    EXPECT_EQ(none.result, QDialog::Accepted);
    EXPECT_EQ(none.selected, 0);

    SelectionRun cancelled = runSelect(48, inUse, [&](MacroSelectDialog& d) {
        list(d)->setCurrentRow(3);
        return button(d, "Cancel");
    });
    EXPECT_EQ(cancelled.result, QDialog::Rejected);
    EXPECT_EQ(cancelled.selected, 0);

    SelectionRun doubleClicked = runSelect(48, inUse, [&](MacroSelectDialog& d) {
        // Row 9 is macro 10, which is not flagged in use: unused macros can be chosen too.
        list(d)->setCurrentRow(9);
        d.acceptDoubleClicked();
        return d.result();
    });
    EXPECT_EQ(doubleClicked.result, QDialog::Accepted);
    EXPECT_EQ(doubleClicked.selected, 10);
}

// The keyboard alone: the first Down chooses macro 1, the next macro 2.
TEST(MacroSelectDialog, FirstDownChoosesMacroOne) {
    std::array<bool, maxMacros> inUse{};
    for (int downs : {1, 2}) {
        SCOPED_TRACE(downs);
        SelectionRun run = runSelect(48, inUse, [&](MacroSelectDialog& d) {
            auto* list = d.findChild<QListWidget*>("macroList");
            d.show();
            QApplication::setActiveWindow(&d);
            list->setFocus();
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
            return d.result();
        });
        EXPECT_EQ(run.result, QDialog::Accepted);
        EXPECT_EQ(run.selected, downs);
    }
}

// The list grows with the window; OK and Cancel keep to the strip under it,
// at the same distance from the right edge.
TEST(MacroSelectDialog, ListGrowsWithTheWindow) {
    MacroSelectDialog dialog(nullptr);
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>("macroList");
    std::optional<int> strip, margin;
    for (const QSize size : {QSize(600, 400), QSize(250, 120)}) {
        SCOPED_TRACE(size.width());
        dialog.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(list->geometry().topLeft(), QPoint(0, 0));
        EXPECT_EQ(list->width(), size.width());
        // The strip under the list keeps its height.
        EXPECT_EQ(size.height() - list->height(), strip.value_or(size.height() - list->height()));
        strip = size.height() - list->height();
        int right = 0;
        for (const char* name : {"OK", "Cancel"}) {
            auto* button = dialog.findChild<QPushButton*>(name);
            const QRect at(button->mapTo(&dialog, QPoint()), button->size());
            EXPECT_GT(at.top(), list->geometry().bottom()) << name;
            EXPECT_LT(at.bottom(), size.height()) << name;
            right = std::max(right, at.right());
        }
        EXPECT_LT(right, size.width());
        EXPECT_EQ(size.width() - right, margin.value_or(size.width() - right));
        margin = size.width() - right;
    }
    EXPECT_EQ(dialog.minimumSize(), QSize(200, 100));
}

} // namespace
} // namespace tavrix
