// tavrix-table: the editor's file commands for batch work.

#include "Version.h"
#include "document/CoreText.h"
#include "process/StandardDescriptors.h"
#include "tool/TableToolCommands.h"
#include "tool/TableToolCommon.h"
#include "tool/TableToolDownload.h"
#include "tool/TableToolJson.h"
#include "tool/ToolApplication.h"
#include "tool/ToolLegends.h"
#include "tool/ToolVendorId.h"
#include "tool/args/TableToolArgs.h"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>

using namespace tavrix;

namespace {

int run(const ToolOptions& options) {
    StderrReporter reporter(options.file);
    ToolClock clock;
    // Only the file commands answer to SOURCE_DATE_EPOCH; a download writes no
    // file to date.
    const auto withClock = [&](auto runCommand) {
        std::string error;
        if (!clock.init(std::getenv("SOURCE_DATE_EPOCH"), error)) {
            printToolError(error);
            return exitUsage;
        }
        if (!installToolLegends(options))
            return exitUsage;
        return runCommand(options, reporter, clock);
    };
    // The device commands look for the chips' vendor ID in force; one that
    // is no vendor ID is a usage error, whichever source gave it.
    const auto withVendor = [&](auto runCommand) {
        const VendorIdChoice vendor = toolVendorId(options);
        if (!vendor.ok()) {
            printToolError(vendor.error);
            return exitUsage;
        }
        return runCommand(options, vendor);
    };
    switch (options.command) {
    case ToolCommand::Check:
        return withClock(runCheck);
    case ToolCommand::Save:
        return withClock(runSave);
    case ToolCommand::New:
        return withClock(runNew);
    case ToolCommand::Dump:
        return withClock(runDump);
    case ToolCommand::Diff:
        return withClock(runDiff);
    case ToolCommand::Find:
        return withClock(runFind);
    case ToolCommand::Convert:
        return withClock(runConvert);
    case ToolCommand::Render:
        return withClock(runRender);
    case ToolCommand::Templates:
        return withClock(runTemplates);
    case ToolCommand::Devices:
        return withVendor(runDevices);
    case ToolCommand::Download:
        return withVendor(runDownload);
    case ToolCommand::UdevRule:
        return withVendor(runUdevRule);
    }
    return exitUsage;
}

} // namespace

int main(int argc, char** argv) {
    openClosedStandardDescriptors();
    // A reader that went away (| head -1) must not end a download between a
    // chip programmed and its log row: a failed write to stdout is told at
    // the end instead.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        ToolOptions options;
        std::string error;
        const bool parsed = parseToolArguments(args, options, error);
        const bool runs = parsed && !options.help && !options.version;
        // check --json and dump --json carry the core's messages in their
        // JSON, which scripts read: those stay in English.
        const bool messagesInJson =
            runs && options.json &&
            (options.command == ToolCommand::Check || options.command == ToolCommand::Dump);
        const ToolApplication application(runs && options.command == ToolCommand::Render,
                                          !messagesInJson);
        if (!parsed) {
            // Again, now that the catalogues are in: the refusal in the
            // user's words.
            error.clear();
            parseToolArguments(args, options, error);
            printToolError(error);
            std::cerr << coreText("TableTool", "Try 'tavrix-table --help'.") << '\n';
            return exitUsage;
        }
        int status = exitOk;
        if (options.help)
            std::cout << toolUsage() << jsonOutputUsage() << deviceCommandsUsage();
        else if (options.version)
            std::cout << "tavrix-table " TAVRIX_VERSION "\n";
        else
            status = run(options);
        // A dump into a full disk is no success.
        if (!(std::cout << std::flush)) {
            if (const std::optional<std::string> saved = savedFile())
                printToolError(fillArguments(
                    coreText("TableTool",
                             "\"%1\" was saved, but standard output could not be written"),
                    {*saved}));
            else
                printToolError(coreText("TableTool", "cannot write to standard output"));
            return exitUsage;
        }
        return status;
    } catch (const std::exception& failure) {
        printToolError(failure.what());
        return exitUsage;
    }
}
