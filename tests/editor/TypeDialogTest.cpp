/*
 * Plays a user's choices on two dialogs and compares what stays enabled and what OK returns. For
 * the new-table form, a driver class turns each row's step string into list choices and clicks on
 * controls found by object name. The other form only gets a chip selected and has to return it.
 * The form sizes are compared to the pixel, so a change of layout shows up here as well.
 */
#include "ConvDialog.h"
#include "NewDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <gtest/gtest.h>

namespace tavrix::test {
namespace {

// A user's steps on the new-table dialog: a chip initial (B S P Q M) picks
// that chip, "8", "16" or "20" clicks a matrix, "C" clicks Combo.
struct TNewDialogCase {
    const char* Steps;
    const char* Enabled; // the matrices and Combo that can be used afterwards
    TTableType Result;   // what OK then gives
};

// Rows with a chip after a matrix show what the chip does to the choice already made: "20 M" falls
// back to 8x8, since Mirsk leaves no other matrix enabled, while "20 P" keeps 20x12. "P" alone
// moves the initial 8x8 to 16x8.
const TNewDialogCase NewDialogCases[] = {
    {"", "8 16 20 C", {txcBevra, txm8x8, false}},
    {"P", "16 20 C", {txcPentra, txm16x8, false}},
    {"20 M", "8", {txcMirsk, txm8x8, false}},
    {"C 20", "8 16 20", {txcBevra, txm20x12, false}},
    {"C 20 16", "8 16 20 C", {txcBevra, txm16x8, false}},
    {"C S", "8 16 20 C", {txcSylvo, txm8x8, false}},
    {"M B", "8 16 20 C", {txcBevra, txm8x8, false}},
    {"Q 20 C", "16 20", {txcQuesk, txm20x12, false}},
    {"S 16 C", "8 16 20 C", {txcSylvo, txm16x8, true}},
    {"P 16 C 8", "16 20 C", {txcPentra, txm16x8, true}},
    {"20 P", "16 20", {txcPentra, txm20x12, false}},
};

class NewDialog {
public:
    void Run(const QString& steps) {
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // B, S, P, Q and M give 0 to 4, the index used for the list; the other steps give -1.
            const int chip = QStringLiteral("BSPQM").indexOf(step);
            if (chip >= 0) {
                List()->setCurrentIndex(chip);
                // Qt emits activated only for a user's choice, not for setCurrentIndex, so the
                // signal is sent by hand as well.
                emit List()->activated(chip);
            } else if (step == QLatin1String("C")) {
                // Has no effect while Combo is disabled: "Q 20 C" ends without it.
                Check("ComboChk")->click();
            } else {
                Radio(step)->click();
            }
        }
    }
    QString Enabled() {
        QStringList enabled;
        for (const char* matrix : {"8", "16", "20"})
            if (Radio(QString::fromLatin1(matrix))->isEnabled())
                enabled << QString::fromLatin1(matrix);
        if (Check("ComboChk")->isEnabled())
            enabled << QStringLiteral("C");
        return enabled.join(QLatin1Char(' '));
    }
    QComboBox* List() { return Form.findChild<QComboBox*>(QStringLiteral("TavrixSelection")); }
    // Every text other than 8 and 16 selects the 20x12 button.
    QRadioButton* Radio(const QString& rows) {
        const QString name = rows == QLatin1String("8")    ? QStringLiteral("Matrix8x8")
                             : rows == QLatin1String("16") ? QStringLiteral("Matrix16x8")
                                                           : QStringLiteral("Matrix20x12");
        return Form.findChild<QRadioButton*>(name);
    }
    QCheckBox* Check(const char* name) {
        return Form.findChild<QCheckBox*>(QString::fromLatin1(name));
    }
    TNewDialogForm Form;
};

TEST(NewDialogTest, OffersOnlyTypesThatExist) {
    for (const TNewDialogCase& row : NewDialogCases) {
        SCOPED_TRACE(row.Steps);
        // A new form per row, because the steps count from its opening state.
        NewDialog dialog;
        dialog.Run(QString::fromLatin1(row.Steps));
        EXPECT_EQ(dialog.Enabled().toStdString(), row.Enabled);
        EXPECT_FALSE(dialog.Check("MultimediaChk")->isEnabled());
        // Combo is never left ticked where it cannot be used.
        if (!dialog.Check("ComboChk")->isEnabled()) {
            EXPECT_FALSE(dialog.Check("ComboChk")->isChecked());
        }

        dialog.Form.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        EXPECT_EQ(dialog.Form.result(), QDialog::Accepted);
        const TTableType chosen = dialog.Form.ChosenType();
        EXPECT_EQ(chosen.Chip, row.Result.Chip);
        EXPECT_EQ(chosen.Matrix, row.Result.Matrix);
        EXPECT_EQ(chosen.Combo, row.Result.Combo);
        EXPECT_TRUE(TypeExists(chosen));
    }
}

TEST(NewDialogTest, FormAsDesigned) {
    NewDialog dialog;
    EXPECT_EQ(dialog.Form.size(), QSize(250, 210));
    QStringList chips;
    for (int i = 0; i < dialog.List()->count(); ++i)
        chips << dialog.List()->itemText(i);
    // Run() picks chips by position, so this order has to match its letters.
    EXPECT_EQ(chips.join(QLatin1Char(',')).toStdString(),
              "Tavrix Bevra,Tavrix Sylvo,Tavrix Pentra,Tavrix Quesk,Tavrix Mirsk");
    EXPECT_FALSE(dialog.List()->isEditable());
    // The same start as in the row without steps, where OK gives 8x8.
    EXPECT_TRUE(dialog.Radio(QStringLiteral("8"))->isChecked());
    EXPECT_TRUE(dialog.Form.findChild<QPushButton*>(QStringLiteral("OK"))->isDefault());

    dialog.Form.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(dialog.Form.result(), QDialog::Rejected);
}

TEST(ConvDialogTest, OpensOnTheCurrentChip) {
    TConvDialogForm form;
    form.SelectChip(txcQuesk);
    auto* list = form.findChild<QComboBox*>(QStringLiteral("TavrixSelection"));
    EXPECT_EQ(list->currentText().toStdString(), "Tavrix Quesk");
    EXPECT_EQ(form.size(), QSize(250, 76));
    form.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The chip set by SelectChip comes back unchanged when OK is pressed without another choice.
    EXPECT_EQ(form.ChosenChip(), txcQuesk);
}

} // namespace
} // namespace tavrix::test
