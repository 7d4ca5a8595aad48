// devices and download: the Download menu's listing and its download, for a
// terminal.

#include "tool/TableToolDownload.h"

#include "document/CoreText.h"
#include "download/core/Download.h"
#include "download/core/DownloadAll.h"
#include "download/core/HeldDevices.h"
#include "hid/HidapiController.h"
#include "hid/VirtualChipController.h"
#include "hid/vendor/VendorId.h"
#include "tool/TableToolChips.h"
#include "tool/TableToolCommon.h"
#include "tool/args/TableToolArgs.h"
#include "tool/log/ChipLog.h"
#include "tool/log/ProgressLine.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

namespace tavrix {
namespace {

std::string hex4(std::uint16_t value) {
    // Seven characters are the most this needs, so 8 bytes hold it: "0x", four digits and the
    // closing NUL. A 16-bit value has no fifth digit, and a small one is padded, so 256 reads
    // "0x0100".
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", value);
    return text;
}

// Both overloads give one wording, so a chip in the listing and a device left out of it read
// alike. This one takes plain values because an UnlistedChip comes with its IDs and path but no
// HidDevice to ask.
std::string identify(std::uint16_t vendorId, std::uint16_t productId, const std::string& path) {
    return "vendor " + hex4(vendorId) + ", product " + hex4(productId) + ", " + path;
}

std::string identify(const HidDevice& device) {
    return identify(device.vendorID(), device.productID(), device.path());
}

// Fills `held` with every chip `hidCtl` lists, as the Download menu would.
void acquireChips(HidController& hidCtl, HeldDevices& held) {
    // The bus is read anew and earlier devices are let go before the loop, which takes chips until
    // acquireNext finds no more. The order in which they are taken gives the N of 'Tavrix N';
    // runDevices and sendToChip both fill their list here, so --device N counts the way the
    // listing does.
    hidCtl.refresh();
    held.releaseAll();
    while (held.acquireNext()) {
    }
}

// The devices a command looks at: the attached ones, or for a dry run the
// virtual chips asked for (one unless --chips says otherwise) with the
// vendor ID in force, all plugged in.
std::unique_ptr<HidController> chipBus(const ToolOptions& options, const VendorIdChoice& vendor) {
    if (!options.dryRun)
        return std::make_unique<HidapiController>(HidapiController::Watch::None);
    // The bench is local and ends with this function, so the bus is taken out of it and handed to
    // the caller, who owns it from then on. The chips are plugged in first, since the callers list
    // them straight away.
    VirtualBench bench(options, vendor.id);
    bench.plugAll();
    return bench.takeBus();
}

// Devices with a chip's IDs that the listing left out, each with the
// system's reason. Answers whether any could not be opened.
bool printUnlisted(const HidController& hidCtl, std::uint16_t vendorId, std::ostream& out) {
    bool unopenable = false;
    for (const UnlistedChip& chip : unlistedChips(hidCtl, vendorId)) {
        const std::string device = identify(chip.vendorId, chip.productId, chip.path);
        // An empty reason stands for a device without a feature report; any other reason is the
        // system's for not opening it.
        out << (chip.reason.empty()
                    ? fillArguments(
                          coreText("TableTool", "not listed: %1: it has no feature report"),
                          {device})
                    : fillArguments(coreText("TableTool", "not listed: %1: cannot be opened: %2"),
                                    {device, chip.reason}))
            << '\n';
        // Only the devices that could not be opened count, since the callers add the udev hint on
        // this answer and access rights do not give a device a feature report. One of each kind
        // prints two lines and answers true.
        unopenable = unopenable || !chip.reason.empty();
    }
    return unopenable;
}

// How a watch learns of the chips plugged in: a bench without udev would
// otherwise not know why a chip takes a moment longer, or why it waits.
std::string deviceEventsLine(DeviceEvents events) {
    switch (events) {
    case DeviceEvents::Udev:
        return coreText("TableTool", "tavrix-table: watching udev's device events");
    case DeviceEvents::Kernel:
        return coreText("TableTool", "tavrix-table: no udev daemon runs; watching the kernel's "
                                     "device events");
    case DeviceEvents::None:
        break;
    }
    return coreText("TableTool", "tavrix-table: no device events to be had; looking for chips "
                                 "every second");
}

// Two digits a byte with single spaces between and none at the ends: the bytes 10 and 255 give "0a
// ff". An empty report gives an empty line.
std::string hexLine(const std::vector<std::uint8_t>& report) {
    std::string line;
    char byte[4];
    for (std::uint8_t b : report) {
        std::snprintf(byte, sizeof byte, "%02x", b);
        line.append(line.empty() ? "" : " ").append(byte);
    }
    return line;
}

int sendToChip(const ToolOptions& options, const VendorIdChoice& vendor, HidController& hidCtl,
               const KeyTable& table, ChipResults& results) {
    HeldDevices held(hidCtl, vendor.id);
    acquireChips(hidCtl, held);
    const HidDevicePtr chip = held.at(options.device);
    if (!chip) {
        printToolError(fillArguments(
            coreText("TableTool", "no chip 'Tavrix %1' (%2 attached)"),
            {std::to_string(options.device), coreNumber(static_cast<long long>(held.count()))}));
        if (printUnlisted(hidCtl, vendor.id, std::cerr))
            std::cerr << udevHintLine() << '\n';
        return exitUsage;
    }
    const ChipOutcome outcome = programChip(options.device, *chip, table.bytes, table.length);
    const bool sent = outcome.sent;
    results.logRow(outcome);
    // The result message comes after the reports of a dry run.
    if (options.dryRun) {
        for (const auto& report : static_cast<const VirtualChip&>(*chip).reports())
            std::cout << hexLine(report) << '\n';
    }
    std::cout << coreText("Download", sent ? downloadCompleteText : downloadFailedText) << '\n';
    if (!sent)
        printToolError(chip->path() + ": " + failureText(outcome));
    return sent && !results.logFailed() ? exitOk : exitReportFailed;
}

// The table file as the log names it: where it is, whatever the folder the
// tool ran in.
std::string absoluteName(const std::string& file) {
    // The error_code overload keeps a failure from throwing; the name is then logged as given. Run
    // in /work/a, "../b/t.c" becomes "/work/a/../b/t.c" and then "/work/b/t.c". The tidying is
    // purely textual, so symbolic links are not followed.
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(file, failed);
    return failed ? file : absolute.lexically_normal().string();
}

// The message names the vendor ID and where it came from, because an ID set in the wrong place
// looks just like a missing chip. Devices left out of the listing follow, as they may be the ones
// wanted.
void printNoChip(const HidController& hidCtl, const VendorIdChoice& vendor) {
    std::cerr << fillArguments(coreText("TableTool", "no Tavrix chip attached (vendor %1 from %2)"),
                               {hex4(vendor.id), vendor.origin})
              << '\n';
    if (printUnlisted(hidCtl, vendor.id, std::cerr))
        std::cerr << udevHintLine() << '\n';
}

// Every listed chip at once; a line for each as it finishes, then the count.
int sendToAllChips(const VendorIdChoice& vendor, HidController& hidCtl, const KeyTable& table,
                   ChipResults& results, ProgressLine& progress) {
    HeldDevices held(hidCtl, vendor.id);
    acquireChips(hidCtl, held);
    if (held.count() == 0) {
        printNoChip(hidCtl, vendor);
        return exitUsage;
    }
    // The chips are copied in held order, so an index in this vector is the same number the
    // listing shows.
    std::vector<HidDevicePtr> chips;
    for (std::size_t k = 0; k < held.count(); ++k)
        chips.push_back(held.at(k));
    // Both callbacks share this count by reference. It rises once for each outcome, so
    // chips.size() - done is the number still being programmed: with three chips and one finished,
    // the progress text gets 2. A second outcome for one chip would make the unsigned difference
    // wrap.
    std::size_t done = 0;
    sendTableToAll(
        chips, table.bytes, table.length,
        [&](const ChipOutcome& outcome) {
            results.record(outcome);
            ++done;
        },
        [&](std::size_t sent, std::size_t total) {
            progress.show(progressText(chips.size() - done, sent, total));
        });
    results.printSummary();
    return results.exitStatus();
}

} // namespace

int runDevices(const ToolOptions& options, const VendorIdChoice& vendor) {
    const std::unique_ptr<HidController> hidCtl = chipBus(options, vendor);
    HeldDevices held(*hidCtl, vendor.id);
    acquireChips(*hidCtl, held);
    for (std::size_t k = 0; k < held.count(); ++k)
        std::cout << "Tavrix " << k << ": " << identify(*held.at(k)) << '\n';
    // The chips may well be there under another maker's ID; but where one
    // with the IDs was seen and not opened, its reason is what counts.
    const bool chipSeen = !unlistedChips(*hidCtl, vendor.id).empty();
    if (held.count() == 0 && chipSeen)
        std::cout << fillArguments(coreText("TableTool",
                                            "no Tavrix chip attached (vendor %1 from %2, "
                                            "products 0x0100 to 0x01ff)"),
                                   {hex4(vendor.id), vendor.origin})
                  << '\n';
    else if (held.count() == 0)
        std::cout
            << fillArguments(
                   coreText(
                       "TableTool",
                       "no Tavrix chip attached (vendor %1 from %2, products 0x0100 to 0x01ff)\n  "
                       "hint: to look for another vendor ID, give --vendor-id ID, set %3, choose "
                       "Options, Chip Vendor ID... in the editor, or write 'vendor-id = ID' in %4"),
                   {hex4(vendor.id), vendor.origin, vendorIdVariable, systemConfigPath()})
            << '\n';
    if (printUnlisted(*hidCtl, vendor.id, std::cout))
        std::cout << udevHintLine() << '\n';
    return exitOk;
}

int runDownload(const ToolOptions& options, const VendorIdChoice& vendor) {
    StderrReporter reporter;
    ToolClock clock;
    TableDocument document(reporter, clock);
    // A file the reader rejects is a file error here: 1 means a report failed.
    if (openTable(options, document) != exitOk)
        return exitUsage;
    const KeyTable table = chipTable(document.table());

    std::unique_ptr<ChipLog> log;
    if (options.log) {
        if (refusesOutput(*options.log))
            return exitUsage;
        std::string error;
        log = ChipLog::open(*options.log, error);
        if (!log) {
            printToolError(error);
            return exitUsage;
        }
    }
    ProgressLine progress(std::cout, ProgressLine::stdoutIsTerminal());
    ChipResults results(std::cout, progress, log.get(), absoluteName(options.file),
                        imageHash(table.bytes, table.length));

    if (options.watch) {
        if (options.dryRun) {
            VirtualBench bench(options, vendor.id);
            return watchForChips(options, vendor.id, bench.bus(), &bench, table, results,
                                 progress);
        }
        HidapiController bus(HidapiController::Watch::Arrivals);
        return watchForChips(options, vendor.id, bus, nullptr, table, results, progress,
                             deviceEventsLine(bus.deviceEvents()));
    }
    const std::unique_ptr<HidController> hidCtl = chipBus(options, vendor);
    if (options.allChips)
        return sendToAllChips(vendor, *hidCtl, table, results, progress);
    return sendToChip(options, vendor, *hidCtl, table, results);
}

std::string udevHintLine() {
    // No line end is included; the callers add it.
    return fillArguments(coreText("TableTool", "  hint: %1"), {coreText("Download", udevHint)});
}

std::string deviceCommandsUsage() {
    return fillArguments(coreText("TableTool", R"(
Device commands:
  devices [--dry-run] [--vendor-id ID]
                  list the chips the Download menu would list ('Tavrix N' with
                  vendor ID, product ID and device path), and every device with
                  a chip's IDs that could not be opened, with the reason;
                  --dry-run lists one virtual chip instead
  download FILE [--device N | --all | --watch [--count N]] [--log LOG.csv]
                [--vendor-id ID]
                [--dry-run [--chips N] [--report-ms T] [--fail-chip N:K]]
                [--chip C --matrix M [--combo]]
                  read FILE as check does and send the table, as FILE holds
                  it, to chip 'Tavrix N' (default 0); --dry-run sends it
                  to a virtual chip and prints every report as hex bytes;
                  --all sends it to every chip at once and prints a line for
                  each as it finishes ('Tavrix N (PATH): ok in T ms' or
                  'Tavrix N (PATH): failed: REASON'), then how many took it;
                  --watch programs each chip as it is plugged in (once while
                  it stays; a line each, numbered as they arrive) until
                  --count N chips are done or Ctrl+C, then says how many took
                  it; --log appends a CSV row per chip to LOG.csv (time, node,
                  serial, table file, SHA-256 of the image, result, reason);
                  --chips N lets the dry run have N virtual chips (0 to 128,
                  default 1; a watch plugs them in one after the other),
                  --report-ms T lets each take T ms a report (0 to 1000) as a
                  chip on the wire does, --fail-chip N:K lets virtual chip N
                  refuse its report K (from 0)
  udev-rule [--group GROUP] [--install] [--vendor-id ID]
                  print the udev rule that lets a desktop user open the chips;
                  --group GROUP lets the members of GROUP (plugdev) open them
                  instead, for a bench without a desktop session; --install
                  puts the rule in /etc/udev/rules.d/70-tavrix.rules (through
                  pkexec when not run as root), reloads udev and applies it
                  to the chips attached
  Exit status: 0 sent, 1 a report failed, 2 a usage or file error or no such
  chip; with --all or --watch, 1 when any chip failed or its log row failed,
  2 when there was no chip.

Chips are the devices with the USB vendor ID in force, 0x1234 or 4660 as
written, the first of: --vendor-id ID; the environment variable
TAVRIX_VENDOR_ID; the editor's Options, Chip Vendor ID...; a line
'vendor-id = ID' in /etc/tavrix/tavrix.conf (or the file TAVRIX_CONFIG names);
the built-in %1.
A value that is no vendor ID is a usage error.
)"),
                         {vendorIdText(builtInVendorId())});
}

} // namespace tavrix
