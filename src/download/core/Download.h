#pragma once

// Sends a key table image to a chip: four image bytes and their address per
// feature report, from address 0 up, stopping at the first report that does
// not go out. Nothing is read back.

#include "document/CoreText.h"
#include "document/KeyTable.h"
#include "document/Reporter.h"
#include "download/BusyCursor.h"
#include "hid/HidDevice.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace tavrix {

// The result of a download, bare: each front end sets it out as it shows it.
// Marked for the catalogue in context "Download", where each front end looks
// them up.
inline constexpr const char* downloadCompleteText = CORE_TEXT_NOOP("Download", "Download complete");
inline constexpr const char* downloadFailedText = CORE_TEXT_NOOP("Download", "Download failed");

// Tables up to this length go out with one-byte addresses.
inline constexpr int shortFormMaxLength = 256;
inline constexpr int bytesPerReport = 4;

// What a chip is sent for `table`, by the editor and the tool alike: the
// image as it stands, of which a download sends the first Length bytes.
// Nothing is normalised on the way. A table as read keeps every byte its
// file holds, those in macro slots no key calls and between levels
// included, so that the chip gets what the file's data directives assemble
// to; the editor's edits and a save zero such bytes (normalizeImage), and
// the chip then gets that.
KeyTable chipTable(const KeyTable& table);

enum class ReportForm { Short, Long };

ReportForm reportFormFor(int tableLength);
// n bytes take n/4 reports, rounded up.
int reportCount(int tableLength);

// One report: the report ID 0, the address (low byte first; one byte in the
// short form, two in the long) and the four image bytes from the address on.
class DownloadReport {
public:
    DownloadReport(const TableImage& image, int address, ReportForm form);
    std::span<const std::uint8_t> bytes() const { return {buffer.data(), size}; }

private:
    std::array<std::uint8_t, 7> buffer{};
    std::size_t size;
};

// Sends the first `length` bytes of `image`, calling `reportSent` after each
// report that went out; answers whether every report went out. A length
// outside 0..4096 sends nothing and fails.
bool sendTable(HidDevice& device, const TableImage& image, int length,
               const std::function<void()>& reportSent = {});
// The reports of a `length`-byte table that carry its first `sentLength`
// bytes, in the form the whole table takes: a download that stops early on
// purpose.
bool sendTableStart(HidDevice& device, const TableImage& image, int length, int sentLength,
                    const std::function<void()>& reportSent = {});

// sendTable under the busy cursor, then "Download complete" or "Download
// failed" through `reporter`.
bool downloadTable(HidDevice& device, const TableImage& image, int length, Reporter& reporter,
                   BusyCursor& cursor);

} // namespace tavrix
