#include "editor/TableTypeDialog.h"

#include "document/ConversionLosses.h"
#include "document/HeaderBlock.h"
#include "document/TypeConversion.h"
#include "document/TypeRefusal.h"
#include "platform/DialogRunner.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

#include "editor/ChipList.h"
#include "editor/DialogButtons.h"
#include "keys/DialogLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include <string>
#include <vector>

namespace tavrix {

namespace {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString chipText(Chip chip) {
    return qText(chipNames[chip]);
}

// The plain QComboBox model lets an item be greyed out and passed over.
void enableItem(QComboBox& list, int index, bool enabled) {
    if (auto* model = qobject_cast<QStandardItemModel*>(list.model()))
        model->item(index)->setEnabled(enabled);
}

// A reason shows only when there is one to give, so the dialog stays as
// small as the choice in front of the user.
QLabel* makeReason(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setVisible(false);
    return label;
}

void showReason(QLabel& label, const QString& reason) {
    label.setText(reason);
    label.setVisible(!reason.isEmpty());
}

// One row of the choice: its label (the control's accessible name and
// access key), the control, and the reason beside it when it is greyed out.
void addChoiceRow(QGridLayout& grid, const QString& label, QWidget* control, QLabel* reason) {
    const int row = grid.rowCount();
    if (!label.isEmpty()) {
        auto* name = new QLabel(label, control->parentWidget());
        name->setBuddy(control);
        grid.addWidget(name, row, 0);
    }
    grid.addWidget(control, row, 1);
    grid.addWidget(reason, row, 2);
}

// Names what the conversion to `target` will not carry over and asks whether
// to go on; true at once when nothing is lost. A long list is cut short in
// the question and told whole in its details.
bool acceptLosses(QWidget* parent, const KeyTable& table, TableType target) {
    const std::vector<std::string> losses = conversionLosses(table, target);
    if (losses.empty())
        return true;
    QString text = TableTypeDialog::tr("This table does not carry over to %1 unchanged:\r\n")
                       .arg(chipText(target.chip));
    for (const std::string& loss : losses)
        text += QStringLiteral("\r\n") + platform::fromCoreText(loss);
    std::string detail;
    const std::vector<std::string> whole = conversionLosses(table, target, LossList::Whole);
    if (whole != losses)
        for (const std::string& loss : whole)
            detail += (detail.empty() ? "" : "\r\n") + loss;
    return platform::messageBoxes().confirm(parent, platform::applicationTitle(), text,
                                            platform::Icon::Warning, TableTypeDialog::tr("Convert"),
                                            platform::fromCoreText(detail));
}

} // namespace

TableTypeDialog::TableTypeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TableTypeDialog"));
    setFixedDialogFlags(*this);
    m_chips = makeChipList(this);
    m_chipReason = makeReason(this, "ChipReason");
    m_matrices = new QComboBox(this);
    m_matrices->setObjectName(QStringLiteral("MatrixSelection"));
    m_matrices->setEditable(false);
    for (int m = 0; m < matrixCount; ++m)
        m_matrices->addItem(qText(matrixName(static_cast<Matrix>(m))));
    m_matrixReason = makeReason(this, "MatrixReason");
    m_matrixNote = makeReason(this, "MatrixNote");
    //: The table type's option that lets keys send mouse buttons
    m_combo = new QCheckBox(tr("Co&mbo"), this);
    m_combo->setObjectName(QStringLiteral("Combo"));
    m_comboReason = makeReason(this, "ComboReason");
    m_okButton = makeDialogButton(*this, "OK", tr("OK"));
    m_okButton->setDefault(true);
    m_cancelButton = makeDialogButton(*this, "Cancel", tr("Cancel"));
    auto* choice = new QGridLayout;
    addChoiceRow(*choice, tr("C&hip:"), m_chips, m_chipReason);
    addChoiceRow(*choice, tr("Ma&trix:"), m_matrices, m_matrixReason);
    choice->addWidget(m_matrixNote, choice->rowCount(), 1, 1, 2);
    addChoiceRow(*choice, QString(), m_combo, m_comboReason);
    choice->setColumnStretch(3, 1);
    layOutDialog(*this, {choice}, m_okButton, m_cancelButton);
    connect(m_chips, &QComboBox::activated, this, &TableTypeDialog::followChip);
    connect(m_matrices, &QComboBox::activated, this, &TableTypeDialog::followMatrix);
    connect(m_okButton, &QPushButton::clicked, this, &TableTypeDialog::acceptChip);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setCurrentType(m_current);
}

Chip TableTypeDialog::shownChip() const {
    return static_cast<Chip>(m_chips->currentIndex());
}

Matrix TableTypeDialog::shownMatrix() const {
    return static_cast<Matrix>(m_matrices->currentIndex());
}

void TableTypeDialog::setCurrentType(TableType current) {
    m_current = current;
    QStringList refused;
    for (int c = 0; c < chipCount; ++c) {
        const Chip chip = static_cast<Chip>(c);
        const bool converts = chip == current.chip || convertsTo(current, chip);
        enableItem(*m_chips, c, converts);
        if (converts)
            continue;
        std::vector<Matrix> matrices;
        for (int m = 0; m < matrixCount; ++m)
            if (typeExists({chip, static_cast<Matrix>(m), false}))
                matrices.push_back(static_cast<Matrix>(m));
        //: %1 is a chip, %2 one or more matrices: "Tavrix Mirsk takes only 8x8 tables"
        refused.append(
            tr("%1 takes only %2 tables")
                .arg(chipText(chip), platform::fromCoreText(matrixAlternatives(matrices))));
    }
    showReason(*m_chipReason, refused.join(QStringLiteral("; ")));
    m_chips->setCurrentIndex(current.chip);
    m_matrices->setCurrentIndex(current.matrix);
    m_combo->setChecked(current.combo);
    followMatrix();
}

void TableTypeDialog::selectChip(Chip chip) {
    m_chips->setCurrentIndex(chip);
    followChip();
}

// A new chip brings the matrix and Combo that a change of chip alone gives:
// what the table has where the chip has it.
void TableTypeDialog::followChip() {
    const Chip chip = shownChip();
    const TableType made = chip == m_current.chip ? m_current : convertedType(m_current, chip);
    std::vector<Matrix> missing;
    for (int m = 0; m < matrixCount; ++m) {
        const bool exists = typeExists({chip, static_cast<Matrix>(m), false});
        enableItem(*m_matrices, m, exists);
        if (!exists)
            missing.push_back(static_cast<Matrix>(m));
    }
    showReason(*m_matrixReason, missing.empty()
                                    ? QString()
                                    : platform::fromCoreText(whyMatricesAreMissing(chip, missing)));
    m_matrices->setCurrentIndex(made.matrix);
    m_combo->setChecked(made.combo);
    followMatrix();
}

void TableTypeDialog::followMatrix() {
    const TableType shown{shownChip(), shownMatrix(), false};
    const bool combo = comboAllowed(shown);
    m_combo->setEnabled(combo);
    if (!combo)
        m_combo->setChecked(false);
    showReason(*m_comboReason, platform::fromCoreText(whyComboIsRefused(shown)));
    // Only where the table's own matrix is missing and the next one up is
    // taken, as a change of chip alone does it.
    const bool widened = shown.chip != m_current.chip &&
                         !typeExists({shown.chip, m_current.matrix, false}) &&
                         convertsTo(m_current, shown.chip) &&
                         shown.matrix == convertedType(m_current, shown.chip).matrix;
    //: %1 is a chip, %2 and %3 matrices: "Tavrix Quesk has no 8x8 matrix: the table becomes 16x8."
    showReason(*m_matrixNote,
               widened ? tr("%1 has no %2 matrix:\nthe table becomes %3.")
                             .arg(chipText(shown.chip), qText(matrixName(m_current.matrix)),
                                  qText(matrixName(shown.matrix)))
                       : QString());
}

void TableTypeDialog::acceptChip() {
    m_chosenType = {shownChip(), shownMatrix(), m_combo->isChecked()};
    accept();
}

std::optional<TableType> askConversionTarget(QWidget* parent, const KeyTable& table) {
    const TableType current = table.tableType;
    TableTypeDialog dialog(parent);
    dialog.setCurrentType(current);
    if (platform::dialogs().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    const TableType chosen = dialog.chosenType();
    if (chosen == current || !acceptLosses(parent, table, chosen))
        return std::nullopt;
    return chosen;
}

} // namespace tavrix
