// Options, Key Legends: the keys named as the user's keyboard layout prints
// them, the table untouched.

#include "EditorFixture.h"
#include "editor/FoundKeys.h"
#include "editor/KeyLegendsDialog.h"
#include "editor/KeyLegendsSetting.h"
#include "keys/KeySelectDialog.h"
#include "legends/LayoutLegends.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QToolButton>

namespace tavrix::test {
namespace {

// Evdev codes of the US keyboard's Y and 7.
constexpr int evdevY = 21;
constexpr int evdev7 = 8;

// Chooses `layout` ("" for US names) in the Key Legends dialog and clicks OK.
platform::ScriptedDialogs::Handler chooseLegends(const QString& layout) {
    return [layout](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("layoutList"));
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toString() == layout)
                list->setCurrentRow(row);
        EXPECT_EQ(qobject_cast<KeyLegendsDialog*>(&dialog)->chosenLayout(), layout);
        return int(QDialog::Accepted);
    };
}

HostLegends legendsOf(const char* layout) {
    std::string error;
    std::optional<HostLegends> legends = layoutLegends(std::string_view(layout), error);
    EXPECT_TRUE(legends) << error;
    return legends.value_or(HostLegends{});
}

class KeyLegends : public EditorTest {};

TEST_F(KeyLegends, GermanLegendsNameTheKeysAndLeaveTheTableAlone) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    focus({0, 1, 1});
    typeKeys({evdevY, evdev7});
    KeyButton* y = button({0, 1, 1});
    KeyButton* seven = button({0, 2, 1});
    ASSERT_EQ(test::codeAt(*y, 0), 0x1C);
    EXPECT_EQ(y->faceCaption(), "Y");
    files.paths = {pathIn("us.asm")};
    trigger("actionSaveAs");
    const QString undo = item("actionUndo")->text();
    auto* found = window->findChild<FoundKeys*>(QStringLiteral("foundKeys"));
    found->find(0x1C);

    dialogs.handlers.push_back(chooseLegends(QStringLiteral("de")));
    trigger("actionKeyLegends");
    // Every key at once, the table as it was: no change to save or undo.
    EXPECT_EQ(y->faceCaption(), "Z");
    EXPECT_TRUE(y->toolTipText().contains(QStringLiteral("US name: Y")))
        << y->toolTipText().toStdString();
    EXPECT_EQ(seven->faceCaption(), "7");
    EXPECT_EQ(seven->faceShifted(), "/");
    EXPECT_FALSE(seven->toolTipText().contains(QStringLiteral("US name")));
    EXPECT_EQ(shownTitle().find('*'), std::string::npos);
    EXPECT_EQ(item("actionUndo")->text(), undo);
    EXPECT_EQ(QSettings().value(QStringLiteral("keyLegends")).toString(), "de");
    // What names keys beside the buttons follows them.
    EXPECT_EQ(found->windowTitle(), "Found Keys: Z");
    EXPECT_EQ(found->findChild<QListWidget*>()->item(0)->text(), "Normal, row 0, column 0: Z");
    const QString status = window->findChild<QLabel*>(QStringLiteral("keyStatus"))->text();
    EXPECT_TRUE(status.contains(QStringLiteral("row 0, column 0: Z"))) << status.toStdString();

    files.paths = {pathIn("de.asm")};
    trigger("actionSaveAs");
    EXPECT_EQ(readFile(pathIn("de.asm")), readFile(pathIn("us.asm")));

    dialogs.handlers.push_back(chooseLegends(QString()));
    trigger("actionKeyLegends");
    EXPECT_EQ(y->faceCaption(), "Y");
    EXPECT_EQ(seven->faceShifted(), "");
    EXPECT_FALSE(y->toolTipText().contains(QStringLiteral("US name")));
    EXPECT_EQ(QSettings().value(QStringLiteral("keyLegends")).toString(), "");
}

TEST_F(KeyLegends, TheOnScreenKeyboardShowsTheLegends) {
    const ScopedHostLegends german(legendsOf("de"));
    KeySelectDialog dialog(nullptr);
    const auto keys = dialog.findChildren<QToolButton*>();
    const auto keyOf = [&](int code) -> QToolButton* {
        for (QToolButton* key : keys)
            if (key->property("keyCode").toInt() == code)
                return key;
        return nullptr;
    };
    ASSERT_NE(keyOf(0x1C), nullptr);
    EXPECT_EQ(keyOf(0x1C)->text(), "Z");
    EXPECT_EQ(keyOf(0x1C)->toolTip(), "US name: Y");
    EXPECT_EQ(keyOf(0x33)->text(), QString::fromUtf8("\u00D6"));
    EXPECT_EQ(keyOf(0x24)->toolTip(), ""); // 7 is 7 on both
    EXPECT_EQ(keyOf(0x3A)->text(), "F1");
}

// Until the user chooses, the desktop's layout; a choice of US names stands
// against it, and a layout that cannot be read leaves US names.
TEST(KeyLegendsAtStart, TheChoiceElseTheDesktopsLayout) {
    const struct {
        std::optional<QString> saved;
        QString desktop;
        const char* legends; // the layout installed, "" for US names
    } cases[] = {
        {std::nullopt, "de", "de"},
        {std::nullopt, "de(nodeadkeys)", "de(nodeadkeys)"},
        {std::nullopt, "", ""},
        {std::nullopt, "us", ""}, // the US names a US desktop always had
        {"us", "de", "us"},       // chosen: with its shifted legends
        {QString(), "de", ""},
        {"fr", "de", "fr"},
        {std::nullopt, "xx", ""},
        {std::nullopt, "../../etc/x", ""},
        {"de;rm", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop.toStdString() + " / " + c.saved.value_or("(none)").toStdString());
        platform::FixedDesktopLayout desktop(c.desktop);
        QSettings().remove(QStringLiteral("keyLegends"));
        if (c.saved)
            saveKeyLegends(*c.saved);
        setHostLegends({});
        applyKeyLegendsAtStart();
        EXPECT_EQ(hostLegends().layout, c.legends);
    }
    QSettings().remove(QStringLiteral("keyLegends"));
    setHostLegends({});
}

TEST(KeyLegendsDialog, TheFilterNarrowsTheListAndTheArrowsChoose) {
    const std::vector<KnownLayout> layouts{
        {"de", "German", "Deutsch", {{"nodeadkeys", "German (no dead keys)", {}}}},
        {"fr", "French", {}, {}},
    };
    KeyLegendsDialog dialog(layouts, QStringLiteral("fr"));
    EXPECT_EQ(dialog.chosenLayout(), "fr");
    auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("filter"));
    auto* noMatch = dialog.findChild<QLabel*>(QStringLiteral("noMatch"));
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("layoutList"));
    EXPECT_EQ(list->item(1)->text(), "Deutsch (de)");
    filter->setText(QStringLiteral("german"));
    EXPECT_EQ(dialog.chosenLayout(), "de"); // the first shown
    EXPECT_TRUE(noMatch->isHidden());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(filter, &down);
    EXPECT_EQ(dialog.chosenLayout(), "de(nodeadkeys)");
    // The description in the user's language finds the layout as well.
    filter->setText(QStringLiteral("deutsch"));
    EXPECT_EQ(dialog.chosenLayout(), "de");
    filter->setText(QStringLiteral("us names"));
    EXPECT_EQ(dialog.chosenLayout(), "");
    filter->setText(QStringLiteral("klingon"));
    EXPECT_EQ(dialog.chosenLayout(), "fr"); // nothing in sight: the current one stays
    EXPECT_FALSE(noMatch->isHidden());
    EXPECT_EQ(noMatch->text(), "No layout matches \"klingon\".");
    filter->clear();
    EXPECT_TRUE(noMatch->isHidden());
}

// The key selection heading names the legends' layout by its description,
// from the system's registry, where it knows it.
TEST_F(KeyLegends, TheKeySelectionHeadingNamesTheLayout) {
    QString error;
    for (const auto& [layout, heading] :
         {std::pair{"fr", "Keyboard layout French"}, std::pair{"", "US keyboard layout"}}) {
        SCOPED_TRACE(layout);
        ASSERT_TRUE(applyKeyLegends(QString::fromLatin1(layout), error)) << error.toStdString();
        KeySelectDialog dialog(nullptr);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("layoutLabel"))->text(), heading);
    }
}

} // namespace
} // namespace tavrix::test
