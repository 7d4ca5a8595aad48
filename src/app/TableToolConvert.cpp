// convert: Options, Change table type, then File, Save.

#include "HeaderBlock.h"
#include "TableToolCommands.h"
#include "TableToolCommon.h"

namespace tavrix {

int RunConvert(const TToolOptions& options, TReporter& reporter, const TClock& clock) {
    TTableDocument document(reporter, clock);
    if (const int status = OpenTable(options, document); status != ExitOk)
        return status;
    const TTavrixChip target = *options.Target;
    if (target == document.Table().TableType.Chip) {
        PrintToolError("the table already is a " + std::string(ChipNames[target]) +
                       " table; nothing converted, nothing written");
        return ExitOk;
    }
    if (!document.ConvertTo(target))
        return ExitRejected; // the refusal has been reported
    TPlainGrid converted = ShowTable(document);
    return SaveTable(document, converted, options.Output);
}

} // namespace tavrix
