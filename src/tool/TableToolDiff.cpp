// diff: two tables compared by what their keys mean, for a human, a script
// or git.

#include "document/TableDiff.h"
#include "tool/TableToolCommands.h"
#include "tool/TableToolCommon.h"
#include "tool/TableToolJson.h"
#include "vocabulary/TableDiffText.h"

#include <iostream>
#include <memory>

namespace tavrix {
namespace {

constexpr int exitDifferent = 1;
constexpr int exitTrouble = 2;

// One table compared: what the lines call it, and the file it is read from,
// none for a table git says is not there (added or deleted).
struct DiffSide {
    std::string label;
    std::optional<std::string> file;
};

template <typename Item, typename Write>
void writeSides(JsonWriter& json, const std::optional<Item>& before,
                const std::optional<Item>& after, Write write) {
    for (const auto& [name, side] : {std::pair{"a", &before}, std::pair{"b", &after}}) {
        json.key(name);
        if (*side) {
            json.beginObject();
            write(**side);
            json.endObject();
        } else
            json.null();
    }
}

// "positions" or "macros": a change's own members, then its two sides.
template <typename Change, typename Head, typename Side>
void writeChanges(JsonWriter& json, std::string_view name, const std::vector<Change>& changes,
                  Head head, Side side) {
    json.key(name);
    json.beginArray();
    for (const Change& change : changes) {
        json.beginObject();
        head(change);
        writeSides(json, change.before, change.after, side);
        json.endObject();
    }
    json.endArray();
}

std::string diffJson(const TableDiff& diff, const DiffSide& a, const DiffSide& b) {
    JsonWriter json;
    json.beginObject();
    json.key("a");
    json.string(a.label);
    json.key("b");
    json.string(b.label);
    json.key("alike");
    json.boolean(diff.empty());
    writeChanges(
        json, "positions", diff.positions,
        [&](const PositionDifference& change) { writePositionMembers(json, change.at); },
        [&](const PositionKeys& keys) { writePositionKeysMembers(json, keys); });
    writeChanges(
        json, "macros", diff.macros,
        [&](const MacroDifference& change) {
            json.key("number");
            json.number(change.number);
        },
        [&](const MacroKeys& macro) { writeMacroMembers(json, macro); });
    json.key("type");
    json.beginObject();
    json.key("a");
    writeTypeValue(json, diff.typeBefore);
    json.key("b");
    writeTypeValue(json, diff.typeAfter);
    json.endObject();
    json.key("layout");
    json.beginObject();
    for (const auto& [name, layout] :
         {std::pair{"a", &diff.layoutBefore}, {"b", &diff.layoutAfter}}) {
        json.key(name);
        if (layout->empty())
            json.null();
        else
            json.string(*layout);
    }
    json.endObject();
    json.endObject();
    return json.text();
}

// Reads the side's table into `document`, a type given on the command line
// for both sides; a side without a file leaves it null. A file the reader
// rejects is trouble here, where 1 means different.
int openSide(const ToolOptions& options, const DiffSide& side,
             std::unique_ptr<TableDocument>& document, Reporter& reporter, const Clock& clock) {
    if (!side.file)
        return exitOk;
    document = std::make_unique<TableDocument>(reporter, clock);
    ToolOptions reading;
    reading.file = *side.file;
    reading.type = options.type;
    const int status = openTable(reading, *document);
    return status == exitOk ? exitOk : exitTrouble;
}

int compare(const ToolOptions& options, const DiffSide& a, const DiffSide& b, const Clock& clock) {
    std::unique_ptr<TableDocument> before, after;
    // Each reader message names the file of its side.
    StderrReporter aReporter(a.label), bReporter(b.label);
    if (const int status = openSide(options, a, before, aReporter, clock); status != exitOk)
        return status;
    if (const int status = openSide(options, b, after, bReporter, clock); status != exitOk)
        return status;
    const TableDiff diff = compareTables(before.get(), after.get());
    if (options.json)
        std::cout << diffJson(diff, a, b) << '\n';
    else {
        // The labels are paths from outside, git's among them, and a
        // layout line's path comes from the table's text.
        if (options.git)
            std::cout << "diff " << terminalSafe(a.label) << ' ' << terminalSafe(b.label) << '\n';
        for (const std::string& line : diffLines(diff, a.label, b.label))
            std::cout << terminalSafe(line) << '\n';
        if (options.git && diff.empty())
            std::cout << "(the keys, macros, type and layout are alike)\n";
    }
    // git takes any other status than 0 from its external diff program for
    // a failure and stops.
    return diff.empty() || options.git ? exitOk : exitDifferent;
}

// git names a side that is not there /dev/null.
std::optional<std::string> gitSideFile(const std::string& file) {
    return file == "/dev/null" ? std::nullopt : std::optional(file);
}

} // namespace

int runDiff(const ToolOptions& options, Reporter&, const Clock& clock) {
    const std::vector<std::string>& args = options.diffArgs;
    if (!options.git)
        return compare(options, {args[0], args[0]}, {args[1], args[1]}, clock);
    if (args.size() == 1) {
        std::cout << "diff " << args[0] << ": unmerged, no tables to compare\n";
        return exitOk;
    }
    return compare(options, {"a/" + args[0], gitSideFile(args[1])},
                   {"b/" + args[0], gitSideFile(args[4])}, clock);
}

} // namespace tavrix
