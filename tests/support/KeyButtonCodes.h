#pragma once

// What the key button, macro dialog and key command tests compare: the codes
// a key button shows, and a vocabulary entry by its code.

#include "keys/KeyButton.h"
#include "vocabulary/KeyVocabulary.h"

#include <cstdint>
#include <vector>

namespace tavrix::test {

using Codes = std::vector<std::uint16_t>;

inline KeyEntry key(std::uint16_t usage) {
    KeyEntry entry;
    findKeyByUsage(usage, entry);
    return entry;
}

inline Codes codes(const KeyButton& button) {
    return button.shownKeys().keys;
}

// The code a key button shows at `index`; 0 past its keys.
inline std::uint16_t codeAt(const KeyButton& button, int index = 0) {
    const Codes& keys = button.shownKeys().keys;
    return index < static_cast<int>(keys.size()) ? keys[static_cast<std::size_t>(index)] : 0;
}

} // namespace tavrix::test
