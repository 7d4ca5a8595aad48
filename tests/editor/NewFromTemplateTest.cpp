// File, New from a template: the keys and layout at once, the layout written
// beside the table when it is first saved, and nothing lost where it cannot be.

#include "EditorFixture.h"
#include "editor/LayoutView.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace tavrix::test {
namespace {

const std::string numpadLayout = [] {
    return EditorWindow::readFile(QStringLiteral(TAVRIX_TEST_DATA "/../../resources/templates/"
                                                 "numpad-17.json"));
}();

// Picks the template `name` in the new-table dialog, then lets `more` set
// the rest, then clicks OK.
platform::ScriptedDialogs::Handler chooseTemplate(
    const QString& name, const std::function<void(QDialog&)>& more = {}) {
    return [name, more](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("TemplateList"));
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        if (!found.isEmpty())
            list->setCurrentItem(found.front());
        if (more)
            more(dialog);
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    };
}

class NewFromTemplate : public EditorTest {
protected:
    void newFrom(const QString& name, const std::function<void(QDialog&)>& more = {}) {
        dialogs.handlers.push_back(chooseTemplate(name, more));
        trigger("actionNew");
        QApplication::processEvents();
    }
    bool saveAs(const QString& path) {
        files.paths = {path};
        trigger("actionSave");
        QApplication::processEvents();
        return !window->document().untitled();
    }
    std::size_t layoutKeys() const { return window->layoutView().keys(0).size(); }
    // The keys at `at` as the table holds them, its grid key drawing them.
    std::vector<std::uint16_t> shownKeys(KeyPosition at) {
        const PositionKeys keys = window->document().keysAt(at);
        const KeyFace& face = button(at)->face();
        EXPECT_EQ(face.words, faceOf(keys, face.rule).words);
        return keys.keys;
    }
};

TEST_F(NewFromTemplate, ANumpadShowsItsKeysInItsLayoutAndSavesBoth) {
    newFrom(QStringLiteral("numpad-17"));
    EXPECT_EQ(shownTitle(), "Untitled1.asm — Tavrix Table Editor");
    ASSERT_NE(window->shownLayout(), nullptr);
    EXPECT_EQ(layoutKeys(), 17u);
    EXPECT_EQ(shownKeys({0, 2, 1}), std::vector<std::uint16_t>{0x5F}); // Num 7
    EXPECT_EQ(shownKeys({0, 5, 3}), std::vector<std::uint16_t>{0x63}); // Num .
    EXPECT_TRUE(boxes.shown.empty());
    // Nothing is written before the save, and undo cannot take the keys away.
    EXPECT_FALSE(item("actionUndo")->isEnabled());
    EXPECT_FALSE(QFile::exists(pathIn("pad.json")));

    ASSERT_TRUE(saveAs(pathIn("pad.asm")));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(readFile(pathIn("pad.json")), numpadLayout);
    EXPECT_NE(readFile(pathIn("pad.asm")).find("\r\n; Layout: pad.json\r\n"), std::string::npos);
    EXPECT_EQ(layoutKeys(), 17u);
}

// The user's own pad.json is kept: the template's layout takes the next free
// name, and a second table from it another.
TEST_F(NewFromTemplate, ALayoutFileOfTheUsersIsNeverReplaced) {
    writeFile(pathIn("pad.json"), "mine");
    newFrom(QStringLiteral("numpad-17"));
    ASSERT_TRUE(saveAs(pathIn("pad.asm")));
    EXPECT_EQ(readFile(pathIn("pad.json")), "mine");
    EXPECT_EQ(readFile(pathIn("pad-2.json")), numpadLayout);
    EXPECT_NE(readFile(pathIn("pad.asm")).find("; Layout: pad-2.json\r\n"), std::string::npos);
    // Saved again under another name, the table keeps naming that layout.
    files.paths = {pathIn("copy.asm")};
    trigger("actionSaveAs");
    EXPECT_NE(readFile(pathIn("copy.asm")).find("; Layout: pad-2.json\r\n"), std::string::npos);
    EXPECT_FALSE(QFile::exists(pathIn("copy.json")));
}

TEST_F(NewFromTemplate, ALayoutThatCannotBeWrittenIsSaidAndLosesNothing) {
    newFrom(QStringLiteral("macro-3x3"));
    ASSERT_EQ(layoutKeys(), 9u);
    EXPECT_FALSE(saveAs(pathIn("gone/pad.asm")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(
        QStringLiteral("The table's keyboard layout cannot be written. Cannot write \"")))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.endsWith(
        QStringLiteral("The table is not saved either: save it in another folder or under "
                       "another name.")));
    // The table is as it was: untitled, its keys and layout shown.
    EXPECT_EQ(shownTitle(), "Untitled1.asm — Tavrix Table Editor");
    EXPECT_EQ(layoutKeys(), 9u);
    EXPECT_EQ(shownKeys({0, 3, 3}), std::vector<std::uint16_t>{0x70}); // F21
    EXPECT_FALSE(QFile::exists(pathIn("gone")));

    ASSERT_TRUE(saveAs(pathIn("pad.asm")));
    EXPECT_TRUE(QFile::exists(pathIn("pad.json")));
}

TEST_F(NewFromTemplate, ABlankGridTakesTheSizeAndMatrixChosen) {
    newFrom(QStringLiteral("Blank grid"), [](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("Matrix16x8"))->click();
        auto* rows = dialog.findChild<QSpinBox*>(QStringLiteral("GridRows"));
        auto* columns = dialog.findChild<QSpinBox*>(QStringLiteral("GridColumns"));
        EXPECT_TRUE(rows->isEnabled());
        // As far as the matrix goes, no further.
        EXPECT_EQ(rows->maximum(), 16);
        EXPECT_EQ(columns->maximum(), 8);
        rows->setValue(12);
        columns->setValue(5);
    });
    EXPECT_EQ(window->document().table().tableType, (TableType{Chip::Bevra, Matrix::M16x8}));
    EXPECT_EQ(layoutKeys(), 60u);
    ASSERT_TRUE(saveAs(pathIn("grid.asm")));
    EXPECT_NE(readFile(pathIn("grid.json")).find("\"11,4\""), std::string::npos);
}

// Another type is the user's to choose, where the template's keys fit it.
TEST_F(NewFromTemplate, AnotherTypeWhereTheKeysFitElseTheDialogSaysSo) {
    newFrom(QStringLiteral("arcade-1p"), [](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("TavrixSelection"));
        list->setCurrentIndex(Chip::Sylvo);
        emit list->activated(Chip::Sylvo);
    });
    EXPECT_EQ(window->document().table().tableType, (TableType{Chip::Sylvo, Matrix::M8x8}));
    EXPECT_EQ(shownKeys({0, 1, 1}), std::vector<std::uint16_t>{0x52}); // Up

    // The TKL board wants the 16x8 matrix; on 8x8 OK says why and waits.
    dialogs.handlers.push_back(chooseTemplate(QStringLiteral("tkl-ansi"), [](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("Matrix8x8"))->click();
    }));
    trigger("actionNew");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.toStdString(),
              "The template does not fit this table type: position 8,0 lies outside the 8x8 "
              "matrix.");
    EXPECT_EQ(window->document().table().tableType, (TableType{Chip::Sylvo, Matrix::M8x8}));
}

} // namespace
} // namespace tavrix::test
