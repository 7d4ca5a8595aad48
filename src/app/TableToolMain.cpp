// tavrix-table: the editor's file commands for batch work.

#include "app/TableToolArgs.h"
#include "app/TableToolCommands.h"
#include "app/TableToolCommon.h"
#include "app/TableToolDownload.h"

#include <cstdlib>
#include <exception>
#include <iostream>

using namespace tavrix;

namespace {

// The reporter and the clock live here and go to the command by reference, so they outlast the
// document it builds on them. The status it returns becomes the exit status unless main's flush
// fails.
int run(const ToolOptions& options) {
    StderrReporter reporter;
    ToolClock clock;
    std::string error;
    // A failed init ends the run before a command opens or writes any file.
    if (!clock.init(std::getenv("SOURCE_DATE_EPOCH"), error)) {
        printToolError(error);
        return exitUsage;
    }
    switch (options.command) {
    case ToolCommand::Check:
        return runCheck(options, reporter, clock);
    case ToolCommand::Save:
        return runSave(options, reporter, clock);
    case ToolCommand::New:
        return runNew(options, reporter, clock);
    case ToolCommand::Dump:
        return runDump(options, reporter, clock);
    case ToolCommand::Convert:
        return runConvert(options, reporter, clock);
    }
    // Each case returns, so control gets here only with a command value that has no case.
    return exitUsage;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        // Device commands are tried first and get the words unparsed; parseToolArguments sees only
        // what isDeviceCommand turns down.
        if (!args.empty() && isDeviceCommand(args[0])) {
            const int status = runDeviceCommand(args);
            // Output is buffered, so a failed write may show only at the flush. Without this test
            // the command's own status, perhaps exitOk, would hide lost output.
            if (!(std::cout << std::flush)) {
                printToolError("cannot write to standard output");
                return exitUsage;
            }
            return status;
        }
        ToolOptions options;
        std::string error;
        if (!parseToolArguments(args, options, error)) {
            printToolError(error);
            std::cerr << "Try 'tavrix-table --help'.\n";
            return exitUsage;
        }
        if (options.help) {
            std::cout << toolUsage() << deviceCommandsUsage() << std::flush;
            return std::cout ? exitOk : exitUsage;
        }
        const int status = run(options);
        // A dump into a full disk is no success.
        if (!(std::cout << std::flush)) {
            printToolError("cannot write to standard output");
            return exitUsage;
        }
        return status;
    } catch (const std::exception& failure) {
        printToolError(failure.what());
        return exitUsage;
    }
}
