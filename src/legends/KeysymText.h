#pragma once

// What a keycap prints for a keysym: its character as UTF-8, a dead key as
// the spacing accent it puts on the next letter ("^" for dead_circumflex).

#include <cstdint>
#include <string>

namespace tavrix {

// Empty for a keysym that prints nothing visible: a control, a blank, a
// function or modifier key, a keypad key (which keeps its US name, "Num 7").
std::string keysymText(std::uint32_t keysym);

// The upper-case keysym of `keysym`, itself where it has none.
std::uint32_t upperKeysym(std::uint32_t keysym);

} // namespace tavrix
