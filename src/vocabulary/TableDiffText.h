#pragma once

// The lines of a comparison of two tables, as tavrix-table diff prints them
// and the editor lists them: "FN1 row 2 col 1: A -> L-Ctrl", "macro 4: A | B
// -> A", "type: ... -> ...", "layout: ... -> ...". `a` and `b` name the two
// sides where a line says "only in" one of them.

#include "document/TableDiff.h"

#include <string>
#include <vector>

namespace tavrix {

std::string positionChangeLine(const PositionDifference& change, const std::string& a,
                               const std::string& b);
std::string macroChangeLine(const MacroDifference& change, const std::string& a,
                            const std::string& b);
// The type's and the layout's lines, where they differ.
std::vector<std::string> headerChangeLines(const TableDiff& diff);

// Every line: the positions, the macros, then the header's.
std::vector<std::string> diffLines(const TableDiff& diff, const std::string& a,
                                   const std::string& b);

} // namespace tavrix
