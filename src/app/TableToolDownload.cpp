// devices and download: the Download menu's listing and its download, for a
// terminal.

#include "TableToolDownload.h"

#include "Download.h"
#include "DownloadDevices.h"
#include "HidapiController.h"
#include "TableToolArgs.h"
#include "TableToolCommon.h"
#include "VendorId.h"
#include "VirtualChipController.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>

namespace tavrix {
namespace {

constexpr int ExitReportFailed = 1;

// What the virtual chip of a dry run reports about itself.
constexpr std::uint16_t DryRunProductId = 0x0100;
constexpr std::uint16_t DryRunFeatureLength = 8;

constexpr const char* UdevHint =
    "  hint: a desktop user needs the udev rule 70-tavrix.rules to open the chip; install it "
    "(see README), then plug the chip in again";

struct TDeviceOptions {
    bool Download = false;
    std::size_t Device = 0;
    bool DryRun = false;
    std::vector<std::string> CheckArgs; // the rest, as check takes them
};

std::string Hex4(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", value);
    return text;
}

std::string Identify(const THidDevice& device) {
    return "vendor " + Hex4(device.VendorID()) + ", product " + Hex4(device.ProductID()) + ", " +
           device.Path();
}

bool ParseDeviceNumber(const std::string& text, std::size_t& number) {
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    return !text.empty() && failure == std::errc{} && stop == end;
}

bool ParseDeviceOptions(const std::vector<std::string>& args, TDeviceOptions& options,
                        std::string& error) {
    options.Download = args[0] == "download";
    options.CheckArgs = {"check"};
    bool files = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--")
            files = true;
        if (files) {
            options.CheckArgs.push_back(arg);
            continue;
        }
        const bool deviceOption = arg == "--device" || arg.starts_with("--device=");
        if (!options.Download && arg.starts_with("-")) {
            error = "devices takes no options ('" + arg + "')";
            return false;
        }
        if (arg == "--dry-run") {
            options.DryRun = true;
        } else if (deviceOption) {
            std::string value;
            if (arg == "--device") {
                if (i + 1 >= args.size()) {
                    error = "option '--device' needs a value";
                    return false;
                }
                value = args[++i];
            } else {
                value = arg.substr(std::string_view("--device=").size());
            }
            if (!ParseDeviceNumber(value, options.Device)) {
                error = "--device needs a chip number such as 0, not '" + value + "'";
                return false;
            }
        } else if (arg == "-o" || arg.starts_with("--to")) {
            error = "'" + arg + "' is not an option of download";
            return false;
        } else {
            options.CheckArgs.push_back(arg);
        }
    }
    if (!options.Download && options.CheckArgs.size() > 1) {
        error = "devices takes no FILE ('" + options.CheckArgs[1] + "')";
        return false;
    }
    return true;
}

// Fills `held` with every chip `hidCtl` lists, as the Download menu would.
void AcquireChips(THidController& hidCtl, THeldDevices& held) {
    hidCtl.DeviceChange();
    held.ReleaseAll();
    while (held.AcquireNext()) {
    }
}

// Devices with a chip's IDs that the listing left out, each with the
// system's reason. Answers whether any could not be opened.
bool PrintUnlisted(const THidController& hidCtl, std::ostream& out) {
    bool unopenable = false;
    for (const THidDevicePtr& device : hidCtl.Devices()) {
        if (device->Acquired() || !HasChipIds(device->VendorID(), device->ProductID()))
            continue;
        const std::string reason = device->LastError();
        out << "not listed: " << Identify(*device) << ": "
            << (reason.empty() ? "it has no feature report" : "cannot be opened: " + reason)
            << '\n';
        unopenable = unopenable || !reason.empty();
    }
    return unopenable;
}

int RunDevices() {
    THidapiController hidCtl(THidapiController::TWatch::None);
    THeldDevices held(hidCtl);
    AcquireChips(hidCtl, held);
    for (std::size_t k = 0; k < held.Count(); ++k)
        std::cout << "Tavrix " << k << ": " << Identify(*held.At(k)) << '\n';
    if (held.Count() == 0)
        std::cout << "no Tavrix chip attached (vendor " << Hex4(TavrixVendorId())
                  << ", products 0x0100 to 0x01ff)\n";
    if (PrintUnlisted(hidCtl, std::cout))
        std::cout << UdevHint << '\n';
    return ExitOk;
}

// Keeps the result message until the reports of a dry run are printed.
class TResultReporter final : public TReporter {
public:
    void ShowMessage(const std::string& text) override { Text = text; }
    std::string Text;
};

class TNoCursor final : public TBusyCursor {
public:
    void Show() override {}
    void Restore() override {}
};

std::string HexLine(const std::vector<std::uint8_t>& report) {
    std::string line;
    char byte[4];
    for (std::uint8_t b : report) {
        std::snprintf(byte, sizeof byte, "%02x", b);
        line.append(line.empty() ? "" : " ").append(byte);
    }
    return line;
}

int SendToChip(const TDeviceOptions& options, THidController& hidCtl, const TKeyTable& table) {
    THeldDevices held(hidCtl);
    AcquireChips(hidCtl, held);
    const THidDevicePtr chip = held.At(options.Device);
    if (!chip) {
        PrintToolError("no chip 'Tavrix " + std::to_string(options.Device) + "' (" +
                       std::to_string(held.Count()) + " attached)");
        if (PrintUnlisted(hidCtl, std::cerr))
            std::cerr << UdevHint << '\n';
        return ExitUsage;
    }
    TResultReporter result;
    TNoCursor cursor;
    const bool sent = DownloadTable(*chip, table.Bytes, table.Length, result, cursor);
    if (options.DryRun) {
        for (const auto& report : static_cast<const TVirtualChip&>(*chip).Reports())
            std::cout << HexLine(report) << '\n';
    }
    std::cout << result.Text << '\n';
    if (!sent && !chip->LastError().empty())
        PrintToolError(chip->Path() + ": " + chip->LastError());
    return sent ? ExitOk : ExitReportFailed;
}

int RunDownload(const TDeviceOptions& options) {
    TToolOptions toolOptions;
    std::string error;
    if (!ParseToolArguments(options.CheckArgs, toolOptions, error)) {
        PrintToolError(error == "check needs a FILE" ? "download needs a FILE" : error);
        std::cerr << "Try 'tavrix-table --help'.\n";
        return ExitUsage;
    }
    TStderrReporter reporter;
    TToolClock clock;
    TTableDocument document(reporter, clock);
    // A file the reader rejects is a file error here: 1 means a report failed.
    if (OpenTable(toolOptions, document) != ExitOk)
        return ExitUsage;
    // The table as a save would write it: through the grid and back.
    TPlainGrid grid = ShowTable(document);
    document.TakeGrid(grid);

    if (options.DryRun) {
        TVirtualHidController hidCtl;
        hidCtl.Plug({TavrixVendorId(), DryRunProductId, DryRunFeatureLength});
        return SendToChip(options, hidCtl, document.Table());
    }
    THidapiController hidCtl(THidapiController::TWatch::None);
    return SendToChip(options, hidCtl, document.Table());
}

} // namespace

bool IsDeviceCommand(std::string_view name) {
    return name == "devices" || name == "download";
}

int RunDeviceCommand(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--")
            break;
        if (arg == "-h" || arg == "--help") {
            std::cout << ToolUsage() << DeviceCommandsUsage();
            return ExitOk;
        }
    }
    TDeviceOptions options;
    std::string error;
    if (args.empty() || !IsDeviceCommand(args[0]) || !ParseDeviceOptions(args, options, error)) {
        PrintToolError(error.empty() ? "not a device command" : error);
        std::cerr << "Try 'tavrix-table --help'.\n";
        return ExitUsage;
    }
    return options.Download ? RunDownload(options) : RunDevices();
}

std::string DeviceCommandsUsage() {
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
