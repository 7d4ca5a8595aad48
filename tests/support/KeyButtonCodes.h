#pragma once

// What the key button, macro dialog and key command tests compare: the codes
// a key button holds, and a vocabulary entry by its code.

#include "TavrixButton.h"
#include "TavrixTable.h"

#include <cstdint>
#include <vector>

namespace tavrix::test {

using TCodes = std::vector<std::uint16_t>;

inline TKeyEntry Key(std::uint16_t usage) {
    TKeyEntry entry;
    FindKeyByUsage(usage, entry);
    return entry;
}

inline TCodes Codes(const TTavrixButton& button) {
    TCodes codes;
    for (int i = 0; i < button.KeyCount(); ++i)
        codes.push_back(button.GetKey(i).Usage);
    return codes;
}

} // namespace tavrix::test
