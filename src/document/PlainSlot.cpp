/*
 * Stores a position's key codes, emptying a full list before the next code goes in.
 */
#include "document/PlainSlot.h"

namespace tavrix {

void PlainSlot::addKeyCode(std::uint16_t usage) {
    if (keyCount() >= limit)
        keys.clear();
    keys.push_back(usage);
}

std::uint16_t PlainSlot::keyCode(int index) const {
    return index >= 0 && index < keyCount() ? keys[index] : 0;
}

} // namespace tavrix
