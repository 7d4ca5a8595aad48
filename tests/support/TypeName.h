#pragma once

// A table type as a test's trace names it: "Sylvo 16x8".

#include "document/TableTypes.h"

#include <string>

namespace tavrix::test {

inline std::string typeName(TableType type) {
    static const char* chips[] = {"Bevra", "Sylvo", "Pentra", "Quesk", "Mirsk"};
    static const char* matrices[] = {"8x8", "16x8", "20x12"};
    return std::string(chips[type.chip]) + " " + matrices[type.matrix] +
           (type.combo ? " Combo" : "");
}

} // namespace tavrix::test
