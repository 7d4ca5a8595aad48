#pragma once

// The wiring finder's probe: tables that make every Normal-level position of
// a chip send a key code of its own, so that a key pressed on the built panel
// tells which matrix position it is wired to. The user's table is only read.

#include "document/KeyPosition.h"
#include "document/KeyTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavrix {

// The codes a probe sends, in the order positions get them: keys that come
// back from the keyboard as themselves (their scan code finds them again) and
// that no desktop acts on. Power, Sleep and Wake have no chip code; left out
// are the modifiers, the lock keys, Print Screen, which desktops take by
// itself, and Esc, which ends the search.
std::span<const std::uint8_t> probeCodes();

class WiringProbe {
public:
    // A probe for the chip that `userTable`'s type is made for.
    explicit WiringProbe(const KeyTable& userTable);

    // The positions probed: every position of the Normal level, row by row.
    const std::vector<KeyPosition>& positions() const { return m_positions; }
    // More positions than codes take further passes; each pass gives the
    // codes to the next positions in turn.
    int passCount() const;
    std::vector<KeyPosition> positionsOfPass(int pass) const;

    // The table a pass downloads: the user's table but for its Normal level,
    // where the pass's positions send their code and every other key byte is
    // 0, so that no FN key or macro can be reached.
    KeyTable table(int pass) const;
    // Bytes from address 0 a pass sends: the Normal level, all a probe
    // changes. The report form still follows the whole table's length.
    int sentLength() const { return m_sentLength; }

    // The position that sends `code` in `pass`; empty for a code no position
    // of the pass sends.
    std::optional<KeyPosition> positionOf(int pass, std::uint8_t code) const;

private:
    KeyTable m_user;
    std::vector<KeyPosition> m_positions;
    int m_sentLength = 0;
};

} // namespace tavrix
