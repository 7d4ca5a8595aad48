#pragma once

// What the key button, macro dialog and key command tests compare: the codes
// a key button shows, and a vocabulary entry by its code.

#include "keys/KeyButton.h"
#include "vocabulary/KeyVocabulary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace tavrix::test {

using Codes = std::vector<std::uint16_t>;

inline KeyEntry key(std::uint16_t usage) {
    KeyEntry entry;
    findKeyByUsage(usage, entry);
    return entry;
}

// Where a test finds what a key button's position holds: the editor's
// document, or the test itself standing in for a table.
using KeysOfButton = std::function<PositionKeys(const KeyButton&)>;
inline KeysOfButton& keysOfButton() {
    static KeysOfButton keys;
    return keys;
}

// The codes the position of `button` holds, which its face must show.
inline Codes codes(const KeyButton& button) {
    if (!keysOfButton()) {
        ADD_FAILURE() << "no table to ask for the keys of a button";
        return {};
    }
    const PositionKeys keys = keysOfButton()(button);
    EXPECT_EQ(button.keysInWords(), KeyButton::keysInWords(keys));
    EXPECT_EQ(button.keyCount(), static_cast<int>(keys.keys.size()));
    return keys.keys;
}

// The code a key button shows at `index`; 0 past its keys.
inline std::uint16_t codeAt(const KeyButton& button, int index = 0) {
    const Codes keys = codes(button);
    return index < static_cast<int>(keys.size()) ? keys[static_cast<std::size_t>(index)] : 0;
}

} // namespace tavrix::test
