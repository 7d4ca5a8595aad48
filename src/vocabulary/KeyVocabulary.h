#pragma once

// The key code vocabulary: one row per key code the chips know, with all that
// is known of it (caption, set-1 scan code, glyph, the other names users
// give it, its name in the key selection's list), and one row per PC key
// that sends no such code. Every view, text and search asks here.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

struct KeyEntry {
    std::uint16_t scanCode = 0; // set-1, +0x100 when extended; 0: no PC key
    std::uint16_t usage = 0;    // 0xFFFF: a PC key the chips have no code for
    std::string caption;        // may hold "\r\n" for a two-line caption
    // A second caption a search takes as a whole ("Enter" for Return).
    std::string_view secondCaption{};
    // The picture a key button shows instead of the caption (platform/Glyphs).
    std::string_view glyph{};
    // What other programs, keyboards and manuals call the key.
    std::vector<std::string_view> names{};
    // The key's line in the key selection's list of the keys no on-screen
    // key stands for, untranslated (context "tavrix::KeySelectDialog");
    // null for a key not listed there.
    const char* listName = nullptr;
    // How a screen reader names an on-screen key that shows a glyph or
    // nothing, where that name is a word to translate (context
    // "tavrix::KeySelectDialog", with the comment as its disambiguation).
    struct Spoken {
        const char* text = nullptr;
        const char* comment = nullptr;
    } spokenName{};
};

inline constexpr std::uint16_t noUsage = 0xFFFF;

// The key codes a mouse click records in a Combo table.
inline constexpr std::uint16_t mouseLeftCode = 0xFD;
inline constexpr std::uint16_t mouseRightCode = 0xFC;
inline constexpr std::uint16_t mouseMiddleCode = 0xFB;

// Every row; a key code appears at most once.
std::span<const KeyEntry> keyVocabulary();

// The keys of the key selection's list, in the list's order.
const std::vector<std::uint16_t>& listedKeyCodes();

// Entry is always filled: the match, or an empty entry carrying the usage.
// A code without a caption is not found.
bool findKeyByUsage(std::uint16_t usage, KeyEntry& entry);
// Only the low 9 bits (scan code and extended flag) count. Entry is written
// only when found.
bool findKeyByScanCode(std::uint16_t code, KeyEntry& entry);
// The release code of the modifier key at scan code `code` (its press code
// + 8: "L-Shift Up"), with that key's scan code; false for any other key.
bool findKeyUpByScanCode(std::uint16_t code, KeyEntry& entry);

} // namespace tavrix
