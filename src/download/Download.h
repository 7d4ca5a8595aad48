#pragma once

// Sends a key table image to a chip: four image bytes and their address per
// feature report, from address 0 up, stopping at the first report that does
// not go out. Nothing is read back.

#include "HidDevice.h"
#include "Reporter.h"
#include "TableTypes.h"

#include <array>
#include <cstdint>
#include <span>

namespace tavrix {

inline constexpr const char* DownloadCompleteText = "      Download complete      ";
inline constexpr const char* DownloadFailedText = "      Download failed      ";

// Tables up to this length go out with one-byte addresses.
inline constexpr int ShortFormMaxLength = 256;
inline constexpr int BytesPerReport = 4;

enum class TReportForm { Short, Long };

TReportForm ReportFormFor(int tableLength);
// n bytes take n/4 reports, rounded up.
int ReportCount(int tableLength);

// One report: the report ID 0, the address (low byte first; one byte in the
// short form, two in the long) and the four image bytes from the address on.
class TDownloadReport {
public:
    TDownloadReport(const TImage& image, int address, TReportForm form);
    std::span<const std::uint8_t> Bytes() const { return {Buffer.data(), Size}; }

private:
    std::array<std::uint8_t, 7> Buffer{};
    std::size_t Size;
};

// The hourglass while the reports go out.
class TBusyCursor {
public:
    virtual ~TBusyCursor() = default;
    virtual void Show() = 0;
    virtual void Restore() = 0;
};

// Sends the first `length` bytes of `image`; answers whether every report
// went out. A length outside 0..4096 sends nothing and fails.
bool SendTable(THidDevice& device, const TImage& image, int length);

// SendTable under the busy cursor, then "Download complete" or "Download
// failed" through `reporter`.
bool DownloadTable(THidDevice& device, const TImage& image, int length, TReporter& reporter,
                   TBusyCursor& cursor);

} // namespace tavrix
