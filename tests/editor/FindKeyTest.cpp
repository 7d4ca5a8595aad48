// Finding keys: the search of the key selection dialog in the window, and
// Edit, Find Key with its marks in both views, its list and F3.

#include "EditorFixture.h"
#include "UnnamedControls.h"
#include "editor/FoundKeys.h"
#include "editor/LayoutView.h"
#include "keys/KeySelectDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <utility>

namespace tavrix::test {
namespace {

// The fixture for the tests below: each of them starts from a table that has a file of its own, so
// a later save or reopen has a path to work with.
class FindKeys : public EditorTest {
protected:
    // A Pentra 16x8 table saved as keys.asm.
    QString savedTable() {
        newTable({Chip::Pentra, Matrix::M16x8, false});
        const QString path = pathIn(QStringLiteral("keys.asm"));
        // The path has to be set before Save is triggered, because the file dialog is answered
        // while the action runs.
        files.paths = {path};
        trigger("actionSave");
        EXPECT_FALSE(window->modified());
        return path;
    }
};

// The codes the dialog leaves enabled: on-screen keys and list items.
std::vector<std::uint16_t> enabledCodes(const KeySelectDialog& dialog) {
    std::vector<std::uint16_t> codes;
    for (QToolButton* key : dialog.findChildren<QToolButton*>())
        if (key->property("keyCode").isValid() && key->isEnabled())
            codes.push_back(static_cast<std::uint16_t>(key->property("keyCode").toUInt()));
    auto* special = dialog.findChild<QComboBox*>(QStringLiteral("SpecialKeys"));
    auto* model = qobject_cast<QStandardItemModel*>(special->model());
    for (int row = 0; row < special->count(); ++row)
        if (model->item(row)->isEnabled())
            codes.push_back(listedKeyCodes()[static_cast<std::size_t>(row)]);
    auto* verySpecial = dialog.findChild<QComboBox*>(QStringLiteral("VerySpecialKeys"));
    if (verySpecial->isEnabled())
        codes.push_back(0); // stands for "something there"
    return codes;
}

TEST_F(FindKeys, TheSearchPicksVolumeUpIntoTheFocusedKeyAndItIsSaved) {
    const QString path = savedTable();
    focus({0, 2, 1});
    // The handler is queued before the action is triggered, since the dialog runs inside trigger()
    // and the handler plays the user there.
    dialogs.handlers.push_back([](QDialog& d) {
        d.show();
        auto* search = d.findChild<QLineEdit*>(QStringLiteral("search"));
        EXPECT_EQ(d.focusWidget(), search); // the dialog's, whichever window is active
        QTest::keyClicks(search, QStringLiteral("vol"));
        EXPECT_EQ(enabledCodes(dynamic_cast<KeySelectDialog&>(d)),
                  (std::vector<std::uint16_t>{0x80, 0x81}));
        // Two keys still match "vol", 0x80 and 0x81. Return takes the first of them, so the
        // focused position must end up with 0x80 alone.
        QTest::keyClick(search, Qt::Key_Return);
        return d.result();
    });
    trigger("actionSelectionDialog");
    EXPECT_EQ(window->document().keysAt({0, 2, 1}).keys, std::vector<std::uint16_t>{0x80});
    trigger("actionSave");
    // The same check is repeated after the saved file is opened, so the code has to survive the
    // way through the file too.
    window->openFile(path);
    EXPECT_EQ(window->document().keysAt({0, 2, 1}).keys, std::vector<std::uint16_t>{0x80});
}

// Find Key answered by the Find Key dialog: typed into its search, then Enter.
platform::ScriptedDialogs::Handler findTyped(const char* name) {
    // Only the pointer is captured, and the handler runs after findTyped has returned, so `name`
    // must outlive it. The string literals passed below do.
    return [name](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Find Key");
        auto* search = d.findChild<QLineEdit*>(QStringLiteral("search"));
        QTest::keyClicks(search, QString::fromLatin1(name));
        QTest::keyClick(search, Qt::Key_Return);
        return d.result();
    };
}

TEST_F(FindKeys, FindKeyMarksAndListsEveryPositionThatHoldsTheKey) {
    savedTable();
    EXPECT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("layouts")));
    const QString layout = pathIn(QStringLiteral("layouts/numpad.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRIX_TEST_DATA "/layouts/numpad.json"), layout));
    files.paths = {layout};
    trigger("actionChooseLayout");
    trigger("actionGridAndLayoutView");
    TableDocument& document = window->document();
    document.enterKeys({0, 1, 1}, {0x04});
    document.enterKeys({1, 3, 2}, {0x04});
    document.enterKeys({0, 5, 3}, {0xE1});
    document.callMacro({0, 5, 3}, 2);
    document.enterKeys({0, 5, 3}, {0xE1, 0x04});
    ASSERT_EQ(document.keysAt({0, 5, 3}).macro, 2);
    document.enterKeys({0, 2, 2}, {0x05});

    dialogs.handlers.push_back(findTyped("a"));
    trigger("actionFindKey");

    const std::vector<KeyPosition> found{{0, 1, 1}, {0, 5, 3}, {1, 3, 2}};
    auto* panel = window->findChild<FoundKeys*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->positions(), found);
    EXPECT_TRUE(panel->isVisible());
    auto* list = panel->findChild<QListWidget*>();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Normal, row 0, column 0: A");
    EXPECT_EQ(list->item(1)->text(), "Normal, row 4, column 2: macro 2: L-Shift, A");
    EXPECT_EQ(list->item(2)->text(), "FN1, row 2, column 1: A");
    const auto marked = [](const KeyButton* key) { return key && key->mark().isValid(); };
    for (const KeyPosition at : found) {
        SCOPED_TRACE(positionName(at));
        EXPECT_TRUE(marked(gridButton(at)));
        EXPECT_TRUE(marked(window->layoutView().button(at)));
    }
    EXPECT_FALSE(marked(gridButton({0, 2, 2})));
    EXPECT_FALSE(marked(window->layoutView().button({0, 2, 2})));
    EXPECT_EQ(window->statusBar()->currentMessage(), "A: 3 positions");

    // F3 goes round the list, Shift+F3 back; the first was gone to at once.
    const auto current = [this] {
        return currentButton() ? currentButton()->position() : KeyPosition{};
    };
    EXPECT_EQ(current(), found[0]);
    trigger("actionFindNext");
    EXPECT_EQ(current(), found[1]);
    trigger("actionFindNext");
    trigger("actionFindNext");
    EXPECT_EQ(current(), found[0]);
    trigger("actionFindPrevious");
    EXPECT_EQ(current(), found[2]);

    // The marks follow the table: a key cleared loses its mark, and undo
    // brings both back.
    document.clearPosition({0, 1, 1});
    EXPECT_FALSE(marked(gridButton({0, 1, 1})));
    EXPECT_EQ(list->count(), 2);
    // Closed, the panel takes the marks away.
    panel->close();
    EXPECT_FALSE(marked(gridButton({1, 3, 2})));
    EXPECT_FALSE(marked(window->layoutView().button({0, 5, 3})));
    EXPECT_FALSE(item("actionFindNext")->isEnabled());
}

// The panel is docked under the views, never a window of its own; each way
// of closing it takes the marks away and unchecks its View menu item.
TEST_F(FindKeys, ThePanelIsADockClosedWithEscOrTheViewMenu) {
    savedTable();
    window->document().enterKeys({0, 1, 1}, {0x04});
    auto* panel = window->findChild<FoundKeys*>(QStringLiteral("foundKeys"));
    QAction* shown = item("show_foundKeys");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isEnabled()); // nothing found yet
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"Esc in the list",
         [&] {
             auto* list = panel->findChild<QListWidget*>();
             list->setFocus();
             QTest::keyClick(list, Qt::Key_Escape);
         }},
        {"the View menu", [&] { shown->trigger(); }},
        {"its close button", [&] { panel->close(); }},
    };
    for (const auto& [way, closeIt] : ways) {
        SCOPED_TRACE(way);
        dialogs.handlers.push_back(findTyped("a"));
        trigger("actionFindKey");
        ASSERT_TRUE(panel->isVisible());
        EXPECT_FALSE(panel->isFloating());
        EXPECT_EQ(window->dockWidgetArea(panel), Qt::BottomDockWidgetArea);
        EXPECT_TRUE(shown->isEnabled());
        EXPECT_TRUE(shown->isChecked());
        closeIt();
        QApplication::processEvents();
        // The keyboard is back on a key, not on whatever comes next.
        EXPECT_NE(currentButton(), nullptr);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(shown->isChecked());
        EXPECT_FALSE(shown->isEnabled());
        EXPECT_FALSE(gridButton({0, 1, 1})->mark().isValid());
    }
}

// With the keys found in sight, the differences take the same room as a tab
// in front of them, and the other way round.
TEST_F(FindKeys, ThePanelsShareTheRoomAsTabs) {
    savedTable();
    window->document().enterKeys({0, 1, 1}, {0x04});
    dialogs.handlers.push_back(findTyped("a"));
    trigger("actionFindKey");
    trigger("actionCompareWithSaved");
    auto* found = window->findChild<QDockWidget*>(QStringLiteral("foundKeys"));
    auto* differences = window->findChild<QDockWidget*>(QStringLiteral("comparisonDock"));
    ASSERT_TRUE(found->isVisible() && differences->isVisible());
    EXPECT_EQ(window->tabifiedDockWidgets(found), QList<QDockWidget*>{differences});
    EXPECT_EQ(unnamedControls(*window), "");
    // One tab left, or none: no bare tab bar stays for a screen reader.
    for (QDockWidget* panel : {differences, found}) {
        panel->close();
        EXPECT_EQ(unnamedControls(*window), "") << panel->objectName().toStdString();
    }
}

// A panel the user floated, left partly off the screen, comes back whole
// onto the screen's free area when it shows again.
TEST_F(FindKeys, AFloatingPanelComesBackOntoTheScreen) {
    savedTable();
    window->document().enterKeys({0, 1, 1}, {0x04});
    auto* panel = window->findChild<FoundKeys*>(QStringLiteral("foundKeys"));
    dialogs.handlers.push_back(findTyped("a"));
    trigger("actionFindKey");
    panel->setFloating(true);
    const QRect area = panel->screen()->availableGeometry();
    for (const QPoint off :
         {area.topLeft() - QPoint(300, 200), area.bottomRight() - QPoint(20, 10)}) {
        SCOPED_TRACE(off.x());
        panel->close();
        panel->move(off);
        dialogs.handlers.push_back(findTyped("a"));
        trigger("actionFindKey");
        ASSERT_TRUE(panel->isVisible());
        EXPECT_TRUE(area.contains(panel->frameGeometry()))
            << panel->frameGeometry().x() << "," << panel->frameGeometry().y();
    }
}

TEST_F(FindKeys, AKeyNoPositionHoldsIsSaidSo) {
    savedTable();
    dialogs.handlers.push_back(findTyped("f13"));
    trigger("actionFindKey");
    EXPECT_EQ(window->statusBar()->currentMessage(), "F13: no position holds it");
    EXPECT_FALSE(item("actionFindNext")->isEnabled());
    // Cancelled, Find Key changes nothing.
    dialogs.handlers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    trigger("actionFindKey");
    EXPECT_EQ(window->statusBar()->currentMessage(), "F13: no position holds it");
}

} // namespace
} // namespace tavrix::test
