/*
 * Builds the modal key picker and turns one pick into a key entry. A static table supplies the
 * on-screen keys and two code arrays supply the pick lists, so an index into a table is also the
 * index of its widget or list item. An on-screen key and the two lists are three rival sources for
 * SelectedCode_: each handler stores its own code and clears the others, and 0 means nothing is
 * chosen. ExecuteKeyDialog creates the dialog, enables the extra keys before running it, then
 * reads the code and looks up its entry.
 */
#include "SelKeyDialog.h"

#include "DialogRunner.h"
#include "Glyphs.h"
#include "TavrixButton.h"
#include "TavrixDialogLook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace tavrix {

namespace {

// One key of the on-screen keyboard: its face (a text, or a glyph by name),
// the code it stands for and its place in client pixels.
struct TOnScreenKey {
    // Ignored when Glyph is set. The 129-pixel key in Row6 has an empty face and no glyph, so it
    // stays blank.
    const char* Face;
    const char* Glyph; // null for a text face
    // Must not be 0, which the dialog reads as "nothing chosen", and must be unique in the table,
    // because KeyButton returns the first match.
    std::uint16_t Code;
    int Left;
    int Top;
    int Width;
    // Two rows of 22 plus the 2-pixel gap make the 46 of the tall keypad keys: "+" starts at 96
    // and ends at 142, just where Row4 (120 + 22) ends.
    int Height = 22;
};

// Neighbouring rows are 24 apart, which leaves 2 pixels between 22-pixel keys; Row1 to Row2 is 32,
// setting the function keys apart from the rest.
constexpr int Row0 = 16, Row1 = 40, Row2 = 72, Row3 = 96, Row4 = 120, Row5 = 144, Row6 = 168;
constexpr int BottomRow = 232;

// Row by row, left to right; the first 116 are SpeedButton1 to SpeedButton116,
// the last five FN1, FN2, Mouse1 (left), Mouse2 (middle) and Mouse3 (right).
const std::array<TOnScreenKey, OnScreenKeyCount> OnScreenKeys{{
    {"F13", nullptr, 0x68, 56, Row0, 31},
    {"F14", nullptr, 0x69, 88, Row0, 31},
    {"F15", nullptr, 0x6A, 120, Row0, 31},
    {"F16", nullptr, 0x6B, 152, Row0, 31},
    {"F17", nullptr, 0x6C, 184, Row0, 31},
    {"F18", nullptr, 0x6D, 216, Row0, 31},
    {"F19", nullptr, 0x6E, 248, Row0, 31},
    {"F20", nullptr, 0x6F, 280, Row0, 31},
    {"F21", nullptr, 0x70, 312, Row0, 31},
    {"F22", nullptr, 0x71, 344, Row0, 31},
    {"F23", nullptr, 0x72, 376, Row0, 31},
    {"F24", nullptr, 0x73, 408, Row0, 31},

    {"Esc", nullptr, 0x29, 19, Row1, 27},
    {"F1", nullptr, 0x3A, 56, Row1, 31},
    {"F2", nullptr, 0x3B, 88, Row1, 31},
    {"F3", nullptr, 0x3C, 120, Row1, 31},
    {"F4", nullptr, 0x3D, 152, Row1, 31},
    {"F5", nullptr, 0x3E, 184, Row1, 31},
    {"F6", nullptr, 0x3F, 216, Row1, 31},
    {"F7", nullptr, 0x40, 248, Row1, 31},
    {"F8", nullptr, 0x41, 280, Row1, 31},
    {"F9", nullptr, 0x42, 312, Row1, 31},
    {"F10", nullptr, 0x43, 344, Row1, 31},
    {"F11", nullptr, 0x44, 376, Row1, 31},
    {"F12", nullptr, 0x45, 408, Row1, 31},
    {"PrtScr", nullptr, 0x46, 476, Row1, 35},
    {"Scroll", nullptr, 0x47, 512, Row1, 35},
    {"Pause", nullptr, 0x48, 548, Row1, 35},

    {"`", nullptr, 0x35, 59, Row2, 27},
    {"1", nullptr, 0x1E, 87, Row2, 27},
    {"2", nullptr, 0x1F, 115, Row2, 27},
    {"3", nullptr, 0x20, 143, Row2, 27},
    {"4", nullptr, 0x21, 171, Row2, 27},
    {"5", nullptr, 0x22, 199, Row2, 27},
    {"6", nullptr, 0x23, 227, Row2, 27},
    {"7", nullptr, 0x24, 255, Row2, 27},
    {"8", nullptr, 0x25, 283, Row2, 27},
    {"9", nullptr, 0x26, 311, Row2, 27},
    {"0", nullptr, 0x27, 339, Row2, 27},
    {"-", nullptr, 0x2D, 367, Row2, 27},
    {"=", nullptr, 0x2E, 395, Row2, 27},
    {"", "RsBack", 0x2A, 423, Row2, 35},
    {"Ins", nullptr, 0x49, 476, Row2, 35},
    {"Home", nullptr, 0x4A, 512, Row2, 35},
    {"PgUp", nullptr, 0x4B, 548, Row2, 35},
    {"Num", nullptr, 0x53, 599, Row2, 27},
    {"/", nullptr, 0x54, 627, Row2, 27},
    {"*", nullptr, 0x55, 655, Row2, 27},
    {"-", nullptr, 0x56, 683, Row2, 27},

    {"", "RsTab", 0x2B, 54, Row3, 42},
    {"Q", nullptr, 0x14, 97, Row3, 27},
    {"W", nullptr, 0x1A, 125, Row3, 27},
    {"E", nullptr, 0x08, 153, Row3, 27},
    {"R", nullptr, 0x15, 181, Row3, 27},
    {"T", nullptr, 0x17, 209, Row3, 27},
    {"Y", nullptr, 0x1C, 237, Row3, 27},
    {"U", nullptr, 0x18, 265, Row3, 27},
    {"I", nullptr, 0x0C, 293, Row3, 27},
    {"O", nullptr, 0x12, 321, Row3, 27},
    {"P", nullptr, 0x13, 349, Row3, 27},
    {"[", nullptr, 0x2F, 377, Row3, 27},
    {"]", nullptr, 0x30, 405, Row3, 27},
    {"\\", nullptr, 0x31, 433, Row3, 27},
    {"Del", nullptr, 0x4C, 476, Row3, 35},
    {"End", nullptr, 0x4D, 512, Row3, 35},
    {"PgDn", nullptr, 0x4E, 548, Row3, 35},
    {"7", nullptr, 0x5F, 599, Row3, 27},
    {"8", nullptr, 0x60, 627, Row3, 27},
    {"9", nullptr, 0x61, 655, Row3, 27},
    {"+", nullptr, 0x57, 683, Row3, 27, 46},

    {"Caps", nullptr, 0x39, 56, Row4, 35},
    {"A", nullptr, 0x04, 92, Row4, 27},
    {"S", nullptr, 0x16, 120, Row4, 27},
    {"D", nullptr, 0x07, 148, Row4, 27},
    {"F", nullptr, 0x09, 176, Row4, 27},
    {"G", nullptr, 0x0A, 204, Row4, 27},
    {"H", nullptr, 0x0B, 232, Row4, 27},
    {"J", nullptr, 0x0D, 260, Row4, 27},
    {"K", nullptr, 0x0E, 288, Row4, 27},
    {"L", nullptr, 0x0F, 316, Row4, 27},
    {";", nullptr, 0x33, 344, Row4, 27},
    {"'", nullptr, 0x34, 372, Row4, 27},
    {"", "RsEnter", 0x28, 400, Row4, 45},
    {"4", nullptr, 0x5C, 599, Row4, 27},
    {"5", nullptr, 0x5D, 627, Row4, 27},
    {"6", nullptr, 0x5E, 655, Row4, 27},

    {"Shift", nullptr, 0xE1, 70, Row5, 34},
    {"Z", nullptr, 0x1D, 105, Row5, 27},
    {"X", nullptr, 0x1B, 133, Row5, 27},
    {"C", nullptr, 0x06, 161, Row5, 27},
    {"V", nullptr, 0x19, 189, Row5, 27},
    {"B", nullptr, 0x05, 217, Row5, 27},
    {"N", nullptr, 0x11, 245, Row5, 27},
    {"M", nullptr, 0x10, 273, Row5, 27},
    {",", nullptr, 0x36, 301, Row5, 27},
    {".", nullptr, 0x37, 329, Row5, 27},
    {"/", nullptr, 0x38, 356, Row5, 27},
    {"Shift", nullptr, 0xE5, 385, Row5, 34},
    {"", "RsUp", 0x52, 512, Row5, 35},
    {"1", nullptr, 0x59, 599, Row5, 27},
    {"2", nullptr, 0x5A, 627, Row5, 27},
    {"3", nullptr, 0x5B, 655, Row5, 27},
    {"", "RsEnter", 0x58, 683, Row5, 27, 46},

    {"Ctrl", nullptr, 0xE0, 55, Row6, 34},
    {"Win", nullptr, 0xE3, 91, Row6, 34},
    {"Alt", nullptr, 0xE2, 127, Row6, 34},
    {"", nullptr, 0x2C, 162, Row6, 129},
    {"Alt Gr", nullptr, 0xE6, 292, Row6, 38},
    {"Win", nullptr, 0xE7, 331, Row6, 34},
    {"Menu", nullptr, 0x65, 366, Row6, 38},
    {"Ctrl", nullptr, 0xE4, 405, Row6, 34},
    {"", "RsLeft", 0x50, 476, Row6, 35},
    {"", "RsDown", 0x51, 512, Row6, 35},
    {"", "RsRight", 0x4F, 548, Row6, 35},
    {"0", nullptr, 0x62, 599, Row6, 54},
    {".", nullptr, 0x63, 655, Row6, 27},

    {"", "RsFN1", 0xFF, 488, BottomRow, 36, 35},
    {"", "RsFN2", 0xFE, 525, BottomRow, 36, 35},
    {"", "RsMouseL", 0xFD, 600, BottomRow, 36, 35},
    {"", "RsMouseM", 0xFB, 637, BottomRow, 36, 35},
    {"", "RsMouseR", 0xFC, 674, BottomRow, 36, 35},
}};

// Table entries from this index on are the extra keys, which start disabled and are switched by
// EnableExtraKeys.
constexpr int SpeedButtonCount = 116;
// Positions in OnScreenKeys, and so in Keys; reordering the end of the table means changing these
// too. The codes don't follow the positions: Mouse2 at 119 has 0xFB, Mouse3 at 120 has 0xFC and
// Mouse1 at 118 has 0xFD.
constexpr int FN1Index = 116, FN2Index = 117, Mouse1Index = 118, Mouse2Index = 119,
              Mouse3Index = 120;

// Names the buttons by table position, counted from 1: index 12, the Esc key, becomes
// SpeedButton13. Inserting a key in the middle of the table therefore renames all the speed
// buttons after it.
QString KeyObjectName(int index) {
    switch (index) {
    case FN1Index:
        return QStringLiteral("FN1");
    case FN2Index:
        return QStringLiteral("FN2");
    case Mouse1Index:
        return QStringLiteral("Mouse1");
    case Mouse2Index:
        return QStringLiteral("Mouse2");
    case Mouse3Index:
        return QStringLiteral("Mouse3");
    default:
        return QStringLiteral("SpeedButton%1").arg(index + 1);
    }
}

// Runs parallel to SpecialKeyCodes: the name at an index labels the code at the same index, so
// both must be edited together. For example "Return" is item 2 and stands for 0x9E. One name too
// many fails to compile, but one too few leaves a null pointer at the end without an error.
const char* const SpecialKeyNames[SpecialKeyCount] = {
    "Hash 2 (non US keyboard ~ left of Enter key)",
    "Backslash 2 (non US keyboard | near left shift key)",
    "Return (this is neither Enter nor Num-Enter)",
    "Power",
    "Execute",
    "Help",
    "Menu",
    "Select",
    "Stop",
    "Again",
    "Undo",
    "Cut",
    "Copy",
    "Paste",
    "Find",
    "Mute",
    "VolUp",
    "VolDn",
    "LockCaps",
    "LockNum",
    "LockScroll",
    "Inatl1",
    "Inatl2",
    "Inatl3",
    "Inatl4",
    "Inatl5",
    "Inatl6",
    "Inatl7",
    "Inatl8",
    "Inatl9",
    "Lang1",
    "Lang2",
    "Lang3",
    "Lang4",
    "Lang5",
    "Lang6",
    "Lang7",
    "Lang8",
    "Lang9",
    "AltErase",
    "SysReq",
    "Cancel",
    "Clear",
    "Prior",
    "Sep",
    "Out",
    "Oper",
    "ClrAgain",
    "CrSel",
    "ExSel",
    "Num , (keypad comma for all languages)",
    "Num =",
    "Num =2",
};

// Joins three ranges of 11, 8 and 11 codes, which must add up to VerySpecialKeyCount (30), since
// the writes to codes[i++] have no bounds check. The gap from 0xB0 to 0xE7 includes the modifiers
// 0xE0 to 0xE7, which the on-screen keyboard already offers; 0xFB to 0xFF are its mouse and FN
// keys.
std::array<std::uint16_t, VerySpecialKeyCount> MakeVerySpecialKeyCodes() {
    std::array<std::uint16_t, VerySpecialKeyCount> codes{};
    int i = 0;
    for (std::uint16_t c = 0xA5; c <= 0xAF; ++c)
        codes[i++] = c;
    for (std::uint16_t c = 0xE8; c <= 0xEF; ++c)
        codes[i++] = c;
    for (std::uint16_t c = 0xF0; c <= 0xFA; ++c)
        codes[i++] = c;
    return codes;
}

} // namespace

// In the order of SpecialKeyNames, not sorted: the last three, 0x85, 0x86 and 0x67, belong to the
// "Num" entries that close the name list. The extern declaration in the header gives this const
// array external linkage.
const std::array<std::uint16_t, SpecialKeyCount> SpecialKeyCodes{
    0x32, 0x64, 0x9E, 0x66, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D,
    0x7E, 0x7F, 0x80, 0x81, 0x82, 0x83, 0x84, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D,
    0x8E, 0x8F, 0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B,
    0x9C, 0x9D, 0x9F, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0x85, 0x86, 0x67,
};

const std::array<std::uint16_t, VerySpecialKeyCount> VerySpecialKeyCodes =
    MakeVerySpecialKeyCodes();

// The level count comes from chip and matrix together. With two levels FN1 is allowed and FN2 is
// not; with three or more both are.
bool FN1Allowed(TTavrixChip chip, TTavrixMatrix matrix) {
    return LevelCount({chip, matrix, false}) >= 2;
}

bool FN2Allowed(TTavrixChip chip, TTavrixMatrix matrix) {
    return LevelCount({chip, matrix, false}) >= 3;
}

// The order matters. The font is set first because the children inherit it and the labels and
// drop-downs are measured with it. BuildOtherControls puts the lists into the tab order, so
// BuildLists must have run, and OK exists only after BuildOtherControls.
TKeyDialog::TKeyDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("KeyDialog"));
    setWindowTitle(QStringLiteral("Enter any key..."));
    setFont(FormFont());
    SetFixedDialogFrame(*this, 740, 366);
    BuildKeys();
    BuildLists();
    BuildOtherControls();
    OK->setFocus();
}

// Creates one checkable button per table entry and stores it at the same index in Keys, which
// KeyButton and EnableExtraKeys rely on. The dialog, as parent, owns the buttons.
void TKeyDialog::BuildKeys() {
    for (int i = 0; i < OnScreenKeyCount; ++i) {
        const TOnScreenKey& key = OnScreenKeys[i];
        auto* button = new QToolButton(this);
        button->setObjectName(KeyObjectName(i));
        // Carries the key code on the button itself, so ButtonClick can read it back without
        // searching the table.
        button->setProperty("Tag", key.Code);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus); // like any speed button
        button->setGeometry(key.Left, key.Top, key.Width, key.Height);
        if (key.Glyph) {
            const QString glyph = QString::fromLatin1(key.Glyph);
            button->setIcon(GlyphIcon(glyph));
            button->setIconSize(GlyphSize(glyph));
        } else {
            button->setText(QString::fromLatin1(key.Face));
        }
        // The clicked signal comes from a click, not from setChecked, so releasing other keys in
        // code doesn't bring control back here.
        connect(button, &QToolButton::clicked, this, [this, button] { KeyClicked(button); });
        Keys[i] = button;
    }
    // The FN and mouse keys stay unavailable until EnableExtraKeys is called, so a caller that
    // skips it offers none of them.
    for (int i = SpeedButtonCount; i < OnScreenKeyCount; ++i)
        Keys[i]->setEnabled(false);
}

namespace {

// A pick list that drops down as a short scrolling list below itself, rather
// than as a menu of all its items over the screen.
void MakeShortDropDown(QComboBox& list) {
    // Without this, styles that show the list as a menu ignore the limit of visible items set
    // next.
    list.setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    list.setMaxVisibleItems(8);
    // Wide enough for its longest item.
    list.view()->setMinimumWidth(list.view()->sizeHintForColumn(0) + 24);
}

} // namespace

void TKeyDialog::BuildLists() {
    SpecialKeys = new QComboBox(this);
    SpecialKeys->setObjectName(QStringLiteral("SpecialKeys"));
    SpecialKeys->setGeometry(120, 232, 273, 21);
    for (const char* name : SpecialKeyNames)
        SpecialKeys->addItem(QString::fromLatin1(name));
    // Called after the items are added, because the width is measured from them.
    MakeShortDropDown(*SpecialKeys);
    // Adding the first item to an empty combo box makes it current, so the selection is cleared to
    // start with nothing chosen.
    SpecialKeys->setCurrentIndex(-1);
    connect(SpecialKeys, &QComboBox::activated, this, [this] { SpecialKeysSelect(); });

    VerySpecialKeys = new QComboBox(this);
    VerySpecialKeys->setObjectName(QStringLiteral("VerySpecialKeys"));
    VerySpecialKeys->setGeometry(120, 280, 273, 21);
    // Items follow the array order, so the item index finds the code again later. Each is shown as
    // two upper-case hex digits: 0xA5 becomes "$A5".
    for (std::uint16_t code : VerySpecialKeyCodes)
        VerySpecialKeys->addItem(
            QStringLiteral("$%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
    MakeShortDropDown(*VerySpecialKeys);
    VerySpecialKeys->setCurrentIndex(-1);
    connect(VerySpecialKeys, &QComboBox::activated, this, [this] { VerySpecialKeysSelect(); });
}

void TKeyDialog::BuildOtherControls() {
    auto label = [this](const char* name, const char* text, QRect place, const QFont& font) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        // Set before sizeHint is taken, or the bold label would be measured in the wrong font.
        l->setFont(font);
        // The places hold for the forms' original font; a wider desktop font
        // makes a label grow to the right instead of cutting its text.
        const QSize fit = l->sizeHint();
        l->setGeometry(place.left(), place.top(), std::max(place.width(), fit.width()),
                       std::max(place.height(), fit.height()));
    };
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(10);
    label("Label2", "US keyboard layout", QRect(568, 8, 138, 16), bold);
    label("Label1", "Non-standard keys:", QRect(120, 216, 92, 13), font());
    label("Label4", "Very special keys:", QRect(120, 264, 85, 13), font());
    label("Label3", "Mouse:", QRect(600, 216, 35, 13), font());

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setGeometry(32, 314, 681, 3);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(216, 328, 75, 25);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, [this] { OKClick(); });

    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(384, 328, 75, 25);
    // Cancelling leaves SelectedCode_ as it was, so a caller must check the dialog's result and
    // not the code alone.
    connect(Cancel, &QPushButton::clicked, this, [this] { reject(); });

    // Each call places its second widget after its first, so the calls must chain in this order.
    // The on-screen keys take no focus and stay out of the Tab sequence.
    setTabOrder(OK, Cancel);
    setTabOrder(Cancel, SpecialKeys);
    setTabOrder(SpecialKeys, VerySpecialKeys);
}

void TKeyDialog::EnableExtraKeys(bool combo, TTavrixChip chip, TTavrixMatrix matrix) {
    Keys[Mouse1Index]->setEnabled(combo);
    Keys[Mouse2Index]->setEnabled(combo);
    Keys[Mouse3Index]->setEnabled(combo);
    Keys[FN1Index]->setEnabled(FN1Allowed(chip, matrix));
    Keys[FN2Index]->setEnabled(FN2Allowed(chip, matrix));
}

// Finds the table entry and returns the button at the same index, enabled or not. Codes from the
// two lists have no on-screen key and give null, as does 0.
QToolButton* TKeyDialog::KeyButton(std::uint16_t code) const {
    for (int i = 0; i < OnScreenKeyCount; ++i)
        if (OnScreenKeys[i].Code == code)
            return Keys[i];
    return nullptr;
}

void TKeyDialog::KeyClicked(QToolButton* sender) {
    // The keys form one group in which at most one is down; clicking the key
    // that is down releases it, so the group can also have none down.
    if (sender->isChecked())
        for (QToolButton* key : Keys)
            if (key != sender)
                key->setChecked(false);
    // Runs after the other keys are released, so the key remembered as LastButton is the one that
    // can still be down.
    ButtonClick(sender);
}

// Expects the other keys to be released already, as KeyClicked does; it handles just the code and
// the lists.
void TKeyDialog::ButtonClick(QAbstractButton* sender) {
    LastButton = sender;
    if (sender->isChecked()) {
        SelectedCode_ = static_cast<std::uint16_t>(sender->property("Tag").toUInt() & 0xFFFF);
        SpecialKeys->setCurrentIndex(-1);
        VerySpecialKeys->setCurrentIndex(-1);
    } else {
        // The lists need no clearing here: they were emptied when this key went down, and a later
        // pick from them would have released it.
        SelectedCode_ = 0;
    }
}

// A pick replaces whatever was chosen before: the on-screen key is released, the code is taken by
// item index, and the other list is emptied. Without an item the earlier choice stands.
void TKeyDialog::SpecialKeysSelect() {
    const int index = SpecialKeys->currentIndex();
    if (index < 0)
        return;
    // LastButton is enough, since at most one key is down. setChecked doesn't trigger ButtonClick,
    // so the code is not reset to 0.
    if (LastButton)
        LastButton->setChecked(false);
    SelectedCode_ = SpecialKeyCodes[index];
    VerySpecialKeys->setCurrentIndex(-1);
}

// Mirror of SpecialKeysSelect for the other list. Item 11, shown as "$E8", follows the eleven
// codes 0xA5 to 0xAF and yields 0xE8.
void TKeyDialog::VerySpecialKeysSelect() {
    const int index = VerySpecialKeys->currentIndex();
    if (index < 0)
        return;
    if (LastButton)
        LastButton->setChecked(false);
    SelectedCode_ = VerySpecialKeyCodes[index];
    SpecialKeys->setCurrentIndex(-1);
}

void TKeyDialog::OKClick() {
    if (SelectedCode_ != 0)
        accept();
    else
        reject();
}

bool ExecuteKeyDialog(QWidget* owner, bool combo, TTavrixChip chip, TTavrixMatrix matrix,
                      TKeyEntry& entry) {
    // Cleared first, so a caller's old entry never survives a cancelled dialog.
    entry = TKeyEntry{};
    TKeyDialog dialog(owner);
    dialog.EnableExtraKeys(combo, chip, matrix);
    CentreOverMainWindow(dialog);
    // Both conditions count: after Cancel a code may still be set, and an accepted result that did
    // not come through OKClick could have none.
    const bool ok = Ui::Dialogs().Exec(dialog) == QDialog::Accepted && dialog.SelectedCode() != 0;
    if (ok)
        FindKeyByUsage(dialog.SelectedCode(), entry); // unknown codes keep only their usage
    return ok;
}

bool ExecuteKeyDialog(TTavrixButton& button, TTavrixChip chip, TTavrixMatrix matrix,
                      TKeyEntry& entry) {
    return ExecuteKeyDialog(&button, button.Combo(), chip, matrix, entry);
}

} // namespace tavrix
