// devices and download: the Download menu's listing and its download, for a
// terminal.

#include "app/TableToolDownload.h"

#include "app/TableToolArgs.h"
#include "app/TableToolCommon.h"
#include "download/Download.h"
#include "download/HeldDevices.h"
#include "platform/HidapiController.h"
#include "platform/VendorId.h"
#include "platform/VirtualChipController.h"

#include <cstdio>
#include <iostream>
#include <optional>

namespace tavrix {
namespace {

constexpr int exitReportFailed = 1;

// What the virtual chip of a dry run reports about itself.
constexpr std::uint16_t dryRunProductId = 0x0100;
constexpr std::uint16_t dryRunFeatureLength = 8;

std::string hex4(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", value);
    return text;
}

std::string identify(std::uint16_t vendorId, std::uint16_t productId, const std::string& path) {
    return "vendor " + hex4(vendorId) + ", product " + hex4(productId) + ", " + path;
}

std::string identify(const HidDevice& device) {
    return identify(device.vendorID(), device.productID(), device.path());
}

// Fills `held` with every chip `hidCtl` lists, as the Download menu would.
void acquireChips(HidController& hidCtl, HeldDevices& held) {
    hidCtl.refresh();
    held.releaseAll();
    while (held.acquireNext()) {
    }
}

// Devices with a chip's IDs that the listing left out, each with the
// system's reason. Answers whether any could not be opened.
bool printUnlisted(const HidController& hidCtl, std::ostream& out) {
    bool unopenable = false;
    for (const UnlistedChip& chip : unlistedChips(hidCtl)) {
        out << "not listed: " << identify(chip.vendorId, chip.productId, chip.path) << ": "
            << (chip.reason.empty() ? "it has no feature report"
                                    : "cannot be opened: " + chip.reason)
            << '\n';
        unopenable = unopenable || !chip.reason.empty();
    }
    return unopenable;
}

class NoCursor final : public BusyCursor {
public:
    void show() override {}
    void restore() override {}
};

std::string hexLine(const std::vector<std::uint8_t>& report) {
    std::string line;
    char byte[4];
    for (std::uint8_t b : report) {
        std::snprintf(byte, sizeof byte, "%02x", b);
        line.append(line.empty() ? "" : " ").append(byte);
    }
    return line;
}

int sendToChip(const ToolOptions& options, HidController& hidCtl, const KeyTable& table) {
    HeldDevices held(hidCtl);
    acquireChips(hidCtl, held);
    const HidDevicePtr chip = held.at(options.device);
    if (!chip) {
        printToolError("no chip 'Tavrix " + std::to_string(options.device) + "' (" +
                       std::to_string(held.count()) + " attached)");
        if (printUnlisted(hidCtl, std::cerr))
            std::cerr << "  hint: " << udevHint << '\n';
        return exitUsage;
    }
    // The result message waits until the reports of a dry run are printed.
    KeptMessage result;
    NoCursor cursor;
    const bool sent = downloadTable(*chip, table.bytes, table.length, result, cursor);
    if (options.dryRun) {
        for (const auto& report : static_cast<const VirtualChip&>(*chip).reports())
            std::cout << hexLine(report) << '\n';
    }
    std::cout << result.text << '\n';
    if (!sent && !chip->lastError().empty())
        printToolError(chip->path() + ": " + chip->lastError());
    return sent ? exitOk : exitReportFailed;
}

} // namespace

int runDevices() {
    HidapiController hidCtl(HidapiController::Watch::None);
    HeldDevices held(hidCtl);
    acquireChips(hidCtl, held);
    for (std::size_t k = 0; k < held.count(); ++k)
        std::cout << "Tavrix " << k << ": " << identify(*held.at(k)) << '\n';
    if (held.count() == 0)
        std::cout << "no Tavrix chip attached (vendor " << hex4(tavrixVendorId())
                  << ", products 0x0100 to 0x01ff)\n";
    if (printUnlisted(hidCtl, std::cout))
        std::cout << "  hint: " << udevHint << '\n';
    return exitOk;
}

int runDownload(const ToolOptions& options) {
    StderrReporter reporter;
    ToolClock clock;
    TableDocument document(reporter, clock);
    // A file the reader rejects is a file error here: 1 means a report failed.
    if (openTable(options, document) != exitOk)
        return exitUsage;
    // The table as a save would write it: through the grid and back.
    PlainGrid grid = showTable(document);
    document.takeGrid(grid);

    if (options.dryRun) {
        VirtualHidController hidCtl;
        hidCtl.plug({tavrixVendorId(), dryRunProductId, dryRunFeatureLength});
        return sendToChip(options, hidCtl, document.table());
    }
    HidapiController hidCtl(HidapiController::Watch::None);
    return sendToChip(options, hidCtl, document.table());
}

std::string deviceCommandsUsage() {
    return R"(
Device commands:
  devices         list the chips the Download menu would list ('Tavrix N' with
                  vendor ID, product ID and device path), and every device with
                  a chip's IDs that could not be opened, with the reason
  download FILE [--device N] [--dry-run] [--chip C --matrix M [--combo]]
                  read FILE as check does and send the table as a save would
                  write it to chip 'Tavrix N' (default 0); --dry-run sends it
                  to a virtual chip and prints every report as hex bytes
  Exit status: 0 sent, 1 a report failed, 2 a usage or file error or no such
  chip.
)";
}

} // namespace tavrix
