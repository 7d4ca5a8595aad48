// tavrix-table: the editor's file commands for batch work.

#include "TableToolArgs.h"
#include "TableToolCommands.h"
#include "TableToolCommon.h"
#include "TableToolDownload.h"

#include <cstdlib>
#include <exception>
#include <iostream>

using namespace tavrix;

namespace {

int Run(const TToolOptions& options) {
    TStderrReporter reporter;
    TToolClock clock;
    std::string error;
    if (!clock.Init(std::getenv("SOURCE_DATE_EPOCH"), error)) {
        PrintToolError(error);
        return ExitUsage;
    }
    switch (options.Command) {
    case TToolCommand::Check:
        return RunCheck(options, reporter, clock);
    case TToolCommand::Save:
        return RunSave(options, reporter, clock);
    case TToolCommand::New:
        return RunNew(options, reporter, clock);
    case TToolCommand::Dump:
        return RunDump(options, reporter, clock);
    case TToolCommand::Convert:
        return RunConvert(options, reporter, clock);
    }
    return ExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (!args.empty() && IsDeviceCommand(args[0])) {
            const int status = RunDeviceCommand(args);
            if (!(std::cout << std::flush)) {
                PrintToolError("cannot write to standard output");
                return ExitUsage;
            }
            return status;
        }
        TToolOptions options;
        std::string error;
        if (!ParseToolArguments(args, options, error)) {
            PrintToolError(error);
            std::cerr << "Try 'tavrix-table --help'.\n";
            return ExitUsage;
        }
        if (options.Help) {
            std::cout << ToolUsage() << DeviceCommandsUsage() << std::flush;
            return std::cout ? ExitOk : ExitUsage;
        }
        const int status = Run(options);
        // A dump into a full disk is no success.
        if (!(std::cout << std::flush)) {
            PrintToolError("cannot write to standard output");
            return ExitUsage;
        }
        return status;
    } catch (const std::exception& failure) {
        PrintToolError(failure.what());
        return ExitUsage;
    }
}
