// convert: Options, Change Table Type, then File, Save. What the new type
// cannot hold is named on stderr, as the editor names it before it converts.

#include "document/ConversionLosses.h"
#include "document/CoreText.h"
#include "document/HeaderBlock.h"
#include "document/TypeConversion.h"
#include "document/TypeRefusal.h"
#include "tool/TableToolCommands.h"
#include "tool/TableToolCommon.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace tavrix {
namespace {

// Whether the converted table goes over FILE itself: without -o, or with an
// -o that names FILE by another name.
bool writesInPlace(const ToolOptions& options) {
    if (!options.output)
        return true;
    std::error_code failed;
    return std::filesystem::equivalent(options.file, *options.output, failed);
}

// What the options ask of the table: a chip alone, or a whole type where
// --matrix or --combo give more than the chip.
struct Target {
    Chip chip;
    std::optional<TableType> type;

    bool convert(KeyTable& table, Reporter& reporter) const {
        return type ? convertTableType(table, *type, reporter)
                    : convertTableType(table, chip, reporter);
    }
    std::vector<std::string> losses(const KeyTable& table, LossList list) const {
        return type ? conversionLosses(table, *type, list) : conversionLosses(table, chip, list);
    }
};

Target targetOf(const ToolOptions& options, TableType current) {
    Target target{*options.target, std::nullopt};
    if (!options.targetMatrix && !options.targetCombo)
        return target;
    TableType type = convertedType(current, target.chip);
    if (options.targetMatrix)
        type.matrix = *options.targetMatrix;
    // The table's own Combo goes where the new type allows it (and is named
    // among the losses elsewhere); only --combo asks for it outright.
    type.combo = (type.combo && comboAllowed(type)) || options.targetCombo;
    target.type = type;
    return target;
}

// Whether the conversion drops anything: a key, a level, a macro, Combo. A
// change of matrix alone is named among the losses too; whatever it drops
// is named in lines of its own.
bool losesSomething(const KeyTable& table, const Target& target,
                    const std::vector<std::string>& losses) {
    KeyTable converted = table;
    KeptMessage ignored;
    const bool resized =
        target.convert(converted, ignored) && converted.tableType.matrix != table.tableType.matrix;
    return losses.size() > (resized ? 1u : 0u);
}

} // namespace

int runConvert(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    if (options.output && refusesOutput(*options.output))
        return exitUsage;
    TableDocument document(reporter, clock);
    if (const int status = openTable(options, document); status != exitOk)
        return status;
    const TableType current = document.table().tableType;
    const Target target = targetOf(options, current);
    if (!target.type && target.chip == current.chip) {
        printToolError(fillArguments(
            coreText("TableTool",
                     "the table already is a %1 table; nothing converted, nothing written"),
            {chipNames[target.chip]}));
        return exitOk;
    }
    if (target.type && *target.type == current) {
        printToolError(fillArguments(
            coreText("TableTool",
                     "the table already is of that type (%1); nothing converted, nothing written"),
            {tableTypeName(current)}));
        return exitOk;
    }
    if (target.type) {
        if (std::string why = whyTypeIsRefused(*target.type); !why.empty()) {
            printToolError(fillArguments(
                coreText("TableToolArgs", "convert cannot make that table: %1"), {why}));
            return exitUsage;
        }
    }
    const std::vector<std::string> losses =
        target.losses(document.table(), options.listAll ? LossList::Whole : LossList::Short);
    for (const std::string& loss : losses)
        printToolWarning(loss);
    // The editor asks before it converts at a loss; a batch run cannot be
    // asked, and the old table would be gone with the file.
    if (!options.force && writesInPlace(options) &&
        losesSomething(document.table(), target, losses)) {
        printToolError(fillArguments(
            coreText("TableTool", "nothing was written: converting %1 in place would lose what is "
                                  "named above; give -o OUT, or --force to overwrite it"),
            {options.file}));
        return exitUsage;
    }
    const bool converted =
        target.type ? document.convertTo(*target.type) : document.convertTo(target.chip);
    if (!converted)
        return exitRejected; // the refusal has been reported
    return saveTable(document, options.output, options);
}

} // namespace tavrix
