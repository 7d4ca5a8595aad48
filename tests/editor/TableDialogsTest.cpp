#include "editor/NewTableDialog.h"
#include "editor/TableTypeDialog.h"
#include "keys/DialogLook.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroDialog.h"
#include "keys/MacroSelectDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStringList>
#include <QStyle>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tavrix::test {
namespace {

// A user's steps on the new-table dialog: a chip initial (B S P Q M) picks
// that chip, "8", "16" or "20" clicks a matrix, "C" clicks Combo.
struct NewDialogCase {
    const char* steps;
    const char* enabled; // the matrices and Combo that can be used afterwards
    TableType result;    // what OK then gives
};

// The rows also fix what is carried over. "C 20 16" shows that 20x12 drops Combo and that going
// back does not tick it again; "C S" shows that a change of chip drops it as well. In "P 16 C 8"
// the last step hits a disabled button, so the type stays 16x8 with Combo.
const NewDialogCase newDialogCases[] = {
    {"", "8 16 20 C", {Chip::Bevra, Matrix::M8x8, false}},
    {"P", "16 20 C", {Chip::Pentra, Matrix::M16x8, false}},
    {"20 M", "8", {Chip::Mirsk, Matrix::M8x8, false}},
    {"C 20", "8 16 20", {Chip::Bevra, Matrix::M20x12, false}},
    {"C 20 16", "8 16 20 C", {Chip::Bevra, Matrix::M16x8, false}},
    {"C S", "8 16 20 C", {Chip::Sylvo, Matrix::M8x8, false}},
    {"M B", "8 16 20 C", {Chip::Bevra, Matrix::M8x8, false}},
    {"Q 20 C", "16 20", {Chip::Quesk, Matrix::M20x12, false}},
    {"S 16 C", "8 16 20 C", {Chip::Sylvo, Matrix::M16x8, true}},
    {"P 16 C 8", "16 20 C", {Chip::Pentra, Matrix::M16x8, true}},
    {"20 P", "16 20", {Chip::Pentra, Matrix::M20x12, false}},
};

class NewDialog {
public:
    void run(const QString& steps) {
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The position in the string is also the chip's place in the list: P gives 2, Tavrix
            // Pentra. C and the matrix numbers give -1 and go on to the branches below.
            const int chip = QStringLiteral("BSPQM").indexOf(step);
            if (chip >= 0) {
                list()->setCurrentIndex(chip);
                // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made
                // by the user, so it is emitted by hand.
                emit list()->activated(chip);
            } else if (step == QLatin1String("C")) {
                checkBox("ComboChk")->click();
            } else {
                // click() does nothing on a disabled button, as for a user, so a row may try a
                // choice that is not on offer.
                radio(step)->click();
            }
        }
    }
    QString enabled() {
        QStringList enabled;
        for (const char* matrix : {"8", "16", "20"})
            if (radio(QString::fromLatin1(matrix))->isEnabled())
                enabled << QString::fromLatin1(matrix);
        if (checkBox("ComboChk")->isEnabled())
            enabled << QStringLiteral("C");
        return enabled.join(QLatin1Char(' '));
    }
    QComboBox* list() { return form.findChild<QComboBox*>(QStringLiteral("TavrixSelection")); }
    // Any word but 8 and 16 means 20x12 here, so a mistyped step would click that matrix.
    QRadioButton* radio(const QString& rows) {
        const QString name = rows == QLatin1String("8")    ? QStringLiteral("Matrix8x8")
                             : rows == QLatin1String("16") ? QStringLiteral("Matrix16x8")
                                                           : QStringLiteral("Matrix20x12");
        return form.findChild<QRadioButton*>(name);
    }
    // The name has to match an object name in the form: findChild gives null otherwise, and the
    // callers use the result at once.
    QCheckBox* checkBox(const char* name) {
        return form.findChild<QCheckBox*>(QString::fromLatin1(name));
    }
    NewTableDialog form;
};

TEST(NewTableDialogTest, OffersOnlyTypesThatExist) {
    for (const NewDialogCase& row : newDialogCases) {
        SCOPED_TRACE(row.steps);
        // Built anew for each row, so no choice carries over from the row before.
        NewDialog dialog;
        dialog.run(QString::fromLatin1(row.steps));
        EXPECT_EQ(dialog.enabled().toStdString(), row.enabled);
        EXPECT_FALSE(dialog.checkBox("MultimediaChk")->isEnabled());
        // Combo is never left ticked where it cannot be used.
        if (!dialog.checkBox("ComboChk")->isEnabled()) {
            EXPECT_FALSE(dialog.checkBox("ComboChk")->isChecked());
        }

        dialog.form.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        EXPECT_EQ(dialog.form.result(), QDialog::Accepted);
        const TableType chosen = dialog.form.chosenType();
        EXPECT_EQ(chosen.chip, row.result.chip);
        EXPECT_EQ(chosen.matrix, row.result.matrix);
        EXPECT_EQ(chosen.combo, row.result.combo);
        EXPECT_TRUE(typeExists(chosen));
    }
}

TEST(NewTableDialogTest, FormAsDesigned) {
    NewDialog dialog;
    // At the default font the dialog keeps the size it was drawn at, with
    // a line more for the chip list's label.
    EXPECT_NEAR(dialog.form.width(), 250, 10);
    EXPECT_NEAR(dialog.form.height(), 240, 15);
    // The label names the list, and its access key reaches it.
    const auto* chipLabel = dialog.form.findChild<QLabel*>(QStringLiteral("ChipLabel"));
    ASSERT_NE(chipLabel, nullptr);
    EXPECT_EQ(chipLabel->buddy(), dialog.list());
    QStringList chips;
    for (int i = 0; i < dialog.list()->count(); ++i)
        chips << dialog.list()->itemText(i);
    EXPECT_EQ(chips.join(QLatin1Char(',')).toStdString(),
              "Tavrix Bevra,Tavrix Sylvo,Tavrix Pentra,Tavrix Quesk,Tavrix Mirsk");
    EXPECT_FALSE(dialog.list()->isEditable());
    EXPECT_TRUE(dialog.radio(QStringLiteral("8"))->isChecked());
    EXPECT_TRUE(dialog.form.findChild<QPushButton*>(QStringLiteral("OK"))->isDefault());

    dialog.form.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(dialog.form.result(), QDialog::Rejected);
}

// Only the chip is selected here and no table type is set; the note and the result show that the
// form then starts from 8x8.
TEST(TableTypeDialogTest, OpensOnTheCurrentChip) {
    TableTypeDialog form;
    form.selectChip(Chip::Quesk);
    auto* list = form.findChild<QComboBox*>(QStringLiteral("TavrixSelection"));
    EXPECT_EQ(list->currentText().toStdString(), "Tavrix Quesk");
    // Under the lists, the one change of matrix a change of chip makes.
    const auto* note = form.findChild<QLabel*>(QStringLiteral("MatrixNote"));
    EXPECT_EQ(note->text().toStdString(),
              "Tavrix Quesk has no 8x8 matrix:\nthe table becomes 16x8.");
    // The form is never shown, so isVisible() would be false for its children. isVisibleTo asks
    // whether the label would show along with the form.
    EXPECT_TRUE(note->isVisibleTo(&form));
    form.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.chosenType(), (TableType{Chip::Quesk, Matrix::M16x8, false}));
}

// A list item is greyed out by its flag in the model, not by a widget. The cast relies on the
// QStandardItemModel a QComboBox has by default; with another kind of model it would give null.
bool itemEnabled(const QComboBox& list, int index) {
    return qobject_cast<const QStandardItemModel*>(list.model())->item(index)->isEnabled();
}

// What the dialog offers for a table of `from` with `chip` picked: the chips
// and matrices greyed out, whether Combo can be ticked, and the reasons and
// the note that show.
TEST(TableTypeDialogTest, OffersWhatTheTableConvertsTo) {
    struct Case {
        TableType from;
        Chip chip;
        const char* chipsOff;
        const char* chipReason;
        const char* matricesOff;
        const char* matrixReason;
        bool combo;
        const char* comboReason;
        const char* note;
    };
    const Case cases[] = {
        {{Chip::Bevra, Matrix::M16x8},
         Chip::Bevra,
         "M",
         "Tavrix Mirsk takes only 8x8 tables",
         "",
         "",
         true,
         "",
         ""},
        {{Chip::Pentra, Matrix::M20x12},
         Chip::Pentra,
         "M",
         "Tavrix Mirsk takes only 8x8 tables",
         "8",
         "Tavrix Pentra has no 8x8 table (it has 16x8, 20x12)",
         false,
         "20x12 tables cannot be Combo",
         ""},
        {{Chip::Mirsk, Matrix::M8x8},
         Chip::Mirsk,
         "",
         "",
         "16 20",
         "Tavrix Mirsk has no 16x8 or 20x12 table (it has 8x8)",
         false,
         "Tavrix Mirsk tables cannot be Combo",
         ""},
        {{Chip::Sylvo, Matrix::M8x8, true},
         Chip::Pentra,
         "",
         "",
         "8",
         "Tavrix Pentra has no 8x8 table (it has 16x8, 20x12)",
         true,
         "",
         "Tavrix Pentra has no 8x8 matrix:\nthe table becomes 16x8."},
    };
    const char* chipLetters[] = {"B", "S", "P", "Q", "M"};
    const char* matrixWords[] = {"8", "16", "20"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(chipLetters[c.from.chip]) + " " + matrixWords[c.from.matrix] +
                     " to " + chipLetters[c.chip]);
        TableTypeDialog form;
        form.setCurrentType(c.from);
        form.selectChip(c.chip);
        const auto* chips = form.findChild<QComboBox*>(QStringLiteral("TavrixSelection"));
        const auto* matrices = form.findChild<QComboBox*>(QStringLiteral("MatrixSelection"));
        QStringList chipsOff, matricesOff;
        for (int i = 0; i < chipCount; ++i)
            if (!itemEnabled(*chips, i))
                chipsOff << QString::fromLatin1(chipLetters[i]);
        for (int i = 0; i < matrixCount; ++i)
            if (!itemEnabled(*matrices, i))
                matricesOff << QString::fromLatin1(matrixWords[i]);
        EXPECT_EQ(chipsOff.join(QLatin1Char(' ')).toStdString(), c.chipsOff);
        EXPECT_EQ(matricesOff.join(QLatin1Char(' ')).toStdString(), c.matricesOff);
        EXPECT_EQ(form.findChild<QCheckBox*>(QStringLiteral("Combo"))->isEnabled(), c.combo);
        const std::pair<const char*, const char*> labels[] = {{"ChipReason", c.chipReason},
                                                              {"MatrixReason", c.matrixReason},
                                                              {"ComboReason", c.comboReason},
                                                              {"MatrixNote", c.note}};
        for (const auto& [name, text] : labels) {
            SCOPED_TRACE(name);
            const auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
            EXPECT_EQ(label->isVisibleTo(&form), *text != '\0');
            if (*text != '\0') {
                EXPECT_EQ(label->text().toStdString(), text);
            }
        }
    }
}

// The least room a control's text needs: its widest line (beside the
// indicator of a radio button or check box) and its lines' height; an empty
// size for a control without text.
QSize textRoom(const QWidget& control) {
    QString text;
    int beside = 0;
    // As drawn: an access key's "&" takes no room.
    const auto withoutAccessKey = [](QString shown) {
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        return shown.remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    };
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text = label->buddy() ? withoutAccessKey(label->text()) : label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        text = withoutAccessKey(button->text());
        if (qobject_cast<const QRadioButton*>(&control) || qobject_cast<const QCheckBox*>(&control))
            beside = control.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        text = combo->currentText();
    }
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(control.font());
    // A label that wraps needs the height of its lines at its width.
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->wordWrap()) {
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, control.width(), 100000),
                                                   Qt::TextWordWrap, text);
        return {std::min(wrapped.width(), control.width()), wrapped.height()};
    }
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width + beside, metrics.height() * int(lines.size())};
}

// Every dialog at a 14-point desktop font: every label, button, check box and
// list has the room its text needs; the laid-out dialogs give each control
// at least its size hint.
TEST(DialogFit, EveryDialogFitsALargeFont) {
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSize(14);
    // Set before the dialogs are built, so that their constructors already work with it.
    QApplication::setFont(large);
    // The flag tells whether the size hints are checked too; the dialogs with false are held only
    // to the room of their text.
    std::vector<std::pair<std::unique_ptr<QDialog>, bool>> dialogs;
    dialogs.emplace_back(std::make_unique<NewTableDialog>(), true);
    dialogs.emplace_back(std::make_unique<TableTypeDialog>(), true);
    for (int count : {31, 8, 4})
        dialogs.emplace_back(std::make_unique<MacroDialog>(count, nullptr), false);
    dialogs.emplace_back(std::make_unique<KeySelectDialog>(nullptr), false);
    dialogs.emplace_back(std::make_unique<MacroSelectDialog>(nullptr), false);
    for (auto& [dialog, laidOut] : dialogs) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        // Showing the dialog and handling the pending events lets its layout settle before the
        // sizes are read.
        QApplication::processEvents();
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            // A layout gives hidden controls no place, so their sizes say nothing about the fit.
            if (!control->isVisible())
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            const QSize room = textRoom(*control);
            if (!room.isEmpty()) {
                EXPECT_GE(control->width(), room.width());
                EXPECT_GE(control->height(), room.height());
            }
            const bool textControl = qobject_cast<QLabel*>(control) ||
                                     qobject_cast<QAbstractButton*>(control) ||
                                     qobject_cast<QComboBox*>(control);
            if (laidOut && textControl) {
                EXPECT_GE(control->width(), control->sizeHint().width());
                EXPECT_GE(control->height(), control->sizeHint().height());
            }
        }
        dialog->hide();
    }
    // EXPECT does not leave the test on a failure, so this line is reached even when a control is
    // too small.
    QApplication::setFont(before);
}

} // namespace
} // namespace tavrix::test
