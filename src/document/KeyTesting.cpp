/*
 * Works out which positions of a key table a keyboard test can check, and which of them the keys
 * seen so far confirm. The three queries share one walk that visits level 0 alone and hands over a
 * position with its key presses, leaving out positions that send none.
 */
#include "document/KeyTesting.h"

#include "document/TableKeys.h"

#include <algorithm>

namespace tavrix {
namespace {

// The key presses a position's entry sends.
std::vector<std::uint16_t> keyPresses(const KeyTable& table, KeyPosition at) {
    std::vector<std::uint16_t> presses = keysAt(table, at).keys;
    std::erase_if(presses, [](std::uint16_t code) { return !sendsKeyPress(code); });
    return presses;
}

template <typename Visit> void forEachTestable(const KeyTable& table, Visit visit) {
    forEachPosition(table.tableType, [&](KeyPosition at) {
        if (at.level != 0)
            return;
        // The lists handed to visit are never empty, so the all_of in testedPositions cannot hold
        // for a position without key presses.
        if (const std::vector<std::uint16_t> presses = keyPresses(table, at); !presses.empty())
            visit(at, presses);
    });
}

} // namespace

bool sendsKeyPress(std::uint16_t code) {
    constexpr std::uint16_t firstReleaseCode = 0xE8; // L-Ctrl Up
    // 0xE7 is the highest code that counts: an entry of 0x04 and 0xE8 is tested once 0x04 is seen.
    return code != 0 && code < firstReleaseCode;
}

std::vector<KeyPosition> testablePositions(const KeyTable& table) {
    std::vector<KeyPosition> positions;
    forEachTestable(table, [&](KeyPosition at, const auto&) { positions.push_back(at); });
    return positions;
}

std::vector<KeyPosition> testedPositions(const KeyTable& table,
                                         const std::set<std::uint16_t>& seen) {
    std::vector<KeyPosition> positions;
    forEachTestable(table, [&](KeyPosition at, const std::vector<std::uint16_t>& presses) {
        if (std::all_of(presses.begin(), presses.end(),
                        [&](std::uint16_t code) { return seen.contains(code); }))
            positions.push_back(at);
    });
    return positions;
}

bool tableSends(const KeyTable& table, std::uint16_t code) {
    bool sends = false;
    forEachTestable(table, [&](KeyPosition, const std::vector<std::uint16_t>& presses) {
        // The walk has no early stop, so a match must survive the positions after it.
        sends = sends || std::find(presses.begin(), presses.end(), code) != presses.end();
    });
    return sends;
}

} // namespace tavrix
