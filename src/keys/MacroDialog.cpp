#include "keys/MacroDialog.h"

#include "keys/DialogLook.h"
#include "keys/KeyButton.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroDialogOpener.h"
#include "platform/DialogRunner.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace tavrix {

// What differs between the three forms.
struct MacroDialog::Layout {
    const char* caption;
    int slotCount;
    bool hasMode;         // the stable/typing choice of the 31-key form
    bool lastSlotMovesOn; // a key typed into the last slot moves the focus to OK
    const char* okName;
};

namespace {

// The slots stand in rows of eight, as far apart as the grid's keys.
constexpr int slotsPerRow = 8;
constexpr int slotSpacing = 10;

} // namespace

const MacroDialog::Layout& MacroDialog::layoutOf(int slotCount) {
    static const Layout keys31{QT_TRANSLATE_NOOP("tavrix::MacroDialog", "31 key macro entry"), 31,
                               true, true, "OK"};
    static const Layout keys8{QT_TRANSLATE_NOOP("tavrix::MacroDialog", "8 key stable macro entry"),
                              8, false, false, "Ok"};
    static const Layout keys4{QT_TRANSLATE_NOOP("tavrix::MacroDialog", "4 key mirsk macro entry"),
                              4, false, true, "Ok"};
    switch (slotCount) {
    case 8:
        return keys8;
    case 4:
        return keys4;
    default:
        return keys31;
    }
}

MacroDialog::MacroDialog(int slotCount, QWidget* owner) : QDialog(owner) {
    const Layout& layout = layoutOf(slotCount);
    setObjectName(
        QStringLiteral("macroDialog%1").arg(layout.slotCount == 31 ? 32 : layout.slotCount));
    setWindowTitle(tr(layout.caption));
    setFont(smallDialogFont());
    setFixedDialogFlags(*this);
    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetFixedSize);
    QGridLayout* slotGrid = buildSlots(layout);
    page->addLayout(slotGrid);
    // Where the buttons' row is the wider, the slots keep their pitch.
    page->setAlignment(slotGrid, Qt::AlignHCenter);
    page->addSpacing(slotSpacing);
    page->addLayout(buildButtons(layout, *slotGrid));
    page->activate();
}

QGridLayout* MacroDialog::buildSlots(const Layout& layout) {
    auto* grid = new QGridLayout;
    grid->setSpacing(slotSpacing);
    // The 31 slots fill four rows of eight; the first row starts at its
    // second place, which the mode choice takes. A short row stands in the
    // middle.
    const int first = layout.hasMode ? 1 : 0;
    const bool centred = layout.slotCount < slotsPerRow;
    if (centred) {
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(layout.slotCount + 1, 1);
    }
    // Created in slot order, so the tab order runs through the slots first.
    for (int k = 1; k <= layout.slotCount; ++k) {
        auto* slot = new KeyButton(this);
        slot->setObjectName(QStringLiteral("slot%1").arg(k));
        slot->setChip(Chip::Bevra); // one key per slot: a new key replaces it
        connect(slot, &KeyButton::keysEntered, this,
                [this, k](KeyPosition, const PositionKeys& keys) {
                    setSlotCode(k, keys.keys.empty() ? 0 : keys.keys.back());
                });
        const int place = k - 1 + first;
        // Under the mode choice the slots keep close to the next column.
        const Qt::Alignment align =
            place % slotsPerRow == 0 && first ? Qt::AlignRight : Qt::Alignment();
        grid->addWidget(slot, place / slotsPerRow, place % slotsPerRow + (centred ? 1 : 0), align);
        m_slots.push_back(slot);
    }
    m_codes.assign(m_slots.size(), 0);
    m_slots.back()->setAutoNext(layout.lastSlotMovesOn);
    return grid;
}

QLayout* MacroDialog::buildButtons(const Layout& layout, QGridLayout& slotGrid) {
    // Created right after the slots: the last slot moves the focus on to OK.
    m_buttons = new OkCancelButtons(*this, layout.okName);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (layout.hasMode) {
        //: The macro's mode: only the keys pressed are recorded
        m_stableMode = new QRadioButton(tr("&Stable"), this);
        m_stableMode->setObjectName(QStringLiteral("Stable"));
        m_stableMode->setChecked(true);
        m_stableMode->setToolTip(
            tr("Stable: only the keys pressed are recorded. A modifier (Shift, Ctrl,"
               " Alt, Win) is a key of the macro like any other, and releasing it"
               " adds nothing."));
        connect(m_stableMode, &QRadioButton::clicked, this, [this] { chooseStableMode(); });
        //: The macro's mode: the keys are recorded as they are typed
        m_typingMode = new QRadioButton(tr("&Typing"), this);
        m_typingMode->setObjectName(QStringLiteral("Typing"));
        m_typingMode->setToolTip(
            tr("Typing: the keys are recorded as they are typed. A modifier (Shift,"
               " Ctrl, Alt, Win) goes down when pressed and stays down until its"
               " release, which is recorded as a key of its own (L-Shift Up ...)."));
        connect(m_typingMode, &QRadioButton::clicked, this, [this] { chooseTypingMode(); });
        // Beside the first row of slots, in the place the first slot leaves.
        auto* mode = new QVBoxLayout;
        mode->setSpacing(0);
        mode->addWidget(m_stableMode);
        mode->addWidget(m_typingMode);
        slotGrid.addLayout(mode, 0, 0);
    }

    // Speed buttons: they never take the focus, so they act on the slot that
    // has it.
    auto* row = new QHBoxLayout;
    auto speedButton = [this, row](const char* name, const QString& text,
                                   void (MacroDialog::*handler)()) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setFocusPolicy(Qt::NoFocus);
        // As tall as OK and Cancel beside them.
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, handler);
    };
    //: Edit the macro's slot that has the focus
    speedButton("Edit", tr("&Edit"), &MacroDialog::editSlot);
    speedButton("Insert", tr("&Insert"), &MacroDialog::insertSlot);
    speedButton("Delete", tr("&Delete"), &MacroDialog::deleteSlot);
    //: Empty every slot of the macro
    speedButton("ClearAll", tr("C&lear All"), &MacroDialog::clearSlots);
    row->addStretch(1);
    row->addSpacing(slotSpacing);
    row->addWidget(m_buttons);
    return row;
}

std::optional<PositionKeys> MacroDialog::execute(const KeyButton& button) {
    m_chip = button.chip();
    m_matrix = button.matrix();
    // The title names the key being edited, where it sits in a grid.
    if (button.position().row > 0)
        //: %1 is the dialog's title, %2 the key's place: "... - Normal, row 3, column 4"
        setWindowTitle(
            tr("%1 - %2").arg(tr(layoutOf(slotCount()).caption), button.positionInWords()));
    const PositionKeys& shown = button.shownKeys();
    const bool hasMode = m_stableMode != nullptr;
    for (KeyButton* slot : m_slots) {
        slot->setMatrix(button.matrix());
        slot->setCombo(button.combo());
        if (hasMode)
            slot->setStable(shown.stable);
    }
    const int loaded = std::min(button.keyCount(), slotCount());
    for (int k = 1; k <= slotCount(); ++k)
        setSlotCode(k, k <= loaded ? shown.keys[static_cast<std::size_t>(k - 1)] : 0);
    m_slots[std::min(loaded, slotCount() - 1)]->setFocus();
    if (hasMode && !shown.stable)
        m_typingMode->setChecked(true);

    placeOverKey(*this, button);
    const bool ok = platform::dialogs().exec(*this) == QDialog::Accepted;
    if (!ok)
        return std::nullopt;

    PositionKeys entered{{}, shown.macro, hasMode ? m_stableMode->isChecked() : shown.stable};
    for (const std::uint16_t code : m_codes)
        if (code != 0)
            entered.keys.push_back(code);
    return entered;
}

void MacroDialog::setSlotCode(int k, std::uint16_t code) {
    m_codes[static_cast<std::size_t>(k - 1)] = code;
    PositionKeys keys;
    keys.stable = slot(k)->stable();
    if (code != 0)
        keys.keys.push_back(code);
    slot(k)->showKeys(keys);
}

int MacroDialog::slotNumber(const KeyButton& slot) const {
    return static_cast<int>(std::find(m_slots.begin(), m_slots.end(), &slot) - m_slots.begin()) + 1;
}

KeyButton* MacroDialog::focusedSlot() const {
    QWidget* focused = focusWidget();
    for (KeyButton* slot : m_slots)
        if (slot == focused)
            return slot;
    return nullptr;
}

void MacroDialog::editSlot() {
    KeyButton* slot = focusedSlot();
    if (!slot)
        return;
    KeyEntry entry;
    if (executeKeyDialog(*slot, m_chip, m_matrix, entry)) {
        setSlotCode(slotNumber(*slot), entry.usage);
        slot->focusNext();
    }
}

// The keys shift; each slot keeps its own autoNext, so it keeps moving the
// focus on (or not) after the keys shift.
void MacroDialog::insertSlot() {
    KeyButton* focused = focusedSlot();
    if (!focused)
        return;
    const int t = slotNumber(*focused);
    for (int k = slotCount(); k > t; --k)
        setSlotCode(k, slotCode(k - 1));
    setSlotCode(t, 0);
}

void MacroDialog::deleteSlot() {
    KeyButton* focused = focusedSlot();
    if (!focused)
        return;
    for (int k = slotNumber(*focused); k < slotCount(); ++k)
        setSlotCode(k, slotCode(k + 1));
    setSlotCode(slotCount(), 0);
}

void MacroDialog::clearSlots() {
    for (int k = 1; k <= slotCount(); ++k)
        setSlotCode(k, 0);
    m_slots.front()->setFocus();
}

void MacroDialog::setSlotsStable(bool stable) {
    for (KeyButton* slot : m_slots)
        slot->setStable(stable);
}

void MacroDialog::chooseStableMode() {
    setSlotsStable(true);
}

void MacroDialog::chooseTypingMode() {
    setSlotsStable(false);
}

std::optional<PositionKeys> openMacroDialogFor(const KeyButton& button) {
    if (button.chip() == Chip::Bevra)
        return std::nullopt;
    MacroDialog dialog(button.keyLimit(), windowOfKey(button));
    return dialog.execute(button);
}

void installMacroDialogs() {
    setMacroDialogOpener(openMacroDialogFor);
}

} // namespace tavrix
