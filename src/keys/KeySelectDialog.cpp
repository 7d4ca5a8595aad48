#include "keys/KeySelectDialog.h"

#include "keys/DialogLook.h"
#include "keys/KeyButton.h"
#include "platform/DialogRunner.h"
#include "platform/Glyphs.h"
#include "platform/KeyData.h"
#include "vocabulary/HostLegends.h"
#include "vocabulary/KeyCaption.h"
#include "vocabulary/KeySearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>

#include <algorithm>

namespace tavrix {

namespace {

// One key of the on-screen keyboard: its face (a text, or a glyph by name),
// the code it stands for and its place in client pixels.
struct OnScreenKey {
    const char* face;
    const char* glyph; // null for a text face
    std::uint16_t code;
    int left;
    int top;
    int width;
    int height = 22;
};

// The lines that say what to do (two, for the languages that need them) and
// the search field stand above everything else, which sits this much lower
// than the places below give.
constexpr int instructionHeight = 28;
constexpr int searchTop = 8 + instructionHeight + 4;
constexpr int belowInstruction = searchTop + 28;
constexpr int clientWidth = 740;
constexpr int clientHeight = belowInstruction + 366;

constexpr int row0 = belowInstruction + 16, row1 = belowInstruction + 40,
              row2 = belowInstruction + 72, row3 = belowInstruction + 96,
              row4 = belowInstruction + 120, row5 = belowInstruction + 144,
              row6 = belowInstruction + 168;
constexpr int bottomRow = belowInstruction + 232;

// Row by row, left to right; the first 116 are speedButton1 to speedButton116,
// the last five FN1, FN2, mouse1 (left), mouse2 (middle) and mouse3 (right).
const std::array<OnScreenKey, onScreenKeyCount> onScreenKeys{{
    {"F13", nullptr, 0x68, 56, row0, 31},
    {"F14", nullptr, 0x69, 88, row0, 31},
    {"F15", nullptr, 0x6A, 120, row0, 31},
    {"F16", nullptr, 0x6B, 152, row0, 31},
    {"F17", nullptr, 0x6C, 184, row0, 31},
    {"F18", nullptr, 0x6D, 216, row0, 31},
    {"F19", nullptr, 0x6E, 248, row0, 31},
    {"F20", nullptr, 0x6F, 280, row0, 31},
    {"F21", nullptr, 0x70, 312, row0, 31},
    {"F22", nullptr, 0x71, 344, row0, 31},
    {"F23", nullptr, 0x72, 376, row0, 31},
    {"F24", nullptr, 0x73, 408, row0, 31},

    {"Esc", nullptr, 0x29, 19, row1, 27},
    {"F1", nullptr, 0x3A, 56, row1, 31},
    {"F2", nullptr, 0x3B, 88, row1, 31},
    {"F3", nullptr, 0x3C, 120, row1, 31},
    {"F4", nullptr, 0x3D, 152, row1, 31},
    {"F5", nullptr, 0x3E, 184, row1, 31},
    {"F6", nullptr, 0x3F, 216, row1, 31},
    {"F7", nullptr, 0x40, 248, row1, 31},
    {"F8", nullptr, 0x41, 280, row1, 31},
    {"F9", nullptr, 0x42, 312, row1, 31},
    {"F10", nullptr, 0x43, 344, row1, 31},
    {"F11", nullptr, 0x44, 376, row1, 31},
    {"F12", nullptr, 0x45, 408, row1, 31},
    {"PrtScr", nullptr, 0x46, 476, row1, 35},
    {"Scroll", nullptr, 0x47, 512, row1, 35},
    {"Pause", nullptr, 0x48, 548, row1, 35},

    {"`", nullptr, 0x35, 59, row2, 27},
    {"1", nullptr, 0x1E, 87, row2, 27},
    {"2", nullptr, 0x1F, 115, row2, 27},
    {"3", nullptr, 0x20, 143, row2, 27},
    {"4", nullptr, 0x21, 171, row2, 27},
    {"5", nullptr, 0x22, 199, row2, 27},
    {"6", nullptr, 0x23, 227, row2, 27},
    {"7", nullptr, 0x24, 255, row2, 27},
    {"8", nullptr, 0x25, 283, row2, 27},
    {"9", nullptr, 0x26, 311, row2, 27},
    {"0", nullptr, 0x27, 339, row2, 27},
    {"-", nullptr, 0x2D, 367, row2, 27},
    {"=", nullptr, 0x2E, 395, row2, 27},
    {"", "RsBack", 0x2A, 423, row2, 35},
    {"Ins", nullptr, 0x49, 476, row2, 35},
    {"Home", nullptr, 0x4A, 512, row2, 35},
    {"PgUp", nullptr, 0x4B, 548, row2, 35},
    {"Num", nullptr, 0x53, 599, row2, 27},
    {"/", nullptr, 0x54, 627, row2, 27},
    {"*", nullptr, 0x55, 655, row2, 27},
    {"-", nullptr, 0x56, 683, row2, 27},

    {"", "RsTab", 0x2B, 54, row3, 42},
    {"Q", nullptr, 0x14, 97, row3, 27},
    {"W", nullptr, 0x1A, 125, row3, 27},
    {"E", nullptr, 0x08, 153, row3, 27},
    {"R", nullptr, 0x15, 181, row3, 27},
    {"T", nullptr, 0x17, 209, row3, 27},
    {"Y", nullptr, 0x1C, 237, row3, 27},
    {"U", nullptr, 0x18, 265, row3, 27},
    {"I", nullptr, 0x0C, 293, row3, 27},
    {"O", nullptr, 0x12, 321, row3, 27},
    {"P", nullptr, 0x13, 349, row3, 27},
    {"[", nullptr, 0x2F, 377, row3, 27},
    {"]", nullptr, 0x30, 405, row3, 27},
    {"\\", nullptr, 0x31, 433, row3, 27},
    {"Del", nullptr, 0x4C, 476, row3, 35},
    {"End", nullptr, 0x4D, 512, row3, 35},
    {"PgDn", nullptr, 0x4E, 548, row3, 35},
    {"7", nullptr, 0x5F, 599, row3, 27},
    {"8", nullptr, 0x60, 627, row3, 27},
    {"9", nullptr, 0x61, 655, row3, 27},
    {"+", nullptr, 0x57, 683, row3, 27, 46},

    {"Caps", nullptr, 0x39, 56, row4, 35},
    {"A", nullptr, 0x04, 92, row4, 27},
    {"S", nullptr, 0x16, 120, row4, 27},
    {"D", nullptr, 0x07, 148, row4, 27},
    {"F", nullptr, 0x09, 176, row4, 27},
    {"G", nullptr, 0x0A, 204, row4, 27},
    {"H", nullptr, 0x0B, 232, row4, 27},
    {"J", nullptr, 0x0D, 260, row4, 27},
    {"K", nullptr, 0x0E, 288, row4, 27},
    {"L", nullptr, 0x0F, 316, row4, 27},
    {";", nullptr, 0x33, 344, row4, 27},
    {"'", nullptr, 0x34, 372, row4, 27},
    {"", "RsEnter", 0x28, 400, row4, 45},
    {"4", nullptr, 0x5C, 599, row4, 27},
    {"5", nullptr, 0x5D, 627, row4, 27},
    {"6", nullptr, 0x5E, 655, row4, 27},

    {"Shift", nullptr, 0xE1, 70, row5, 34},
    {"Z", nullptr, 0x1D, 105, row5, 27},
    {"X", nullptr, 0x1B, 133, row5, 27},
    {"C", nullptr, 0x06, 161, row5, 27},
    {"V", nullptr, 0x19, 189, row5, 27},
    {"B", nullptr, 0x05, 217, row5, 27},
    {"N", nullptr, 0x11, 245, row5, 27},
    {"M", nullptr, 0x10, 273, row5, 27},
    {",", nullptr, 0x36, 301, row5, 27},
    {".", nullptr, 0x37, 329, row5, 27},
    {"/", nullptr, 0x38, 356, row5, 27},
    {"Shift", nullptr, 0xE5, 385, row5, 34},
    {"", "RsUp", 0x52, 512, row5, 35},
    {"1", nullptr, 0x59, 599, row5, 27},
    {"2", nullptr, 0x5A, 627, row5, 27},
    {"3", nullptr, 0x5B, 655, row5, 27},
    {"", "RsEnter", 0x58, 683, row5, 27, 46},

    {"Ctrl", nullptr, 0xE0, 55, row6, 34},
    {"Win", nullptr, 0xE3, 91, row6, 34},
    {"Alt", nullptr, 0xE2, 127, row6, 34},
    {"", nullptr, 0x2C, 162, row6, 129},
    {"Alt Gr", nullptr, 0xE6, 292, row6, 38},
    {"Win", nullptr, 0xE7, 331, row6, 34},
    {"Menu", nullptr, 0x65, 366, row6, 38},
    {"Ctrl", nullptr, 0xE4, 405, row6, 34},
    {"", "RsLeft", 0x50, 476, row6, 35},
    {"", "RsDown", 0x51, 512, row6, 35},
    {"", "RsRight", 0x4F, 548, row6, 35},
    {"0", nullptr, 0x62, 599, row6, 54},
    {".", nullptr, 0x63, 655, row6, 27},

    {"", "RsFN1", 0xFF, 488, bottomRow, 36, 35},
    {"", "RsFN2", 0xFE, 525, bottomRow, 36, 35},
    {"", "RsMouseL", 0xFD, 600, bottomRow, 36, 35},
    {"", "RsMouseM", 0xFB, 637, bottomRow, 36, 35},
    {"", "RsMouseR", 0xFC, 674, bottomRow, 36, 35},
}};

constexpr int keyboardKeyCount = 116;
constexpr int fn1Index = 116, fn2Index = 117, mouseLeftIndex = 118, mouseMiddleIndex = 119,
              mouseRightIndex = 120;

QString keyObjectName(int index) {
    switch (index) {
    case fn1Index:
        return QStringLiteral("FN1");
    case fn2Index:
        return QStringLiteral("FN2");
    case mouseLeftIndex:
        return QStringLiteral("mouseLeft");
    case mouseMiddleIndex:
        return QStringLiteral("mouseMiddle");
    case mouseRightIndex:
        return QStringLiteral("mouseRight");
    default:
        return QStringLiteral("key%1").arg(index + 1);
    }
}

// The names, for the catalogues: the words translated, the usage tables'
// abbreviations (VolUp, Intl1) mostly kept as they are.
const char* const specialKeyNames[specialKeyCount] = {
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Hash 2 (non US keyboard ~ left of Enter key)"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog",
                      "Backslash 2 (non US keyboard | near left shift key)"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Return (this is neither Enter nor Num-Enter)"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Power"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Execute"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Help"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Menu"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Select"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Stop"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Again"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Undo"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Cut"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Copy"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Paste"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Find"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Mute"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "VolUp"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "VolDn"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "LockCaps"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "LockNum"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "LockScroll"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Intl1"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Intl2"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Intl3"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Intl4"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Intl5"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Intl6"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Intl7"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Intl8"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Intl9"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Lang1"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Lang2"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Lang3"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Lang4"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Lang5"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Lang6"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Lang7"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Lang8"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Lang9"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "AltErase"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "SysReq"),
    //: The name of a key some keyboards have
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Cancel"),
    //: The name of a key some keyboards have
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Clear"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Prior"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Sep"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Out"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Oper"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "ClrAgain"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "CrSel"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "ExSel"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Num , (keypad comma for all languages)"),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Num ="),
    QT_TRANSLATE_NOOP("tavrix::KeySelectDialog", "Num =2"),
};

// The on-screen keys that show a glyph or nothing are read aloud by their
// caption; these are the captions that are words.
struct SpokenName {
    const char* source;
    const char* comment;
};
constexpr SpokenName spokenKeyNames[]{
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "Backspace", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "Tab", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "Return", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "Enter", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "Space", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "Up", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "Down", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "Left", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "Right", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "L-Mouse", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "M-Mouse", "an on-screen key's spoken name"),
    QT_TRANSLATE_NOOP3("tavrix::KeySelectDialog", "R-Mouse", "an on-screen key's spoken name")};

// A caption that is a word is read in the user's language; the others, and
// the captions on the keys, say what the key says.
QString spokenName(const QString& caption) {
    const QByteArray source = caption.toUtf8();
    for (const SpokenName& name : spokenKeyNames)
        if (source == name.source)
            return KeySelectDialog::tr(name.source, name.comment);
    return caption;
}

std::array<std::uint16_t, verySpecialKeyCount> makeVerySpecialKeyCodes() {
    std::array<std::uint16_t, verySpecialKeyCount> codes{};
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

const std::array<std::uint16_t, specialKeyCount> specialKeyCodes{
    0x32, 0x64, 0x9E, 0x66, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D,
    0x7E, 0x7F, 0x80, 0x81, 0x82, 0x83, 0x84, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D,
    0x8E, 0x8F, 0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B,
    0x9C, 0x9D, 0x9F, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0x85, 0x86, 0x67,
};

const std::array<std::uint16_t, verySpecialKeyCount> verySpecialKeyCodes =
    makeVerySpecialKeyCodes();

KeySelectDialog::KeySelectDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("KeySelectDialog"));
    setWindowTitle(tr("Choose a Key"));
    setFont(smallDialogFont());
    setFixedDialogFrame(*this, clientWidth, clientHeight);
    // Most styles draw a checked tool button as a faint sunken face; the
    // chosen key must stand out in every style and palette, light or dark.
    setStyleSheet(QStringLiteral("QToolButton:checked { background-color: palette(highlight);"
                                 " color: palette(highlighted-text);"
                                 " border: 2px solid palette(window-text); border-radius: 3px; }"));
    buildKeys();
    buildLists();
    buildOtherControls();
    buildSearch();
    fitToText(*this);
    m_search->setFocus();
    // The keys pressed reach whichever control has the focus; the dialog
    // takes them first. An open list is a window of its own and keeps them.
    for (QWidget* control :
         std::initializer_list<QWidget*>{this, m_specialKeys, m_verySpecialKeys,
                                         m_buttons->okButton(), m_buttons->cancelButton()})
        control->installEventFilter(this);
}

void KeySelectDialog::buildKeys() {
    for (int i = 0; i < onScreenKeyCount; ++i) {
        const OnScreenKey& key = onScreenKeys[i];
        auto* button = new QToolButton(this);
        button->setObjectName(keyObjectName(i));
        button->setProperty("keyCode", key.code);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus); // the keys pick a code; the focus stays in the dialog
        button->setGeometry(key.left, key.top, key.width, key.height);
        if (key.glyph) {
            const QString glyph = QString::fromLatin1(key.glyph);
            button->setIcon(glyphIcon(glyph, button->palette()));
            button->setIconSize(glyphSize(glyph));
        } else if (const HostLegend* legend = hostLegend(key.code)) {
            // The user's own keyboard prints this; the US name is a hover away.
            button->setText(QString::fromStdString(legend->base)
                                .replace(QLatin1Char('&'), QLatin1String("&&")));
            if (const std::string us = usCaptionText(key.code); us != legend->base)
                button->setToolTip(
                    tr("US name: %1").arg(QString::fromStdString(us)));
        } else {
            button->setText(QString::fromLatin1(key.face));
        }
        // A glyph or a blank bar says nothing to a screen reader; the key's
        // name does, in the words the key buttons use.
        PositionKeys named;
        named.keys = {key.code};
        button->setAccessibleName(spokenName(KeyButton::keysInWords(named)));
        connect(button, &QToolButton::clicked, this, [this, button] { toggleOnScreenKey(button); });
        m_keys[i] = button;
    }
    for (int i = 0; i < onScreenKeyCount; ++i) {
        m_offered[i] = i < keyboardKeyCount;
        m_keys[i]->setEnabled(m_offered[i]);
    }
}

namespace {

// A pick list that drops down as a short scrolling list below itself, rather
// than as a menu of all its items over the screen.
void makeShortDropDown(QComboBox& list) {
    list.setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    list.setMaxVisibleItems(8);
    // Wide enough for its longest item.
    list.view()->setMinimumWidth(list.view()->sizeHintForColumn(0) + 24);
}

} // namespace

void KeySelectDialog::buildLists() {
    m_specialKeys = new QComboBox(this);
    m_specialKeys->setObjectName(QStringLiteral("SpecialKeys"));
    // Nothing is chosen at first, so the list's text is no name for it.
    m_specialKeys->setAccessibleName(tr("Non-standard keys"));
    m_specialKeys->setGeometry(120, belowInstruction + 232, 273, 21);
    for (const char* name : specialKeyNames)
        m_specialKeys->addItem(tr(name));
    makeShortDropDown(*m_specialKeys);
    m_specialKeys->setCurrentIndex(-1);
    connect(m_specialKeys, &QComboBox::activated, this, [this] { chooseSpecialKey(); });

    m_verySpecialKeys = new QComboBox(this);
    m_verySpecialKeys->setObjectName(QStringLiteral("VerySpecialKeys"));
    m_verySpecialKeys->setAccessibleName(tr("Very special keys"));
    m_verySpecialKeys->setGeometry(120, belowInstruction + 280, 273, 21);
    for (std::uint16_t code : verySpecialKeyCodes) {
        // The modifiers' release codes have names; the rest are codes that
        // no key stands for, written as in the table's source.
        const std::string caption = keyCaption(code);
        m_verySpecialKeys->addItem(
            !caption.empty() ? QString::fromStdString(caption)
                             : QStringLiteral("$%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
    }
    makeShortDropDown(*m_verySpecialKeys);
    m_verySpecialKeys->setCurrentIndex(-1);
    connect(m_verySpecialKeys, &QComboBox::activated, this, [this] { chooseVerySpecialKey(); });
}

void KeySelectDialog::buildOtherControls() {
    auto label = [this](const char* name, const QString& text, QRect place, const QFont& font) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        // The places hold for an 8-point font; a wider desktop font
        // makes a label grow to the right instead of cutting its text.
        const QSize fit = l->sizeHint();
        l->setGeometry(place.left(), place.top(), std::max(place.width(), fit.width()),
                       std::max(place.height(), fit.height()));
    };
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(10);
    const int below = belowInstruction;
    auto* instruction = new QLabel(
        tr("Type a name to search, click a key, pick one from a list, or press it on your "
           "keyboard."),
        this);
    instruction->setObjectName(QStringLiteral("instructionLabel"));
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instruction->setGeometry(16, 8, clientWidth - 32, instructionHeight);
    // The keys print what the legend setting says; the heading names it, and
    // a longer heading grows to the left, over the empty room above the keys.
    const QString layout = QString::fromStdString(hostLegends().layout);
    label("layoutLabel",
          layout.isEmpty() ? tr("US keyboard layout") : tr("Keyboard layout %1").arg(layout),
          QRect(568, below + 8, 138, 16), bold);
    if (QLabel* heading = findChild<QLabel*>(QStringLiteral("layoutLabel"));
        heading->geometry().right() > clientWidth - 8)
        heading->move(clientWidth - 8 - heading->width(), heading->y());
    label("specialKeysLabel", tr("Non-standard keys:"), QRect(120, below + 216, 92, 13), font());
    label("verySpecialKeysLabel", tr("Very special keys:"), QRect(120, below + 264, 85, 13),
          font());
    label("mouseLabel", tr("Mouse:"), QRect(600, below + 216, 35, 13), font());

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("keyboardFrame"));
    bevel->setGeometry(32, below + 314, 681, 3);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    m_buttons = new OkCancelButtons(*this, "OK");
    m_buttons->setGeometry(32, below + 328, 681, std::max(25, m_buttons->sizeHint().height()));
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] { acceptChoice(); });
    connect(m_buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
}

void KeySelectDialog::buildSearch() {
    auto* label = new QLabel(tr("&Search:"), this);
    label->setObjectName(QStringLiteral("searchLabel"));
    label->setGeometry(16, searchTop + 4, std::max(50, label->sizeHint().width()), 13);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setAccessibleName(tr("Search keys"));
    //: The examples are what the search finds keys by; keep them as they are
    m_search->setPlaceholderText(tr("Name or code: vol, f13, prt, kp, 0x68"));
    m_search->setClearButtonEnabled(true);
    m_search->setGeometry(label->geometry().right() + 6, searchTop, 300, 21);
    label->setBuddy(m_search);
    connect(m_search, &QLineEdit::textChanged, this, &KeySelectDialog::filterKeys);
    m_search->installEventFilter(this);
}

void KeySelectDialog::enableExtraKeys(bool combo, Chip chip, Matrix matrix) {
    m_offered[mouseLeftIndex] = combo;
    m_offered[mouseMiddleIndex] = combo;
    m_offered[mouseRightIndex] = combo;
    m_offered[fn1Index] = hasLevel({chip, matrix, false}, 1);
    m_offered[fn2Index] = hasLevel({chip, matrix, false}, 2);
    filterKeys(m_search->text());
}

namespace {

// Hides the items `query` does not name, and disables them so that the
// arrow keys skip them too; the list goes grey when nothing in it is left.
template <std::size_t N>
void filterList(QComboBox& list, const std::array<std::uint16_t, N>& codes,
                const std::string& query, bool all) {
    auto* model = qobject_cast<QStandardItemModel*>(list.model());
    auto* view = qobject_cast<QListView*>(list.view());
    bool any = false;
    for (std::size_t row = 0; row < N; ++row) {
        const bool shown = all || matchKey(query, codes[row]) != KeyMatch::None;
        const int r = static_cast<int>(row);
        model->item(r)->setEnabled(shown);
        view->setRowHidden(r, !shown);
        any = any || shown;
    }
    list.setEnabled(any);
}

} // namespace

void KeySelectDialog::filterKeys(const QString& query) {
    const bool all = query.trimmed().isEmpty();
    const std::string text = query.toStdString();
    for (int i = 0; i < onScreenKeyCount; ++i)
        m_keys[i]->setEnabled(m_offered[i] &&
                              (all || matchKey(text, onScreenKeys[i].code) != KeyMatch::None));
    filterList(*m_specialKeys, specialKeyCodes, text, all);
    filterList(*m_verySpecialKeys, verySpecialKeyCodes, text, all);
}

void KeySelectDialog::pickSearchResult() {
    if (m_search->text().trimmed().isEmpty()) {
        acceptChoice();
        return;
    }
    // In the order the dialog shows them: the keys, then the lists.
    std::vector<std::uint16_t> codes;
    for (int i = 0; i < onScreenKeyCount; ++i)
        if (m_offered[i])
            codes.push_back(onScreenKeys[i].code);
    codes.insert(codes.end(), specialKeyCodes.begin(), specialKeyCodes.end());
    codes.insert(codes.end(), verySpecialKeyCodes.begin(), verySpecialKeyCodes.end());
    const std::optional<std::uint16_t> best = bestKeyMatch(m_search->text().toStdString(), codes);
    if (!best) {
        QApplication::beep();
        return;
    }
    chooseCode(*best);
    acceptChoice();
}

QToolButton* KeySelectDialog::keyButton(std::uint16_t code) const {
    for (int i = 0; i < onScreenKeyCount; ++i)
        if (onScreenKeys[i].code == code)
            return m_keys[i];
    return nullptr;
}

void KeySelectDialog::toggleOnScreenKey(QToolButton* sender) {
    // The keys form one group in which at most one is down; clicking the key
    // that is down releases it, so the group can also have none down.
    if (sender->isChecked())
        for (QToolButton* key : m_keys)
            if (key != sender)
                key->setChecked(false);
    chooseOnScreenKey(sender);
}

void KeySelectDialog::chooseOnScreenKey(QAbstractButton* sender) {
    m_lastButton = sender;
    if (sender->isChecked()) {
        m_selectedCode = static_cast<std::uint16_t>(sender->property("keyCode").toUInt() & 0xFFFF);
        m_specialKeys->setCurrentIndex(-1);
        m_verySpecialKeys->setCurrentIndex(-1);
    } else {
        m_selectedCode = 0;
    }
}

void KeySelectDialog::chooseSpecialKey() {
    const int index = m_specialKeys->currentIndex();
    if (index < 0)
        return;
    if (m_lastButton)
        m_lastButton->setChecked(false);
    m_selectedCode = specialKeyCodes[index];
    m_verySpecialKeys->setCurrentIndex(-1);
}

void KeySelectDialog::chooseVerySpecialKey() {
    const int index = m_verySpecialKeys->currentIndex();
    if (index < 0)
        return;
    if (m_lastButton)
        m_lastButton->setChecked(false);
    m_selectedCode = verySpecialKeyCodes[index];
    m_specialKeys->setCurrentIndex(-1);
}

bool KeySelectDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto& key = *static_cast<QKeyEvent*>(event);
        return watched == m_search ? searchKey(key) : takeKey(key);
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

bool KeySelectDialog::takeKey(QKeyEvent& event) {
    if (event.type() == QEvent::ShortcutOverride) {
        // No shortcut of the window behind may take a key meant for the dialog.
        event.accept();
        return true;
    }
    // The word of a release tells the next press whether it repeats the key.
    const std::optional<std::uint32_t> data = keyDataFromEvent(event);
    if (event.type() == QEvent::KeyRelease)
        return true;
    switch (event.key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        acceptChoice();
        return true;
    default:
        break;
    }
    KeyEntry entry;
    if (data && !(*data & keyDataWasDownFlag) && findKeyByScanCode(keyDataCode(*data), entry) &&
        entry.usage != noUsage)
        chooseCode(entry.usage);
    return true;
}

namespace {

// A key that types or edits the search text, or helps to: the field's own.
bool editsSearch(const QKeyEvent& event) {
    if (event.modifiers() & Qt::ControlModifier)
        return true; // copy, paste, select all, undo
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    return (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_ydiaeresis) ||
           (!text.isEmpty() && text.at(0).isPrint());
}

} // namespace

bool KeySelectDialog::searchKey(QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        if (event.type() == QEvent::KeyPress)
            pickSearchResult();
        event.accept();
        return true;
    }
    if (event.key() == Qt::Key_Escape || !editsSearch(event))
        return takeKey(event);
    if (event.type() == QEvent::ShortcutOverride) {
        // The field takes its keys before any shortcut of the window behind.
        event.accept();
        return true;
    }
    // Handed to the field here, so that one it ignores (a lone Shift) goes
    // no further up to the dialog, which would pick it.
    static_cast<QObject*>(m_search)->event(&event);
    event.accept();
    return true;
}

void KeySelectDialog::chooseCode(std::uint16_t code) {
    if (QToolButton* key = keyButton(code); key && key->isEnabled()) {
        key->setChecked(true);
        toggleOnScreenKey(key);
        return;
    }
    if (const auto at = std::find(specialKeyCodes.begin(), specialKeyCodes.end(), code);
        at != specialKeyCodes.end()) {
        m_specialKeys->setCurrentIndex(static_cast<int>(at - specialKeyCodes.begin()));
        chooseSpecialKey();
        return;
    }
    if (const auto at = std::find(verySpecialKeyCodes.begin(), verySpecialKeyCodes.end(), code);
        at != verySpecialKeyCodes.end()) {
        m_verySpecialKeys->setCurrentIndex(static_cast<int>(at - verySpecialKeyCodes.begin()));
        chooseVerySpecialKey();
    }
}

void KeySelectDialog::acceptChoice() {
    if (m_selectedCode != 0)
        accept();
    else
        reject();
}

namespace {

// Runs the dialog for a table of the type given; the code chosen, or 0.
std::uint16_t runKeyDialog(QWidget* owner, const QString& title, bool combo, Chip chip,
                           Matrix matrix, const QWidget* key) {
    KeySelectDialog dialog(owner);
    dialog.setWindowTitle(title);
    dialog.enableExtraKeys(combo, chip, matrix);
    if (key)
        placeOverKey(dialog, *key);
    else
        centreOverMainWindow(dialog);
    return platform::dialogs().exec(dialog) == QDialog::Accepted ? dialog.selectedCode() : 0;
}

} // namespace

bool executeKeyDialog(QWidget* owner, bool combo, Chip chip, Matrix matrix, KeyEntry& entry,
                      const QWidget* key) {
    entry = KeyEntry{};
    const std::uint16_t code =
        runKeyDialog(owner, KeySelectDialog::tr("Choose a Key"), combo, chip, matrix, key);
    if (code != 0)
        findKeyByUsage(code, entry); // unknown codes keep only their usage
    return code != 0;
}

bool executeFindKeyDialog(QWidget* owner, TableType type, std::uint16_t& code) {
    const std::uint16_t chosen = runKeyDialog(owner, KeySelectDialog::tr("Find Key"), type.combo,
                                              type.chip, type.matrix, nullptr);
    if (chosen != 0)
        code = chosen;
    return chosen != 0;
}

bool executeKeyDialog(const KeyButton& button, TableType type, KeyEntry& entry) {
    return executeKeyDialog(windowOfKey(button), type.combo, type.chip, type.matrix, entry,
                            &button);
}

} // namespace tavrix
