#include "vocabulary/KeyVocabulary.h"

#include "document/CoreText.h"
#include "document/TableKeys.h"

#include <algorithm>

namespace tavrix {

namespace {

// The scan code and extended flag of a key data word's upper half.
constexpr std::uint16_t scanCodeMask = 0x1FF;

// The modifiers' presses 0xE0-0xE7 and their releases, 8 higher.
constexpr std::uint16_t firstModifier = 0xE0, lastModifier = 0xE7, releaseOffset = 8;

// {scan code, code, caption, second caption, glyph, other names, list name,
// spoken name}.
// The PC keys in scan code order, then the codes no PC key sends; the listed
// ones last, in the list's order. The keypad keys get their other names by
// rule (KeySearch).
const std::vector<KeyEntry>& rows() {
    // clang-format off
    static const std::vector<KeyEntry> vocabulary{
        {0x001, 0x29, "Esc", {}, {}, {"Escape"}},
        {0x002, 0x1E, "1"},
        {0x003, 0x1F, "2"},
        {0x004, 0x20, "3"},
        {0x005, 0x21, "4"},
        {0x006, 0x22, "5"},
        {0x007, 0x23, "6"},
        {0x008, 0x24, "7"},
        {0x009, 0x25, "8"},
        {0x00A, 0x26, "9"},
        {0x00B, 0x27, "0"},
        {0x00C, 0x2D, "-", {}, {}, {"Minus"}},
        {0x00D, 0x2E, "=", {}, {}, {"Equal", "Equals"}},
        {0x00E, 0x2A, "Backspace", {}, "RsBack", {"Back Space", "BkSp"}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "Backspace", "an on-screen key's spoken name")},
        {0x00F, 0x2B, "Tab", {}, "RsTab", {}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "Tab", "an on-screen key's spoken name")},
        {0x010, 0x14, "Q"},
        {0x011, 0x1A, "W"},
        {0x012, 0x08, "E"},
        {0x013, 0x15, "R"},
        {0x014, 0x17, "T"},
        {0x015, 0x1C, "Y"},
        {0x016, 0x18, "U"},
        {0x017, 0x0C, "I"},
        {0x018, 0x12, "O"},
        {0x019, 0x13, "P"},
        {0x01A, 0x2F, "[", {}, {}, {"Left Bracket"}},
        {0x01B, 0x30, "]", {}, {}, {"Right Bracket"}},
        {0x01C, 0x28, "Return", "Enter", "RsEnter", {}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "Return", "an on-screen key's spoken name")},
        {0x01D, 0xE0, "L-Ctrl", {}, "RsLCtrlDn", {"Ctrl", "Control", "L-Control"}},
        {0x01E, 0x04, "A"},
        {0x01F, 0x16, "S"},
        {0x020, 0x07, "D"},
        {0x021, 0x09, "F"},
        {0x022, 0x0A, "G"},
        {0x023, 0x0B, "H"},
        {0x024, 0x0D, "J"},
        {0x025, 0x0E, "K"},
        {0x026, 0x0F, "L"},
        {0x027, 0x33, ";", {}, {}, {"Semicolon"}},
        {0x028, 0x34, "'", {}, {}, {"Quote", "Apostrophe"}},
        {0x029, 0x35, "`", {}, {}, {"Grave", "Backtick", "Tilde"}},
        {0x02A, 0xE1, "L-Shift", {}, "RsLShiftDn", {"Shift"}},
        {0x02B, 0x31, "\\", {}, {}, {"Backslash"}},
        {0x02C, 0x1D, "Z"},
        {0x02D, 0x1B, "X"},
        {0x02E, 0x06, "C"},
        {0x02F, 0x19, "V"},
        {0x030, 0x05, "B"},
        {0x031, 0x11, "N"},
        {0x032, 0x10, "M"},
        {0x033, 0x36, ",", {}, {}, {"Comma"}},
        {0x034, 0x37, ".", {}, {}, {"Period", "Dot"}},
        {0x035, 0x38, "/", {}, {}, {"Slash"}},
        {0x036, 0xE5, "R-Shift", {}, "RsRShiftDn"},
        {0x037, 0x55, "Num *"},
        {0x038, 0xE2, "L-Alt", {}, "RsLAltDn", {"Alt", "Option"}},
        {0x039, 0x2C, "Space", {}, {}, {"Spacebar", "Blank"}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "Space", "an on-screen key's spoken name")},
        {0x03A, 0x39, "CapsLock", {}, "RsShiftLock", {"Caps", "Caps Lock"}},
        {0x03B, 0x3A, "F1"},
        {0x03C, 0x3B, "F2"},
        {0x03D, 0x3C, "F3"},
        {0x03E, 0x3D, "F4"},
        {0x03F, 0x3E, "F5"},
        {0x040, 0x3F, "F6"},
        {0x041, 0x40, "F7"},
        {0x042, 0x41, "F8"},
        {0x043, 0x42, "F9"},
        {0x044, 0x43, "F10"},
        {0x045, 0x48, "Pause", {}, {}, {"Break"}},
        {0x046, 0x47, "ScrollLock", {}, "RsScrollLock", {"Scroll", "ScrLk"}},
        {0x047, 0x5F, "Num 7"},
        {0x048, 0x60, "Num 8"},
        {0x049, 0x61, "Num 9"},
        {0x04A, 0x56, "Num -"},
        {0x04B, 0x5C, "Num 4"},
        {0x04C, 0x5D, "Num 5"},
        {0x04D, 0x5E, "Num 6"},
        {0x04E, 0x57, "Num +"},
        {0x04F, 0x59, "Num 1"},
        {0x050, 0x5A, "Num 2"},
        {0x051, 0x5B, "Num 3"},
        {0x052, 0x62, "Num 0"},
        {0x053, 0x63, "Num ."},
        {0x057, 0x44, "F11"},
        {0x058, 0x45, "F12"},
        {0x070, noUsage, "Katakana"},
        {0x079, noUsage, "Convert"},
        {0x07B, noUsage, "Nonconvert"},
        {0x000, 0xE8, "L-Ctrl Up", {}, "RsLCtrlUp"},
        {0x000, 0xE9, "L-Shift Up", {}, "RsLShiftUp"},
        {0x000, 0xEA, "L-Alt Up", {}, "RsLAltUp"},
        {0x000, 0xEB, "L-Win Up", {}, "RsLWinUp"},
        {0x000, 0xEC, "R-Ctrl Up", {}, "RsRCtrlUp"},
        {0x000, 0xED, "R-Shift Up", {}, "RsRShiftUp"},
        {0x000, 0xEE, "R-Alt Up", {}, "RsRAltUp"},
        {0x000, 0xEF, "R-Win Up", {}, "RsRWinUp"},
        {0x000, mouseMiddleCode, "M-Mouse", {}, "RsMouseM", {"Middle Mouse", "Middle Click"}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "M-Mouse", "an on-screen key's spoken name")},
        {0x000, mouseRightCode, "R-Mouse", {}, "RsMouseR", {"Right Mouse", "Right Click"}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "R-Mouse", "an on-screen key's spoken name")},
        {0x000, mouseLeftCode, "L-Mouse", {}, "RsMouseL", {"Left Mouse", "Left Click"}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "L-Mouse", "an on-screen key's spoken name")},
        {0x000, keyEdit::fn2Code, "FN2", {}, "RsFN2"},
        {0x000, keyEdit::fn1Code, "FN1", {}, "RsFN1"},
        {0x11C, 0x58, "Num-\r\nEnter"},
        {0x11D, 0xE4, "R-Ctrl", {}, "RsRCtrlDn", {"R-Control"}},
        {0x135, 0x54, "Num /"},
        {0x138, 0xE6, "R-Alt", {}, "RsRAltDn", {"Alt Gr", "R-Option"}},
        {0x145, 0x53, "NumLock", {}, "RsNumLock", {"Num Lock", "NumLk"}},
        {0x147, 0x4A, "Home", {}, {}, {"Pos1"}},
        {0x148, 0x52, "Up", {}, "RsUp", {"Up Arrow", "Arrow Up"}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "Up", "an on-screen key's spoken name")},
        {0x149, 0x4B, "PgUp", {}, "RsPgUp", {"Page Up"}},
        {0x14B, 0x50, "Left", {}, "RsLeft", {"Left Arrow", "Arrow Left"}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "Left", "an on-screen key's spoken name")},
        {0x14D, 0x4F, "Right", {}, "RsRight", {"Right Arrow", "Arrow Right"}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "Right", "an on-screen key's spoken name")},
        {0x14F, 0x4D, "End"},
        {0x150, 0x51, "Down", {}, "RsDown", {"Down Arrow", "Arrow Down"}, nullptr, CORE_TEXT_NOOP3("tavrix::KeySelectDialog", "Down", "an on-screen key's spoken name")},
        {0x151, 0x4E, "PgDn", {}, "RsPgDn", {"Page Down"}},
        {0x152, 0x49, "Ins", {}, {}, {"Insert"}},
        {0x153, 0x4C, "Del", {}, {}, {"Delete"}},
        {0x15B, 0xE3, "L-Win", {}, "RsLWinDn", {"Win", "Super", "GUI", "Meta", "Windows", "Command", "L-Super", "L-GUI", "L-Meta"}},
        {0x15C, 0xE7, "R-Win", {}, "RsRWinDn", {"R-Super", "R-GUI", "R-Meta"}},
        {0x15D, 0x65, "App", {}, {}, {"Menu", "Application", "Context Menu"}},
        {0x15E, noUsage, "Power"},
        {0x15F, noUsage, "Sleep"},
        {0x163, noUsage, "Wake"},
        {0x166, noUsage, "Power"},
        {0x000, 0x68, "F13"},
        {0x000, 0x69, "F14"},
        {0x000, 0x6A, "F15"},
        {0x000, 0x6B, "F16"},
        {0x000, 0x6C, "F17"},
        {0x000, 0x6D, "F18"},
        {0x000, 0x6E, "F19"},
        {0x000, 0x6F, "F20"},
        {0x000, 0x70, "F21"},
        {0x000, 0x71, "F22"},
        {0x000, 0x72, "F23"},
        {0x000, 0x73, "F24"},
        {0x054, 0x46, "PrtScr", {}, {}, {"Print Screen", "PrtSc", "PrtScn", "Print"}},
        {0x000, 0x32, "#2", {}, {}, {"Hash 2", "Non-US Hash"}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Hash 2 (non US keyboard ~ left of Enter key)")},
        {0x056, 0x64, "\\ 2", "\\2", {}, {"Backslash 2", "Non-US Backslash"}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Backslash 2 (non US keyboard | near left shift key)")},
        {0x000, 0x9E, "", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Return (this is neither Enter nor Num-Enter)")},
        {0x000, 0x66, "Power", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Power")},
        {0x000, 0x74, "Execute", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Execute")},
        {0x000, 0x75, "Help", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Help")},
        {0x000, 0x76, "Menu", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Menu")},
        {0x000, 0x77, "Select", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Select")},
        {0x000, 0x78, "Stop", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Stop")},
        {0x000, 0x79, "Again", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Again")},
        {0x000, 0x7A, "Undo", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Undo")},
        {0x000, 0x7B, "Cut", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Cut")},
        {0x000, 0x7C, "Copy", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Copy")},
        {0x000, 0x7D, "Paste", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Paste")},
        {0x000, 0x7E, "Find", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Find")},
        {0x000, 0x7F, "Mute", {}, {}, {"Audio Mute"}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Mute")},
        {0x000, 0x80, "VolUp", {}, {}, {"Volume Up"}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "VolUp")},
        {0x000, 0x81, "VolDn", {}, {}, {"Volume Down"}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "VolDn")},
        {0x000, 0x82, "LockCaps", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "LockCaps")},
        {0x000, 0x83, "LockNum", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "LockNum")},
        {0x000, 0x84, "LockScroll", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "LockScroll")},
        {0x000, 0x87, "Intl1", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Intl1")},
        {0x000, 0x88, "Intl2", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Intl2")},
        {0x000, 0x89, "Intl3", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Intl3")},
        {0x000, 0x8A, "Intl4", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Intl4")},
        {0x000, 0x8B, "Intl5", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Intl5")},
        {0x000, 0x8C, "Intl6", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Intl6")},
        {0x000, 0x8D, "Intl7", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Intl7")},
        {0x000, 0x8E, "Intl8", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Intl8")},
        {0x000, 0x8F, "Intl9", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Intl9")},
        {0x000, 0x90, "Lang1", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Lang1")},
        {0x000, 0x91, "Lang2", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Lang2")},
        {0x000, 0x92, "Lang3", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Lang3")},
        {0x000, 0x93, "Lang4", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Lang4")},
        {0x000, 0x94, "Lang5", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Lang5")},
        {0x000, 0x95, "Lang6", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Lang6")},
        {0x000, 0x96, "Lang7", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Lang7")},
        {0x000, 0x97, "Lang8", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Lang8")},
        {0x000, 0x98, "Lang9", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Lang9")},
        {0x000, 0x99, "AltErase", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "AltErase")},
        {0x000, 0x9A, "SysReq", {}, {}, {"System Request"}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "SysReq")},
        {0x000, 0x9B, "Cancel", {}, {}, {},
         //: The name of a key some keyboards have
         CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Cancel")},
        {0x000, 0x9C, "Clear", {}, {}, {},
         //: The name of a key some keyboards have
         CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Clear")},
        {0x000, 0x9D, "Prior", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Prior")},
        {0x000, 0x9F, "Sep", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Sep")},
        {0x000, 0xA0, "Out", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Out")},
        {0x000, 0xA1, "Oper", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Oper")},
        {0x000, 0xA2, "ClrAgain", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "ClrAgain")},
        {0x000, 0xA3, "CrSel", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "CrSel")},
        {0x000, 0xA4, "ExSel", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "ExSel")},
        {0x000, 0x85, "Num ,", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Num , (keypad comma for all languages)")},
        {0x000, 0x86, "Num =", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Num =")},
        {0x000, 0x67, "Num =2", {}, {}, {}, CORE_TEXT_NOOP("tavrix::KeySelectDialog", "Num =2")},
    };
    // clang-format on
    return vocabulary;
}

} // namespace

std::span<const KeyEntry> keyVocabulary() {
    return rows();
}

const std::vector<std::uint16_t>& listedKeyCodes() {
    static const std::vector<std::uint16_t> codes = [] {
        std::vector<std::uint16_t> listed;
        for (const KeyEntry& entry : rows())
            if (entry.listName)
                listed.push_back(entry.usage);
        return listed;
    }();
    return codes;
}

bool findKeyByUsage(std::uint16_t usage, KeyEntry& entry) {
    const auto& vocabulary = rows();
    const auto it = std::find_if(vocabulary.begin(), vocabulary.end(), [usage](const KeyEntry& e) {
        return e.usage == usage && !e.caption.empty();
    });
    if (it == vocabulary.end()) {
        entry = KeyEntry{0, usage, {}};
        return false;
    }
    entry = *it;
    return true;
}

bool findKeyByScanCode(std::uint16_t code, KeyEntry& entry) {
    // Alt and the other flags sit above bit 8; a key matches with or without them.
    const std::uint16_t scanCode = code & scanCodeMask;
    if (scanCode == 0)
        return false; // 0 marks entries without a PC key, never a pressed key
    const auto& vocabulary = rows();
    const auto it = std::find_if(vocabulary.begin(), vocabulary.end(),
                                 [scanCode](const KeyEntry& e) { return e.scanCode == scanCode; });
    if (it == vocabulary.end())
        return false;
    entry = *it;
    return true;
}

bool findKeyUpByScanCode(std::uint16_t code, KeyEntry& entry) {
    KeyEntry press;
    if (!findKeyByScanCode(code, press) || press.usage < firstModifier ||
        press.usage > lastModifier)
        return false;
    KeyEntry release;
    if (!findKeyByUsage(static_cast<std::uint16_t>(press.usage + releaseOffset), release))
        return false;
    release.scanCode = press.scanCode;
    entry = release;
    return true;
}

} // namespace tavrix
