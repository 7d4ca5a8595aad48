#pragma once

// Table files for the tool's tests, written from their image bytes.

#include "ToolRunner.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace tavrix::test {

// A file that names the type and holds `bytes` as decimal numbers.
inline std::string tableFile(const std::string& chipLine, const std::string& matrixLine,
                             const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> lines = {chipLine, matrixLine};
    for (std::size_t i = 0; i < bytes.size(); i += 16) {
        std::string line = "\tdb ";
        for (std::size_t k = i; k < std::min(bytes.size(), i + 16); ++k)
            line += (k == i ? "" : ",") + std::to_string(bytes[k]);
        lines.push_back(line);
    }
    return crlf(lines);
}

// A Pentra 16x8 image: macros 1 and 2 called, macro 5 with keys that no key
// calls; the keypad Enter's caption has two lines.
inline std::vector<std::uint8_t> pentraWithMacros() {
    std::vector<std::uint8_t> bytes(1920);
    bytes[0] = 0xB0;   // macro 1
    bytes[1] = 0x04;   // A
    bytes[2] = 0xB1;   // macro 2, in use but empty
    bytes[3] = 0xFF;   // FN1
    bytes[4] = 0x58;   // keypad Enter
    bytes[255] = 0xA7; // FN1 level, last row, last column: a code without a caption
    const std::uint8_t macro1[] = {1, 0xE1, 0x00, 0x04, 0x58};
    std::copy(std::begin(macro1), std::end(macro1), bytes.begin() + 384);
    bytes[384 + 32 * 4 + 1] = 0x05; // macro 5: B, but no key calls it
    return bytes;
}

} // namespace tavrix::test
