#pragma once

// The key code vocabulary: every known key code with its caption and, for the
// keys of a PC keyboard, its set-1 scan code (+0x100 when extended).

#include <array>
#include <cstdint>
#include <string>

namespace tavrix {

struct TKeyEntry {
    std::uint16_t ScanCode = 0; // 0: no PC key
    std::uint16_t Usage = 0;    // 0xFFFF: a PC key the chips have no code for
    std::string Caption;        // may hold "\r\n" for a two-line caption
};

inline constexpr std::uint16_t NoUsage = 0xFFFF;
inline constexpr int KeyVocabularySize = 190;
inline constexpr int KeyUpVocabularySize = 8;

const std::array<TKeyEntry, KeyVocabularySize>& KeyVocabulary();
const std::array<TKeyEntry, KeyUpVocabularySize>& KeyUpVocabulary();

// Entry is always filled: the match, or an empty entry carrying the usage.
bool FindKeyByUsage(std::uint16_t usage, TKeyEntry& entry);
// Only the low 9 bits (scan code and extended flag) count. Entry is written
// only when found.
bool FindKeyByScanCode(std::uint16_t code, TKeyEntry& entry);
bool FindKeyUpByScanCode(std::uint16_t code, TKeyEntry& entry);

} // namespace tavrix
