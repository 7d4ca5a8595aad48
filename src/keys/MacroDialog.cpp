#include "keys/MacroDialog.h"

#include "keys/DialogLook.h"
#include "keys/KeyButton.h"
#include "keys/KeySelectDialog.h"
#include "keys/HostLegendsChange.h"
#include "platform/DialogRunner.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace tavrix {
namespace {

bool isCtrlEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & Qt::ControlModifier);
}

bool isCtrlPress(std::uint16_t usage) {
    return usage == 0xE0 || usage == 0xE4;
}

} // namespace

// What differs between the three forms.
struct MacroDialog::Layout {
    const char* caption;
    const char* captionForKey; // %1 is the key's place: "Normal, row 3, column 4"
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
    // What the dialog edits: a Pentra or Quesk key's macro, a Sylvo or
    // Mirsk key's sequence of keys.
    static const Layout keys31{QT_TRANSLATE_NOOP("tavrix::MacroDialog", "Macro"),
                               QT_TRANSLATE_NOOP("tavrix::MacroDialog", "Macro for %1"),
                               31,
                               true,
                               true,
                               "OK"};
    static const Layout keys8{QT_TRANSLATE_NOOP("tavrix::MacroDialog", "Key sequence"),
                              QT_TRANSLATE_NOOP("tavrix::MacroDialog", "Key sequence for %1"),
                              8,
                              false,
                              false,
                              "Ok"};
    static const Layout keys4{QT_TRANSLATE_NOOP("tavrix::MacroDialog", "Key sequence"),
                              QT_TRANSLATE_NOOP("tavrix::MacroDialog", "Key sequence for %1"),
                              4,
                              false,
                              true,
                              "Ok"};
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
    auto* hint = new QLabel(
        tr("Type the keys: each goes into the next slot. Ctrl+Enter takes them; hold Esc to "
           "stop recording, then Esc cancels."),
        this);
    hint->setObjectName(QStringLiteral("finishHint"));
    // The hints wrap at the slots' width rather than widen the dialog.
    hint->setWordWrap(true);
    page->addWidget(hint);
    if (layout.hasMode) {
        // The choice in a line, where the tooltips tell it at length.
        auto* modes = new QLabel(tr("Stable plays the keys pressed; Typing plays them as "
                                    "typed, a modifier's release a key of its own."),
                                 this);
        modes->setObjectName(QStringLiteral("modeHint"));
        modes->setWordWrap(true);
        page->addWidget(modes);
    }
    page->activate();
    // The slots name their keys in the legends the user chose.
    connect(&hostLegendsNotice(), &HostLegendsNotice::changed, this, [this] {
        for (int k = 1; k <= this->slotCount(); ++k)
            setSlotCode(k, slotCode(k));
    });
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
        // One key per slot: a new key replaces it.
        connect(slot, &KeyButton::keyTyped, this,
                [this, k](KeyPosition, std::uint16_t usage) { slotKeyTyped(k, usage); });
        connect(slot, &KeyButton::mouseButton, this,
                [this, k](KeyPosition, Qt::MouseButton button) { slotMouseButton(k, button); });
        slot->installEventFilter(this);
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
    // Enter is a key of the macro; Ctrl+Enter is not one the slots take.
    //: The macro dialog's OK: Ctrl+Enter presses it while the slots take keys
    m_buttons->okButton()->setText(tr("OK (Ctrl+Enter)"));
    m_buttons->okButton()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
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

std::optional<PositionKeys> MacroDialog::execute(const KeyButton& key,
                                                 const PositionKeys& shown, TableType type) {
    m_type = type;
    // The title names the key being edited, where it sits in a grid.
    if (key.position().row > 0)
        setWindowTitle(tr(layoutOf(slotCount()).captionForKey).arg(key.positionInWords()));
    const bool hasMode = m_stableMode != nullptr;
    m_slotsStable = shown.stable;
    const int loaded = std::min(static_cast<int>(shown.keys.size()), slotCount());
    for (int k = 1; k <= slotCount(); ++k)
        setSlotCode(k, k <= loaded ? shown.keys[static_cast<std::size_t>(k - 1)] : 0);
    // The user asked to enter keys: the first free slot takes them at once.
    KeyButton* first = m_slots[static_cast<std::size_t>(std::min(loaded, slotCount() - 1))];
    first->setFocus();
    first->setRecording(true);
    if (hasMode && !shown.stable)
        m_typingMode->setChecked(true);

    placeOverKey(*this, key);
    const bool ok = platform::dialogs().exec(*this) == QDialog::Accepted;
    if (!ok)
        return std::nullopt;

    PositionKeys entered{{}, shown.macro, hasMode ? m_stableMode->isChecked() : shown.stable};
    for (const std::uint16_t code : m_codes)
        if (code != 0)
            entered.keys.push_back(code);
    return entered;
}

void MacroDialog::slotKeyTyped(int k, std::uint16_t usage) {
    // A stable macro records the keys pressed, not a modifier's release.
    if (keyEdit::isReleaseCode(usage) && m_slotsStable)
        return;
    m_ctrlTyped.reset();
    if (isCtrlPress(usage))
        m_ctrlTyped = CtrlTyped{k, slotCode(k)};
    setSlotCode(k, usage);
    slot(k)->focusNext();
}

void MacroDialog::slotMouseButton(int k, Qt::MouseButton button) {
    // A Combo table's mouse buttons are keys of a macro too.
    const std::uint16_t code = mouseButtonCode(button);
    if (!m_type.combo || code == 0)
        return;
    m_ctrlTyped.reset();
    setSlotCode(k, code);
    slot(k)->focusNext();
}

bool MacroDialog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
        isCtrlEnter(*static_cast<QKeyEvent*>(event))) {
        // Before the slot sees it: a recording slot would take Enter as a key.
        event->accept();
        if (type == QEvent::KeyPress)
            finishByKeyboard();
        return true;
    }
    if (auto* slot = qobject_cast<KeyButton*>(watched);
        slot && type == QEvent::KeyPress && !slot->recording())
        if (KeyButton* next = slotAfter(*slot, *static_cast<QKeyEvent*>(event))) {
            next->setFocus(Qt::OtherFocusReason);
            return true;
        }
    return QDialog::eventFilter(watched, event);
}

KeyButton* MacroDialog::slotAfter(const KeyButton& from, const QKeyEvent& key) const {
    // The slots stand as they are numbered, in rows of eight after the
    // place the mode choice takes.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return nullptr;
    const int first = m_stableMode ? 1 : 0;
    const int place = slotNumber(from) - 1 + first;
    int to = place;
    switch (key.key()) {
    case Qt::Key_Left:
        to = place - 1;
        break;
    case Qt::Key_Right:
        to = place + 1;
        break;
    case Qt::Key_Up:
        to = place - slotsPerRow;
        break;
    case Qt::Key_Down:
        to = place + slotsPerRow;
        break;
    case Qt::Key_Home:
        to = first;
        break;
    case Qt::Key_End:
        to = slotCount() - 1 + first;
        break;
    default:
        return nullptr;
    }
    // At an edge the focus stays.
    const int k = std::clamp(to - first, 0, slotCount() - 1) + 1;
    return slot(k);
}

void MacroDialog::finishByKeyboard() {
    if (m_ctrlTyped)
        setSlotCode(m_ctrlTyped->slot, m_ctrlTyped->before);
    m_ctrlTyped.reset();
    accept();
}

void MacroDialog::setSlotCode(int k, std::uint16_t code) {
    m_codes[static_cast<std::size_t>(k - 1)] = code;
    PositionKeys keys;
    keys.stable = m_slotsStable;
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
    if (executeKeyDialog(*slot, m_type, entry)) {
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
    m_slotsStable = stable;
    for (int k = 1; k <= slotCount(); ++k)
        setSlotCode(k, slotCode(k));
}

void MacroDialog::chooseStableMode() {
    setSlotsStable(true);
}

void MacroDialog::chooseTypingMode() {
    setSlotsStable(false);
}

std::optional<PositionKeys> openMacroDialogFor(const KeyButton& key, const PositionKeys& keys,
                                               TableType type) {
    if (type.chip == Chip::Bevra)
        return std::nullopt;
    MacroDialog dialog(keyLimit(type, key.position()), windowOfKey(key));
    return dialog.execute(key, keys, type);
}

} // namespace tavrix
