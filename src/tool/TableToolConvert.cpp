// convert: Options, Change Table Type, then File, Save. What the new type
// cannot hold is named on stderr, as the editor names it before it converts.

#include "document/ConversionLosses.h"
#include "document/HeaderBlock.h"
#include "document/TypeConversion.h"
#include "tool/TableToolCommands.h"
#include "tool/TableToolCommon.h"

#include <filesystem>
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

// Whether the conversion drops anything: a key, a level, a macro, Combo. A
// wider matrix alone is named among the losses too, but keeps every key.
bool losesSomething(const KeyTable& table, Chip target, const std::vector<std::string>& losses) {
    KeyTable converted = table;
    KeptMessage ignored;
    const bool widened = convertTableType(converted, target, ignored) &&
                         converted.tableType.matrix != table.tableType.matrix;
    return losses.size() > (widened ? 1u : 0u);
}

} // namespace

int runConvert(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    if (options.output && refusesOutput(*options.output))
        return exitUsage;
    TableDocument document(reporter, clock);
    if (const int status = openTable(options, document); status != exitOk)
        return status;
    const Chip target = *options.target;
    if (target == document.table().tableType.chip) {
        printToolError("the table already is a " + std::string(chipNames[target]) +
                       " table; nothing converted, nothing written");
        return exitOk;
    }
    const std::vector<std::string> losses = conversionLosses(document.table(), target);
    for (const std::string& loss : losses)
        printToolWarning(loss);
    // The editor asks before it converts at a loss; a batch run cannot be
    // asked, and the old table would be gone with the file.
    if (!options.force && writesInPlace(options) &&
        losesSomething(document.table(), target, losses)) {
        printToolError("nothing was written: converting " + options.file +
                       " in place would lose what is named above; give -o OUT, or --force to "
                       "overwrite it");
        return exitUsage;
    }
    if (!document.convertTo(target))
        return exitRejected; // the refusal has been reported
    return saveTable(document, options.output, options);
}

} // namespace tavrix
