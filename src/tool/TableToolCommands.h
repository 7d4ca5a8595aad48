#pragma once

// The commands of tavrix-table. Each answers the program's exit status.

#include "document/Clock.h"
#include "document/Reporter.h"
#include "tool/args/TableToolArgs.h"

namespace tavrix {

int runCheck(const ToolOptions& options, Reporter& reporter, const Clock& clock);
int runSave(const ToolOptions& options, Reporter& reporter, const Clock& clock);
int runNew(const ToolOptions& options, Reporter& reporter, const Clock& clock);
// new --template: the table and its layout beside it.
int runNewFromTemplate(const ToolOptions& options, Reporter& reporter, const Clock& clock);
int runTemplates(const ToolOptions& options, Reporter& reporter, const Clock& clock);
int runDump(const ToolOptions& options, Reporter& reporter, const Clock& clock);
// Exits as diff(1) does: 0 alike, 1 different, 2 trouble; with --git 0 for
// both, as git wants of an external diff program.
int runDiff(const ToolOptions& options, Reporter& reporter, const Clock& clock);
// find answers exitOk when a position holds the key, exitRejected when none
// does and exitUsage for anything that kept it from looking.
int runFind(const ToolOptions& options, Reporter& reporter, const Clock& clock);
int runConvert(const ToolOptions& options, Reporter& reporter, const Clock& clock);
// Draws the key map; starts the Qt it needs itself.
int runRender(const ToolOptions& options, Reporter& reporter, const Clock& clock);

} // namespace tavrix
