#pragma once

// What a change of table type will not carry over, told before the table
// changes: the conversion runs on a copy, and every key position, level and
// macro is compared with what it held before.

#include "document/KeyTable.h"

#include <string>
#include <vector>

namespace tavrix {

// One plain sentence a line, without changing the table: the matrix change,
// Combo dropped, levels the new type lacks (those in use), macros it lacks
// (those called or holding keys), then the key positions that keep only their
// first key, that call a macro and become empty, that lose their keys, that
// hold other keys. Positions are named as tavrix-table dump names them
// ("Normal row 19 col 0"); past ten lines of one kind the rest is counted in
// one line, unless `list` asks for the whole list. Empty when nothing is
// lost, and when convertTableType would do nothing or refuse (the refusal
// stays convertTableType's to report).
enum class LossList { Short, Whole };
std::vector<std::string> conversionLosses(const KeyTable& table, Chip target,
                                          LossList list = LossList::Short);
// The same for a conversion to a whole type. A smaller matrix shows as the
// positions that lose their keys, a level fewer as the level dropped.
std::vector<std::string> conversionLosses(const KeyTable& table, TableType target,
                                          LossList list = LossList::Short);

} // namespace tavrix
