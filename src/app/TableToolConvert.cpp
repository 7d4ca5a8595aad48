// convert: Options, Change table type, then File, Save. What the new type
// cannot hold is named on stderr, as the editor names it before it converts.

#include "app/TableToolCommands.h"
#include "app/TableToolCommon.h"
#include "document/ConversionLosses.h"
#include "document/HeaderBlock.h"

namespace tavrix {

int runConvert(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    TableDocument document(reporter, clock);
    if (const int status = openTable(options, document); status != exitOk)
        return status;
    const Chip target = *options.target;
    if (target == document.table().tableType.chip) {
        printToolError("the table already is a " + std::string(chipNames[target]) +
                       " table; nothing converted, nothing written");
        return exitOk;
    }
    for (const std::string& loss : conversionLosses(document.table(), target))
        printToolWarning(loss);
    if (!document.convertTo(target))
        return exitRejected; // the refusal has been reported
    PlainGrid converted = showTable(document);
    return saveTable(document, converted, options.output);
}

} // namespace tavrix
