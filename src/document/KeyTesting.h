#pragma once

// Testing a built keyboard against its table: which positions of the Normal
// level the keys pressed so far have shown to work. A position counts as
// tested once every key its entry sends has been seen on the PC; the FN
// keys, the mouse buttons and the release codes send no key press of their
// own and are passed over.

#include "document/KeyPosition.h"
#include "document/KeyTable.h"

#include <cstdint>
#include <set>
#include <vector>

namespace tavrix {

// Whether a position holding `code` makes the PC see that key pressed.
bool sendsKeyPress(std::uint16_t code);

// The Normal-level positions whose entry sends at least one key press, in
// the order the image holds them: those a keyboard test can see.
std::vector<KeyPosition> testablePositions(const KeyTable& table);

// Those of them whose every key press is among `seen`.
std::vector<KeyPosition> testedPositions(const KeyTable& table,
                                         const std::set<std::uint16_t>& seen);

// Whether any testable position sends `code`.
bool tableSends(const KeyTable& table, std::uint16_t code);

} // namespace tavrix
