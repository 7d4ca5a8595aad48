/*
 * Writes key tables, macros and reader messages as JSON, piece by piece into a JsonWriter that the
 * caller passes along. The functions named for members add key and value pairs to an object the
 * caller has begun and must end, so commands can combine them as they need; those for a type or a
 * key write one complete value, which needs a key or an array around it. Members appear in the
 * order of the calls. A rejected file gets a whole object from a writer of its own. The usage text
 * at the end describes this output by hand, so a change to a member has to be made there too.
 */
#include "tool/TableToolJson.h"

#include "document/CoreText.h"
#include "document/KeyPosition.h"
#include "tool/TableToolCommon.h"
#include "tool/args/TableToolArgs.h"
#include "vocabulary/HostLegends.h"
#include "vocabulary/KeyCaption.h"
#include "vocabulary/KeyVocabulary.h"

#include <string_view>

namespace tavrix {
namespace {

// {"code": 4, "caption": "A"}; the caption null for a code the vocabulary
// has none for. With --legends the layout's legend follows where the key
// prints one, {"code": 28, "caption": "Y", "legend": "Z"}; the caption stays
// the US name that scripts read.
void writeKey(JsonWriter& json, std::uint16_t code) {
    json.beginObject();
    json.key("code");
    json.number(code);
    json.key("caption");
    KeyEntry entry;
    // The entry is read only when the lookup succeeds. The caption member is written either way,
    // null when there is none, whereas "legend" is left out altogether when the layout has none.
    if (findKeyByUsage(code, entry))
        json.string(oneLineCaption(entry.caption));
    else
        json.null();
    if (const HostLegend* legend = hostLegend(code)) {
        json.key("legend");
        json.string(legend->base);
    }
    json.endObject();
}

// A template so that the key lists of positions and of macros can be of different container types.
// The order is kept, and an empty list gives [].
template <typename Codes> void writeKeys(JsonWriter& json, const Codes& codes) {
    json.beginArray();
    for (const auto code : codes)
        writeKey(json, code);
    json.endArray();
}

// The key is written even without a value, as null, so a script finds the same members in each
// object.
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
    // Each element is one object put together from two groups of members: where the position is,
    // then what it holds.
    forEachPositionInUse(table, [&](KeyPosition at, const PositionKeys& keys) {
        json.beginObject();
        writePositionMembers(json, at);
        writePositionKeysMembers(json, keys);
        json.endObject();
    });
    json.endArray();
}

void writeMacros(JsonWriter& json, const KeyTable& table, bool allMacros) {
    json.key("macros");
    json.beginArray();
    for (int number = 1; number <= macroCount(table.tableType.chip); ++number) {
        const MacroKeys macro = macroAt(table, number);
        // Macros left out do not shift the others: with 1 and 3 in use the array has two elements,
        // numbered 1 and 3. A reader must therefore go by "number", not by the index. A chip
        // without macros gives an empty array.
        if (!macro.inUse && !allMacros)
            continue;
        json.beginObject();
        json.key("number");
        json.number(number);
        writeMacroMembers(json, macro);
        json.endObject();
    }
    json.endArray();
}

} // namespace

// Writes only the value; the caller has to write the key first. No type gives null in place of the
// object.
void writeTypeValue(JsonWriter& json, std::optional<TableType> type) {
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

void writeFileMembers(JsonWriter& json, const std::string& file, std::optional<TableType> type) {
    json.key("file");
    json.string(file);
    json.key("type");
    writeTypeValue(json, type);
}

void writePositionMembers(JsonWriter& json, KeyPosition at) {
    json.key("level");
    json.number(at.level);
    json.key("levelName");
    json.string(levelName(at.level));
    json.key("row");
    // Rows and columns count from 1 in a KeyPosition and from 0 in the output, so row 3, column 1
    // is written as 2 and 0. The level is written as it is, already counting from 0.
    json.number(at.row - 1);
    json.key("column");
    json.number(at.column - 1);
}

void writePositionKeysMembers(JsonWriter& json, const PositionKeys& keys) {
    json.key("keys");
    writeKeys(json, keys.keys);
    // Macro numbers start at 1, so 0 means that the position calls none and becomes null.
    writeOptionalNumber(json, "macro", keys.macro > 0 ? std::optional(keys.macro) : std::nullopt);
}

// Mode and keys are written for an unused macro too, which shows up when all macros are asked for;
// "inUse" tells it apart.
void writeMacroMembers(JsonWriter& json, const MacroKeys& macro) {
    json.key("inUse");
    json.boolean(macro.inUse);
    json.key("mode");
    json.string(macro.stable ? "stable" : "typing");
    json.key("keys");
    writeKeys(json, macro.keys);
}

void writeTableMembers(JsonWriter& json, const KeyTable& table) {
    const TableType type = table.tableType;
    json.key("length");
    json.number(table.length);
    json.key("levels");
    json.number(levelCount(type));
    json.key("positionsInUse");
    json.number(positionsInUse(table));
    // Null says that the chip has no macros at all, while 0 says that it has them and the table
    // uses none.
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
        // The test is on the line number, not on the text: a message about an empty line of the
        // file has to give "", and null is kept for a message about no line.
        if (message.line)
            json.string(message.lineText);
        else
            json.null();
        json.endObject();
    }
    json.endArray();
}

// This is the part that dump adds behind the messages; check stops before it.
void writeContentMembers(JsonWriter& json, const KeyTable& table, bool allMacros) {
    writePositions(json, table);
    writeMacros(json, table, allMacros);
}

std::string rejectedTableJson(const std::string& file, std::optional<TableType> type,
                              const MessageLog& log) {
    // Length, counts and contents are left out because no table was accepted to take them from.
    // The type may still be known, and is null otherwise. The text has no line end; the callers
    // add it.
    JsonWriter json;
    json.beginObject();
    writeFileMembers(json, file, type);
    writeMessagesMember(json, log);
    json.endObject();
    return json.text();
}

std::string jsonOutputUsage() {
    // Returned as it stands, with no arguments filled in, so a value shown in the examples does
    // not follow the code.
    return coreText("TableToolJson", R"(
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
                                 caption null for a code with no caption;
                                 with --legends a "legend" where the
                                 layout prints one on the key ("Z")
    "macros": [{"number": 1, "inUse": true, "mode": "typing" or "stable",
                "keys": [{"code": 225, "caption": "L-Shift"}]}]
                                 the macros in use, all with --all-macros
  }
  A file the reader rejects (status 1) gives file, type and messages only.
  Strings are UTF-8; a byte of the file that is not UTF-8 is read as Latin-1.

JSON output of diff --json A B: the readers' messages stay on stderr; on
status 2 nothing is written to stdout.
  {
    "a": "A", "b": "B",          with --git "a/PATH" and "b/PATH"
    "alike": false,
    "positions": [{"level": 1, "levelName": "FN1", "row": 2, "column": 1,
                   "a": {"keys": [{"code": 4, "caption": "A"}], "macro": null},
                   "b": null}],  a side null where its type has no such
                                 position (or there is no table)
    "macros": [{"number": 4, "a": {"inUse": true, "mode": "typing",
                "keys": [...]}, "b": {...} or null}],
    "type": {"a": {"chip": "pentra", "matrix": "16x8", "combo": false},
             "b": {...}},        each null for no table
    "layout": {"a": "pad.json" or null, "b": null}
  }
)");
}

} // namespace tavrix
