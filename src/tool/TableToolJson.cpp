#include "tool/TableToolJson.h"

#include "document/KeyPosition.h"
#include "tool/TableToolCommon.h"
#include "tool/args/TableToolArgs.h"
#include "vocabulary/KeyCaption.h"
#include "vocabulary/KeyVocabulary.h"
#include "vocabulary/MacroListLine.h"

#include <string_view>

namespace tavrix {
namespace {

// {"code": 4, "caption": "A"}; the caption null for a code the vocabulary
// has none for.
void writeKey(JsonWriter& json, std::uint16_t code) {
    json.beginObject();
    json.key("code");
    json.number(code);
    json.key("caption");
    KeyEntry entry;
    if (findKeyByUsage(code, entry))
        json.string(oneLineCaption(entry.caption));
    else
        json.null();
    json.endObject();
}

void writeOptionalNumber(JsonWriter& json, std::string_view key, std::optional<int> value) {
    json.key(key);
    if (value)
        json.number(*value);
    else
        json.null();
}

void writePositions(JsonWriter& json, const KeyTable& table) {
    json.key("positions");
    json.beginArray();
    forEachPositionInUse(table, [&](KeyPosition at, const PositionKeys& keys) {
        json.beginObject();
        json.key("level");
        json.number(at.level);
        json.key("levelName");
        json.string(levelName(at.level));
        json.key("row");
        json.number(at.row - 1);
        json.key("column");
        json.number(at.column - 1);
        json.key("keys");
        json.beginArray();
        for (const std::uint16_t code : keys.keys)
            writeKey(json, code);
        json.endArray();
        writeOptionalNumber(json, "macro",
                            keys.macro > 0 ? std::optional(keys.macro) : std::nullopt);
        json.endObject();
    });
    json.endArray();
}

void writeMacros(JsonWriter& json, const KeyTable& table, bool allMacros) {
    json.key("macros");
    json.beginArray();
    for (int number = 1; number <= macroCount(table.tableType.chip); ++number) {
        const bool inUse = table.macrosInUse[static_cast<std::size_t>(number - 1)];
        if (!inUse && !allMacros)
            continue;
        json.beginObject();
        json.key("number");
        json.number(number);
        json.key("inUse");
        json.boolean(inUse);
        // The slot's first byte is its mode, 0 for a stable macro.
        json.key("mode");
        json.string(table.bytes[static_cast<std::size_t>(macroSlotOffset(number))] == 0 ? "stable"
                                                                                        : "typing");
        json.key("keys");
        json.beginArray();
        for (const std::uint8_t code : macroKeyCodes(table.bytes, number))
            writeKey(json, code);
        json.endArray();
        json.endObject();
    }
    json.endArray();
}

} // namespace

void writeFileMembers(JsonWriter& json, const std::string& file, std::optional<TableType> type) {
    json.key("file");
    json.string(file);
    json.key("type");
    if (!type) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("chip");
    json.string(chipOptionName(type->chip));
    json.key("matrix");
    json.string(matrixOptionName(type->matrix));
    json.key("combo");
    json.boolean(type->combo);
    json.endObject();
}

void writeTableMembers(JsonWriter& json, const KeyTable& table) {
    const TableType type = table.tableType;
    json.key("length");
    json.number(table.length);
    json.key("levels");
    json.number(levelCount(type));
    json.key("positionsInUse");
    json.number(positionsInUse(table));
    writeOptionalNumber(json, "macrosInUse",
                        macroCount(type.chip) > 0 ? std::optional(macrosInUse(table))
                                                  : std::nullopt);
}

void writeMessagesMember(JsonWriter& json, const MessageLog& log) {
    json.key("messages");
    json.beginArray();
    for (const LoggedMessage& message : log.messages) {
        json.beginObject();
        json.key("severity");
        json.string(message.severity);
        json.key("text");
        json.string(message.text);
        writeOptionalNumber(json, "line", message.line);
        writeOptionalNumber(json, "column", message.column);
        json.key("lineText");
        if (message.line)
            json.string(message.lineText);
        else
            json.null();
        json.endObject();
    }
    json.endArray();
}

void writeContentMembers(JsonWriter& json, const KeyTable& table, bool allMacros) {
    writePositions(json, table);
    writeMacros(json, table, allMacros);
}

std::string rejectedTableJson(const std::string& file, std::optional<TableType> type,
                              const MessageLog& log) {
    JsonWriter json;
    json.beginObject();
    writeFileMembers(json, file, type);
    writeMessagesMember(json, log);
    json.endObject();
    return json.text();
}

std::string jsonOutputUsage() {
    return R"(
JSON output (check --json, dump --json):
  One object on a line of stdout; the reader's messages are in it, not on
  stderr. Exit statuses are those without --json; on status 2 (usage, a file
  that cannot be read, no table type) nothing is written to stdout.
  {
    "file": "FILE",
    "type": {"chip": "pentra", "matrix": "16x8", "combo": false} or null,
    "length": 1920,              the table's length in bytes
    "levels": 3,
    "positionsInUse": 4,
    "macrosInUse": 2,            null for a chip without macros
    "messages": [{"severity": "error" or "warning" (or "info" for a message
                  about no line), "text": "unknown Size", "line": 3,
                  "column": 9, "lineText": "the line as read"}],
                                 line and column count from 1 (null for a
                                 message about no line)
    dump only:
    "positions": [{"level": 0, "levelName": "Normal", "row": 0, "column": 1,
                   "keys": [{"code": 4, "caption": "A"}], "macro": 1}],
                                 row and column count from 0 as dump's text;
                                 macro null where the position calls none;
                                 caption null for a code with no caption
    "macros": [{"number": 1, "inUse": true, "mode": "typing" or "stable",
                "keys": [{"code": 225, "caption": "L-Shift"}]}]
                                 the macros in use, all with --all-macros
  }
  A file the reader rejects (status 1) gives file, type and messages only.
  Strings are UTF-8; a byte of the file that is not UTF-8 is read as Latin-1.
)";
}

} // namespace tavrix
