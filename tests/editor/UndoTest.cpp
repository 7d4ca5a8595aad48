// Every change to the table is one step of the history: undone, the table,
// its type, its lines and its modified state are as before; redone, as after.

#include "EditorFixture.h"
#include "KeyButtonCodes.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroDialog.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QUndoStack>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace tavrix::test {
namespace {

using platform::Answer;

struct State {
    KeyTable table;
    std::vector<std::string> lines;
    bool modified;

    static State of(const MainWindow& window) {
        const TableDocument& document = window.document();
        return {document.table(), document.sourceLines(), window.modified()};
    }
    void expectSame(const State& other) const {
        EXPECT_EQ(table.tableType, other.table.tableType);
        EXPECT_EQ(table.length, other.table.length);
        EXPECT_TRUE(table.bytes == other.table.bytes);
        EXPECT_EQ(table.macrosInUse, other.table.macrosInUse);
        EXPECT_EQ(lines, other.lines);
        EXPECT_EQ(modified, other.modified);
    }
};

class Undo : public EditorTest {
protected:
    // A saved Pentra 16x8 table with keys on two levels and a macro.
    void SetUp() override {
        newTable({Chip::Pentra, Matrix::M16x8, false});
        focus({0, 1, 1});
        typeKeys({evdevA, evdevB, evdevC});
        focus({1, 1, 2});
        typeKeys({evdevA});
        give(focus({0, 2, 2}), {0x04, 0x05}); // two keys make macro 1
        files.paths = {pathIn(QStringLiteral("keys.asm"))};
        trigger("actionSave");
        ASSERT_FALSE(window->modified());
    }
    QString undoText() const { return item("actionUndo")->text(); }
};

TEST_F(Undo, EveryCommandIsOneStepBackAndForth) {
    struct Command {
        const char* name; // the step's name in the Edit menu
        std::function<void(Undo&)> run;
    };
    const Command commands[] = {
        {"Key Entry",
         [](Undo& t) {
             t.focus({0, 3, 1});
             t.typeKeys({evdevA});
         }},
        {"Key Selection",
         [](Undo& t) {
             t.focus({0, 1, 3});
             t.dialogs.handlers.push_back([](QDialog& d) {
                 auto& dialog = dynamic_cast<KeySelectDialog&>(d);
                 dialog.keyButton(0x05)->click();
                 dialog.findChild<QPushButton*>("OK")->click();
                 return dialog.result();
             });
             t.trigger("actionSelectionDialog");
         }},
        {"Key Entry", // a macro edited: the key and its slot together
         [](Undo& t) {
             KeyButton* button = t.focus({0, 2, 2});
             t.dialogs.handlers.push_back([](QDialog& d) {
                 auto& form = dynamic_cast<MacroDialog&>(d);
                 form.clearSlots();
                 form.setSlotCode(1, 0x09);
                 form.setSlotCode(2, 0x0A);
                 form.accept();
                 return form.result();
             });
             t.runMacroDialog(button);
         }},
        {"Set Macro",
         [](Undo& t) {
             t.focus({0, 4, 4});
             t.dialogs.handlers.push_back([](QDialog& d) {
                 d.findChild<QListWidget*>("macroList")->setCurrentRow(0);
                 d.findChild<QPushButton*>("OK")->click();
                 return d.result();
             });
             t.trigger("actionSetMacro");
         }},
        {"Set FN1", // over a key on another level, the user agreeing
         [](Undo& t) {
             t.focus({0, 1, 2});
             t.boxes.answers = {Answer::Yes};
             t.trigger("actionSetFn1");
         }},
        {"Set FN2",
         [](Undo& t) {
             t.focus({0, 5, 5});
             t.trigger("actionSetFn2");
         }},
        {"Clear",
         [](Undo& t) {
             t.focus({0, 1, 1});
             t.trigger("actionClear");
         }},
        {"Clear Level",
         [](Undo& t) {
             t.focus({1, 1, 1});
             t.trigger("actionClearLevel");
         }},
        {"Clear All", [](Undo& t) { t.trigger("actionClearAll"); }},
        {"Change Table Type",
         [](Undo& t) {
             t.dialogs.handlers.push_back(chooseChip(Chip::Bevra));
             t.boxes.answers = {Answer::Yes}; // convert although macros are lost
             t.trigger("actionChangeTableType");
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        const State before = State::of(*window);
        const std::vector<std::string> savedBefore =
            window->document().previewLines();
        command.run(*this);
        const State after = State::of(*window);
        ASSERT_FALSE(after.table.bytes == before.table.bytes &&
                     after.table.tableType == before.table.tableType);
        EXPECT_TRUE(after.modified);
        EXPECT_EQ(undoText(), QStringLiteral("&Undo ") + QString::fromLatin1(command.name));

        trigger("actionUndo");
        State::of(*window).expectSame(before);
        // A save now writes what a save before the command would have written.
        EXPECT_EQ(window->document().previewLines(), savedBefore);
        EXPECT_EQ(item("actionRedo")->text(),
                  QStringLiteral("&Redo ") + QString::fromLatin1(command.name));

        trigger("actionRedo");
        State::of(*window).expectSame(after);
        // Back to the saved table for the next command.
        trigger("actionUndo");
    }
    EXPECT_FALSE(window->modified());
}

TEST_F(Undo, UndoingATypedKeyFocusesItAndFollowsTheSavedState) {
    EXPECT_TRUE(item("actionUndo")->isEnabled()); // Save keeps the history
    window->openFile(pathIn(QStringLiteral("keys.asm")));
    EXPECT_FALSE(item("actionUndo")->isEnabled()); // opening starts an empty one
    focus({0, 6, 1});
    typeKeys({evdevA, evdevB});
    EXPECT_NE(shownTitle().find("asm*"), std::string::npos);
    trigger("actionUndo");
    EXPECT_EQ(currentButton(), button({0, 7, 1}));
    EXPECT_TRUE(window->modified());
    trigger("actionUndo");
    EXPECT_EQ(currentButton(), button({0, 6, 1}));
    EXPECT_FALSE(window->modified()); // back where it was saved
    EXPECT_EQ(shownTitle().find("asm*"), std::string::npos);
    EXPECT_FALSE(item("actionUndo")->isEnabled());
    trigger("actionRedo");
    EXPECT_TRUE(window->modified());

    // Saved, the history stays; undoing past the save is a change again.
    trigger("actionSave");
    EXPECT_FALSE(window->modified());
    trigger("actionUndo");
    EXPECT_TRUE(window->modified());
    EXPECT_TRUE(item("actionRedo")->isEnabled());
}

// Ctrl+Z is two keys for the table while a key button has the focus, and
// Undo elsewhere.
TEST_F(Undo, TheUndoShortcutIsTheKeyButtonsKeyWhileOneHasTheFocus) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    KeyButton* typed = focus({0, 8, 1});
    typeKeys({evdevA});
    const int steps = window->findChild<QUndoStack*>()->index();
    KeyButton* next = focus({0, 9, 1});
    QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_GE(window->findChild<QUndoStack*>()->index(), steps);
    EXPECT_EQ(typed->keyCount(), 1);

    next->clearFocus();
    window->setFocus();
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(typed->keyCount(), 0);
}

} // namespace
} // namespace tavrix::test
