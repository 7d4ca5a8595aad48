#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavrix {

// Where a key sits in a table: level from 0 (Normal, FN1, FN2), matrix row
// and column from 1.
struct KeyPosition {
    int level = 0;
    int row = 0;
    int column = 0;

    friend bool operator==(const KeyPosition&, const KeyPosition&) = default;
};

// "Normal", "FN1", "FN2".
inline std::string_view levelName(int level) {
    static constexpr std::array<std::string_view, 3> names = {"Normal", "FN1", "FN2"};
    return names.at(level);
}

// "Normal row 19 col 0": the position as tavrix-table dump names it, row and
// column counted from 0 as the grid's labels count them.
inline std::string positionName(KeyPosition at) {
    return std::string(levelName(at.level)) + " row " + std::to_string(at.row - 1) + " col " +
           std::to_string(at.column - 1);
}

} // namespace tavrix
