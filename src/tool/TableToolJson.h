#pragma once

// The --json output of check and dump: one object on stdout, its shape given
// by jsonOutputUsage().

#include "document/KeyTable.h"
#include "document/TableKeys.h"
#include "tool/JsonWriter.h"
#include "tool/MessageLog.h"

#include <optional>
#include <string>

namespace tavrix {

// A type as {"chip", "matrix", "combo"}; null when it is not known.
void writeTypeValue(JsonWriter& json, std::optional<TableType> type);
// "file" and "type", the type null when it is not known.
void writeFileMembers(JsonWriter& json, const std::string& file, std::optional<TableType> type);
// "length", "levels", "positionsInUse" and "macrosInUse" of a table read.
void writeTableMembers(JsonWriter& json, const KeyTable& table);
// "level", "levelName", "row" and "column", row and column from 0 as dump counts.
void writePositionMembers(JsonWriter& json, KeyPosition at);
// "keys" and "macro" (null where the position calls none).
void writePositionKeysMembers(JsonWriter& json, const PositionKeys& keys);
// "inUse", "mode" and "keys".
void writeMacroMembers(JsonWriter& json, const MacroKeys& macro);
void writeMessagesMember(JsonWriter& json, const MessageLog& log);
// dump's "positions" and "macros"; the macros not in use only with `allMacros`.
void writeContentMembers(JsonWriter& json, const KeyTable& table, bool allMacros);

// The object for a file the reader rejected: file, type and messages.
std::string rejectedTableJson(const std::string& file, std::optional<TableType> type,
                              const MessageLog& log);

std::string jsonOutputUsage();

} // namespace tavrix
