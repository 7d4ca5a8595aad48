/*
 * Two fixed tables tie PC scan codes, key codes (the usage field) and captions together, and three
 * linear searches read them. Each table is built on the first call that asks for it and handed out
 * by const reference, so all callers share one copy. The usage search reads the main table; the
 * two scan code searches run one shared template, over the main table for a key and over the
 * release table for a modifier let go. All three report a hit by their return value and copy the
 * entry out, but on a miss only the usage search writes to the caller's entry.
 */
#include "vocabulary/KeyVocabulary.h"

#include <algorithm>

namespace tavrix {

namespace {

// The scan code and extended flag of a key data word's upper half.
constexpr std::uint16_t scanCodeMask = 0x1FF;

} // namespace

// The order settles duplicates: every lookup takes the first match, so "Return"
// wins over "Enter" and the PC key at scan code 0x56 over the later entry of
// the same usage that no PC key has.
const std::array<KeyEntry, keyVocabularySize>& keyVocabulary() {
    // A local static is built on first use, so the table is ready even when another file's static
    // initializer asks for it. The number behind each entry is its place counted from 1; the last
    // must equal keyVocabularySize. A surplus entry would not compile, while a missing one would
    // leave a blank entry with usage 0 at the end, and a search for usage 0 would then find it.
    // The entries are not sorted by either code (0x054 comes last), so a binary search would not
    // work here.
    static const std::array<KeyEntry, keyVocabularySize> vocabulary{{
        {0x001, 0x29, "Esc"},           // 1
        {0x002, 0x1E, "1"},             // 2
        {0x003, 0x1F, "2"},             // 3
        {0x004, 0x20, "3"},             // 4
        {0x005, 0x21, "4"},             // 5
        {0x006, 0x22, "5"},             // 6
        {0x007, 0x23, "6"},             // 7
        {0x008, 0x24, "7"},             // 8
        {0x009, 0x25, "8"},             // 9
        {0x00A, 0x26, "9"},             // 10
        {0x00B, 0x27, "0"},             // 11
        {0x00C, 0x2D, "-"},             // 12
        {0x00D, 0x2E, "="},             // 13
        {0x00E, 0x2A, "Backspace"},     // 14
        {0x00F, 0x2B, "Tab"},           // 15
        {0x010, 0x14, "Q"},             // 16
        {0x011, 0x1A, "W"},             // 17
        {0x012, 0x08, "E"},             // 18
        {0x013, 0x15, "R"},             // 19
        {0x014, 0x17, "T"},             // 20
        {0x015, 0x1C, "Y"},             // 21
        {0x016, 0x18, "U"},             // 22
        {0x017, 0x0C, "I"},             // 23
        {0x018, 0x12, "O"},             // 24
        {0x019, 0x13, "P"},             // 25
        {0x01A, 0x2F, "["},             // 26
        {0x01B, 0x30, "]"},             // 27
        {0x01C, 0x28, "Return"},        // 28
        {0x01D, 0xE0, "L-Ctrl"},        // 29
        {0x01E, 0x04, "A"},             // 30
        {0x01F, 0x16, "S"},             // 31
        {0x020, 0x07, "D"},             // 32
        {0x021, 0x09, "F"},             // 33
        {0x022, 0x0A, "G"},             // 34
        {0x023, 0x0B, "H"},             // 35
        {0x024, 0x0D, "J"},             // 36
        {0x025, 0x0E, "K"},             // 37
        {0x026, 0x0F, "L"},             // 38
        {0x027, 0x33, ";"},             // 39
        {0x028, 0x34, "'"},             // 40
        {0x029, 0x35, "`"},             // 41
        {0x02A, 0xE1, "L-Shift"},       // 42
        {0x02B, 0x31, "\\"},            // 43
        {0x02C, 0x1D, "Z"},             // 44
        {0x02D, 0x1B, "X"},             // 45
        {0x02E, 0x06, "C"},             // 46
        {0x02F, 0x19, "V"},             // 47
        {0x030, 0x05, "B"},             // 48
        {0x031, 0x11, "N"},             // 49
        {0x032, 0x10, "M"},             // 50
        {0x033, 0x36, ","},             // 51
        {0x034, 0x37, "."},             // 52
        {0x035, 0x38, "/"},             // 53
        {0x036, 0xE5, "R-Shift"},       // 54
        {0x037, 0x55, "Num *"},         // 55
        {0x038, 0xE2, "L-Alt"},         // 56
        {0x039, 0x2C, "Space"},         // 57
        {0x03A, 0x39, "CapsLock"},      // 58
        {0x03B, 0x3A, "F1"},            // 59
        {0x03C, 0x3B, "F2"},            // 60
        {0x03D, 0x3C, "F3"},            // 61
        {0x03E, 0x3D, "F4"},            // 62
        {0x03F, 0x3E, "F5"},            // 63
        {0x040, 0x3F, "F6"},            // 64
        {0x041, 0x40, "F7"},            // 65
        {0x042, 0x41, "F8"},            // 66
        {0x043, 0x42, "F9"},            // 67
        {0x044, 0x43, "F10"},           // 68
        {0x045, 0x48, "Pause"},         // 69
        {0x046, 0x47, "ScrollLock"},    // 70
        {0x047, 0x5F, "Num 7"},         // 71
        {0x048, 0x60, "Num 8"},         // 72
        {0x049, 0x61, "Num 9"},         // 73
        {0x04A, 0x56, "Num -"},         // 74
        {0x04B, 0x5C, "Num 4"},         // 75
        {0x04C, 0x5D, "Num 5"},         // 76
        {0x04D, 0x5E, "Num 6"},         // 77
        {0x04E, 0x57, "Num +"},         // 78
        {0x04F, 0x59, "Num 1"},         // 79
        {0x050, 0x5A, "Num 2"},         // 80
        {0x051, 0x5B, "Num 3"},         // 81
        {0x052, 0x62, "Num 0"},         // 82
        {0x053, 0x63, "Num ."},         // 83
        {0x056, 0x64, "\\ 2"},          // 84
        {0x057, 0x44, "F11"},           // 85
        {0x058, 0x45, "F12"},           // 86
        {0x070, noUsage, "Katakana"},   // 87
        {0x079, noUsage, "Convert"},    // 88
        {0x07B, noUsage, "Nonconvert"}, // 89
        {0x000, 0xE8, "L-Ctrl Up"},     // 90
        {0x000, 0xE9, "L-Shift Up"},    // 91
        {0x000, 0xEA, "L-Alt Up"},      // 92
        {0x000, 0xEB, "L-Win Up"},      // 93
        {0x000, 0xEC, "R-Ctrl Up"},     // 94
        {0x000, 0xED, "R-Shift Up"},    // 95
        {0x000, 0xEE, "R-Alt Up"},      // 96
        {0x000, 0xEF, "R-Win Up"},      // 97
        {0x000, 0xFB, "M-Mouse"},       // 98
        {0x000, 0xFC, "R-Mouse"},       // 99
        {0x000, 0xFD, "L-Mouse"},       // 100
        {0x000, 0xFE, "FN2"},           // 101
        {0x000, 0xFF, "FN1"},           // 102
        {0x11C, 0x58, "Num-\r\nEnter"}, // 103
        {0x11D, 0xE4, "R-Ctrl"},        // 104
        {0x135, 0x54, "Num /"},         // 105
        {0x138, 0xE6, "R-Alt"},         // 106
        {0x145, 0x53, "NumLock"},       // 107
        {0x147, 0x4A, "Home"},          // 108
        {0x148, 0x52, "Up"},            // 109
        {0x149, 0x4B, "PgUp"},          // 110
        {0x14B, 0x50, "Left"},          // 111
        {0x14D, 0x4F, "Right"},         // 112
        {0x14F, 0x4D, "End"},           // 113
        {0x150, 0x51, "Down"},          // 114
        {0x151, 0x4E, "PgDn"},          // 115
        {0x152, 0x49, "Ins"},           // 116
        {0x153, 0x4C, "Del"},           // 117
        {0x15B, 0xE3, "L-Win"},         // 118
        {0x15C, 0xE7, "R-Win"},         // 119
        {0x15D, 0x65, "App"},           // 120
        {0x15E, noUsage, "Power"},      // 121
        {0x15F, noUsage, "Sleep"},      // 122
        {0x163, noUsage, "Wake"},       // 123
        {0x166, noUsage, "Power"},      // 124
        {0x000, 0x68, "F13"},           // 125
        {0x000, 0x69, "F14"},           // 126
        {0x000, 0x6A, "F15"},           // 127
        {0x000, 0x6B, "F16"},           // 128
        {0x000, 0x6C, "F17"},           // 129
        {0x000, 0x6D, "F18"},           // 130
        {0x000, 0x6E, "F19"},           // 131
        {0x000, 0x6F, "F20"},           // 132
        {0x000, 0x70, "F21"},           // 133
        {0x000, 0x71, "F22"},           // 134
        {0x000, 0x72, "F23"},           // 135
        {0x000, 0x73, "F24"},           // 136
        {0x000, 0x32, "#2"},            // 137
        {0x000, 0x64, "\\2"},           // 138
        {0x000, 0x66, "Power"},         // 139
        {0x000, 0x74, "Execute"},       // 140
        {0x000, 0x75, "Help"},          // 141
        {0x000, 0x76, "Menu"},          // 142
        {0x000, 0x77, "Select"},        // 143
        {0x000, 0x78, "Stop"},          // 144
        {0x000, 0x79, "Again"},         // 145
        {0x000, 0x7A, "Undo"},          // 146
        {0x000, 0x7B, "Cut"},           // 147
        {0x000, 0x7C, "Copy"},          // 148
        {0x000, 0x7D, "Paste"},         // 149
        {0x000, 0x7E, "Find"},          // 150
        {0x000, 0x7F, "Mute"},          // 151
        {0x000, 0x80, "VolUp"},         // 152
        {0x000, 0x81, "VolDn"},         // 153
        {0x000, 0x82, "LockCaps"},      // 154
        {0x000, 0x83, "LockNum"},       // 155
        {0x000, 0x84, "LockScroll"},    // 156
        {0x000, 0x87, "Intl1"},         // 157
        {0x000, 0x88, "Intl2"},         // 158
        {0x000, 0x89, "Intl3"},         // 159
        {0x000, 0x8A, "Intl4"},         // 160
        {0x000, 0x8B, "Intl5"},         // 161
        {0x000, 0x8C, "Intl6"},         // 162
        {0x000, 0x8D, "Intl7"},         // 163
        {0x000, 0x8E, "Intl8"},         // 164
        {0x000, 0x8F, "Intl9"},         // 165
        {0x000, 0x90, "Lang1"},         // 166
        {0x000, 0x91, "Lang2"},         // 167
        {0x000, 0x92, "Lang3"},         // 168
        {0x000, 0x93, "Lang4"},         // 169
        {0x000, 0x94, "Lang5"},         // 170
        {0x000, 0x95, "Lang6"},         // 171
        {0x000, 0x96, "Lang7"},         // 172
        {0x000, 0x97, "Lang8"},         // 173
        {0x000, 0x98, "Lang9"},         // 174
        {0x000, 0x99, "AltErase"},      // 175
        {0x000, 0x9A, "SysReq"},        // 176
        {0x000, 0x9B, "Cancel"},        // 177
        {0x000, 0x9C, "Clear"},         // 178
        {0x000, 0x9D, "Prior"},         // 179
        {0x000, 0x9F, "Sep"},           // 180
        {0x000, 0xA0, "Out"},           // 181
        {0x000, 0xA1, "Oper"},          // 182
        {0x000, 0xA2, "ClrAgain"},      // 183
        {0x000, 0xA3, "CrSel"},         // 184
        {0x000, 0xA4, "ExSel"},         // 185
        {0x000, 0x85, "Num ,"},         // 186
        {0x000, 0x86, "Num ="},         // 187
        {0x000, 0x67, "Num =2"},        // 188
        {0x000, 0x28, "Enter"},         // 189
        {0x054, 0x46, "PrtScr"},        // 190
    }};
    return vocabulary;
}

// Release codes of the eight modifier keys, by scan code.
const std::array<KeyEntry, keyUpVocabularySize>& keyUpVocabulary() {
    // The scan codes are those of the modifiers' entries in the main table, but the usage is the
    // release code, 8 above the press code: 0x02A gives 0xE1 (L-Shift) there and 0xE9 here. The
    // main table lists the same release codes with scan code 0, so a scan code search there cannot
    // reach them; that is why they need a table of their own.
    static const std::array<KeyEntry, keyUpVocabularySize> vocabulary{{
        {0x02A, 0xE9, "L-Shift Up"},
        {0x01D, 0xE8, "L-Ctrl Up"},
        {0x038, 0xEA, "L-Alt Up"},
        {0x15B, 0xEB, "L-Win Up"},
        {0x036, 0xED, "R-Shift Up"},
        {0x11D, 0xEC, "R-Ctrl Up"},
        {0x138, 0xEE, "R-Alt Up"},
        {0x15C, 0xEF, "R-Win Up"},
    }};
    return vocabulary;
}

// Takes the first entry whose usage is equal: 0x28 gives the entry with scan code 0x01C, not the
// later one with scan code 0. Several entries share noUsage, so this search cannot tell those keys
// apart; only their scan codes do.
bool findKeyByUsage(std::uint16_t usage, KeyEntry& entry) {
    const auto& vocabulary = keyVocabulary();
    // All 16 bits are compared, with no mask as for scan codes: 0x128 does not find 0x28.
    const auto it = std::find_if(vocabulary.begin(), vocabulary.end(),
                                 [usage](const KeyEntry& e) { return e.usage == usage; });
    if (it == vocabulary.end()) {
        // The whole entry is replaced, so no caption or scan code from an earlier lookup survives
        // in an entry the caller uses again. For 0x9E, which the table skips, the caller gets scan
        // code 0, usage 0x9E and an empty caption, and can still show the code as a number.
        entry = KeyEntry{0, usage, {}};
        return false;
    }
    // This copies the caption too, so the caller may change its entry without touching the shared
    // table.
    entry = *it;
    return true;
}

namespace {

// N is deduced from the table passed in, 190 or 8, so one body serves both and the mask and the
// zero rule cannot drift apart. Bit 8 has to survive the mask, as it alone separates the left from
// the right Ctrl: 0x211D becomes 0x11D (R-Ctrl), while 0x201D becomes 0x01D (L-Ctrl).
template <std::size_t N>
bool findByScanCode(const std::array<KeyEntry, N>& vocabulary, std::uint16_t code,
                    KeyEntry& entry) {
    // Alt and the other flags sit above bit 8; a key matches with or without them.
    const std::uint16_t scanCode = code & scanCodeMask;
    // The test comes after the mask, so a code with flags only, such as 0x200, is turned away as
    // well. Without it, 0 would match the first main table entry that has no PC key, "L-Ctrl Up".
    if (scanCode == 0)
        return false; // 0 marks entries without a PC key, never a pressed key
    const auto it = std::find_if(vocabulary.begin(), vocabulary.end(),
                                 [scanCode](const KeyEntry& e) { return e.scanCode == scanCode; });
    // Leaving before the assignment is what keeps the caller's entry unchanged on a miss.
    if (it == vocabulary.end())
        return false;
    entry = *it;
    return true;
}

} // namespace

// A hit does not mean that the key has a key code: 0x15E finds "Power" with usage noUsage, so a
// caller that wants to store the usage has to check it first.
bool findKeyByScanCode(std::uint16_t code, KeyEntry& entry) {
    return findByScanCode(keyVocabulary(), code, entry);
}

// Only the eight modifiers can be found here. Any other key, such as 0x01E (A), returns false
// although findKeyByScanCode knows it, so false means "no release code", not "unknown key".
bool findKeyUpByScanCode(std::uint16_t code, KeyEntry& entry) {
    return findByScanCode(keyUpVocabulary(), code, entry);
}

} // namespace tavrix
