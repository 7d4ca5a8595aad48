#pragma once

// The commands of tavrix-table. Each answers the program's exit status.

#include "Clock.h"
#include "Reporter.h"
#include "TableToolArgs.h"

namespace tavrix {

int RunCheck(const TToolOptions& options, TReporter& reporter, const TClock& clock);
int RunSave(const TToolOptions& options, TReporter& reporter, const TClock& clock);
int RunNew(const TToolOptions& options, TReporter& reporter, const TClock& clock);
int RunDump(const TToolOptions& options, TReporter& reporter, const TClock& clock);
int RunConvert(const TToolOptions& options, TReporter& reporter, const TClock& clock);

} // namespace tavrix
