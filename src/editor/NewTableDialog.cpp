#include "editor/NewTableDialog.h"

#include "editor/ChipList.h"
#include "editor/DialogButtons.h"
#include "editor/TemplatePicker.h"
#include "keys/DialogLook.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tavrix {

namespace {

QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& text) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setToolTip(hint);
    return check;
}

} // namespace

NewTableDialog::NewTableDialog(QWidget* parent, bool offerTemplates) : QDialog(parent) {
    setObjectName(QStringLiteral("NewTableDialog"));
    setFixedDialogFlags(*this);

    m_chipList = makeChipList(this);
    // The list says what it chooses, and Alt and its key reach it.
    //: Above the list of chips in the New Table dialog
    auto* chipLabel = new QLabel(tr("C&hip:"), this);
    chipLabel->setObjectName(QStringLiteral("ChipLabel"));
    chipLabel->setBuddy(m_chipList);
    matrix8x8 = makeRadio(this, "Matrix8x8", tr("&8 x 8 Matrix"));
    matrix16x8 = makeRadio(this, "Matrix16x8", tr("&16 x 8 Matrix"));
    matrix20x12 = makeRadio(this, "Matrix20x12", tr("&20 x 12 Matrix"));
    matrix8x8->setChecked(true);
    //: The table type's option that lets keys send mouse buttons
    m_comboCheck = makeCheck(this, "ComboChk", tr("&Combo"), tr("mouse buttons assignable"));
    // Shown for the layout users know; no chip of the family has such keys yet.
    m_multimediaCheck =
        makeCheck(this, "MultimediaChk", tr("&Multimedia"), tr("Multimedia keys assignable"));
    m_multimediaCheck->setEnabled(false);
    m_okButton = makeDialogButton(*this, "OK", tr("OK"));
    m_okButton->setDefault(true);
    m_cancelButton = makeDialogButton(*this, "Cancel", tr("Cancel"));

    // The choices stand indented under the chip list.
    auto* choices = new QVBoxLayout;
    choices->setContentsMargins(48, 8, 0, 0);
    for (QWidget* matrix : {matrix8x8, matrix16x8, matrix20x12})
        choices->addWidget(matrix);
    choices->addSpacing(8);
    choices->addWidget(m_comboCheck);
    choices->addWidget(m_multimediaCheck);
    if (offerTemplates) {
        // The templates to the left of the type they set.
        m_templates = new TemplatePicker(this);
        auto* type = new QVBoxLayout;
        type->addWidget(chipLabel);
        type->addWidget(m_chipList);
        type->addLayout(choices);
        type->addStretch();
        auto* sides = new QHBoxLayout;
        sides->addWidget(m_templates);
        sides->addSpacing(16);
        sides->addLayout(type);
        layOutDialog(*this, {sides}, m_okButton, m_cancelButton);
        setTabOrder(m_templates, m_chipList);
        connect(m_templates, &TemplatePicker::templateChosen, this, &NewTableDialog::selectType);
        m_templates->setMatrix(selectedMatrix());
    } else {
        layOutDialog(*this, {chipLabel, m_chipList, choices}, m_okButton, m_cancelButton);
    }

    setTabOrder(m_chipList, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, matrix8x8);
    setTabOrder(matrix8x8, matrix16x8);
    setTabOrder(matrix16x8, matrix20x12);
    setTabOrder(matrix20x12, m_comboCheck);
    setTabOrder(m_comboCheck, m_multimediaCheck);

    connect(m_chipList, &QComboBox::activated, this, &NewTableDialog::applyChip);
    // A matrix chosen by the user or given way to by a chip.
    for (QRadioButton* matrix : {matrix8x8, matrix16x8, matrix20x12})
        connect(matrix, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                updateCombo();
        });
    connect(m_okButton, &QPushButton::clicked, this, &NewTableDialog::acceptType);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NewTableDialog::applyChip() {
    const Chip chip = selectedChip();
    // The loop below casts its index to Matrix, so the buttons must stand in the order of that
    // enumeration, smallest first.
    const std::array<QRadioButton*, matrixCount> matrices{matrix8x8, matrix16x8, matrix20x12};
    for (int m = 0; m < matrixCount; ++m)
        matrices[m]->setEnabled(typeExists({chip, Matrix(m), false}));
    // A matrix the chip lacks gives way to the chip's smallest one.
    if (!typeExists({chip, selectedMatrix(), false}))
        for (QRadioButton* matrix : matrices)
            if (matrix->isEnabled()) {
                // This emits toggled, so updateCombo already runs here for the new matrix.
                matrix->setChecked(true);
                break;
            }
    // The matrix may not have changed, in which case no toggled signal came, so Combo is brought
    // up to date for the new chip explicitly.
    m_comboCheck->setChecked(false);
    updateCombo();
}

Chip NewTableDialog::selectedChip() const {
    // An empty selection has index -1, which the clamp turns into 0, the first chip.
    return Chip(std::clamp(m_chipList->currentIndex(), 0, chipCount - 1));
}

Matrix NewTableDialog::selectedMatrix() const {
    return matrix8x8->isChecked() ? Matrix::M8x8
                                  : (matrix16x8->isChecked() ? Matrix::M16x8 : Matrix::M20x12);
}

void NewTableDialog::selectType(TableType type) {
    m_chipList->setCurrentIndex(type.chip);
    applyChip();
    const std::array<QRadioButton*, matrixCount> matrices{matrix8x8, matrix16x8, matrix20x12};
    matrices[type.matrix]->setChecked(true);
    m_comboCheck->setChecked(type.combo && m_comboCheck->isEnabled());
}

void NewTableDialog::updateCombo() {
    if (m_templates)
        m_templates->setMatrix(selectedMatrix());
    const bool allowed = comboAllowed({selectedChip(), selectedMatrix(), false});
    m_comboCheck->setEnabled(allowed);
    if (!allowed)
        m_comboCheck->setChecked(false);
}

void NewTableDialog::acceptType() {
    m_chosenType = {selectedChip(), selectedMatrix(), m_comboCheck->isChecked()};
    m_chosenTemplate.reset();
    if (m_templates) {
        // The user may give a template another type, where its keys fit.
        QString why;
        m_chosenTemplate = m_templates->chosenFor(m_chosenType, why);
        if (!why.isEmpty()) {
            platform::messageBoxes().information(
                this, windowTitle(),
                tr("The template does not fit this table type: %1.").arg(why),
                platform::Icon::Warning);
            return;
        }
    }
    accept();
}

} // namespace tavrix
