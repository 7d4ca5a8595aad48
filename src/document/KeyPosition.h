#pragma once

namespace tavrix {

// Where a key sits in a table: level from 0 (Normal, FN1, FN2), matrix row
// and column from 1.
struct KeyPosition {
    int level = 0;
    int row = 0;
    int column = 0;

    friend bool operator==(const KeyPosition&, const KeyPosition&) = default;
};

} // namespace tavrix
