#pragma once

// The key code vocabulary: every known key code with its caption and, for the
// keys of a PC keyboard, its set-1 scan code (+0x100 when extended).

#include <array>
#include <cstdint>
#include <string>

namespace tavrix {

struct KeyEntry {
    std::uint16_t scanCode = 0; // 0: no PC key
    std::uint16_t usage = 0;    // 0xFFFF: a PC key the chips have no code for
    std::string caption;        // may hold "\r\n" for a two-line caption
};

inline constexpr std::uint16_t noUsage = 0xFFFF;
inline constexpr int keyVocabularySize = 190;
inline constexpr int keyUpVocabularySize = 8;

const std::array<KeyEntry, keyVocabularySize>& keyVocabulary();
const std::array<KeyEntry, keyUpVocabularySize>& keyUpVocabulary();

// Entry is always filled: the match, or an empty entry carrying the usage.
bool findKeyByUsage(std::uint16_t usage, KeyEntry& entry);
// Only the low 9 bits (scan code and extended flag) count. Entry is written
// only when found.
bool findKeyByScanCode(std::uint16_t code, KeyEntry& entry);
bool findKeyUpByScanCode(std::uint16_t code, KeyEntry& entry);

} // namespace tavrix
