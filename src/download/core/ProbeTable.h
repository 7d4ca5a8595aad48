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

// What one key of the panel sends in a pass: one code, or two on chips whose
// positions hold sequences, a lead code first.
using ProbeKeys = std::vector<std::uint8_t>;

class WiringProbe {
public:
    // A probe for the chip that `userTable`'s type is made for.
    explicit WiringProbe(const KeyTable& userTable);

    // The positions probed: every position of the Normal level, row by row.
    const std::vector<KeyPosition>& positions() const { return m_positions; }
    // More positions than a pass can tell apart take further passes; each
    // pass gives its keys to the next positions in turn. One code a position
    // tells the codes' number apart; a chip whose positions hold sequences
    // also sends two, the first one of two lead codes, which no position
    // sends alone.
    int passCount() const;
    std::vector<KeyPosition> positionsOfPass(int pass) const;
    // The keys the position at `index` of positionsOfPass(pass) sends.
    ProbeKeys keysOf(int pass, std::size_t index) const;
    // Whether `code` only opens a two-code key in `pass`.
    bool isLead(int pass, std::uint8_t code) const;

    // The table a pass downloads: the user's table but for its Normal level,
    // where the pass's positions send their keys and every other key byte
    // is 0, so that no FN key or macro can be reached.
    KeyTable table(int pass) const;
    // Bytes from address 0 a pass sends: the Normal level, all a probe
    // changes. The report form still follows the whole table's length.
    int sentLength() const { return m_sentLength; }

    // The position that sends `keys` in `pass`; empty for keys no position
    // of the pass sends.
    std::optional<KeyPosition> positionOf(int pass, const ProbeKeys& keys) const;

private:
    // Positions a pass tells apart.
    std::size_t perPass() const;
    // Codes that stand alone in a pass of `count` positions.
    std::size_t singles(std::size_t count) const;

    KeyTable m_user;
    std::vector<KeyPosition> m_positions;
    bool m_pairs = false; // every position holds two codes or more
    int m_sentLength = 0;
};

} // namespace tavrix
