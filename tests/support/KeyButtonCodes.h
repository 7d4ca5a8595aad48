#pragma once

// What the key button, macro dialog and key command tests compare: the codes
// a key button holds, and a vocabulary entry by its code.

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
    Codes codes;
    for (int i = 0; i < button.keyCount(); ++i)
        codes.push_back(button.getKey(i).usage);
    return codes;
}

} // namespace tavrix::test
