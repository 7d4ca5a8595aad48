#include "Download.h"

namespace tavrix {
namespace {

class TBusyScope {
public:
    explicit TBusyScope(TBusyCursor& cursor) : Cursor(cursor) { Cursor.Show(); }
    ~TBusyScope() { Cursor.Restore(); }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    TBusyCursor& Cursor;
};

} // namespace

TReportForm ReportFormFor(int tableLength) {
    return tableLength <= ShortFormMaxLength ? TReportForm::Short : TReportForm::Long;
}

int ReportCount(int tableLength) {
    return tableLength <= 0 ? 0 : (tableLength + BytesPerReport - 1) / BytesPerReport;
}

TDownloadReport::TDownloadReport(const TImage& image, int address, TReportForm form) {
    std::size_t at = 0;
    Buffer[at++] = 0; // report ID
    Buffer[at++] = static_cast<std::uint8_t>(address & 0xFF);
    if (form == TReportForm::Long)
        Buffer[at++] = static_cast<std::uint8_t>((address >> 8) & 0xFF);
    for (int i = 0; i < BytesPerReport; ++i)
        Buffer[at++] = image[static_cast<std::size_t>(address + i)];
    Size = at;
}

bool SendTable(THidDevice& device, const TImage& image, int length) {
    // A length the image cannot hold would read past it.
    if (length < 0 || length > ImageSize)
        return false;
    const TReportForm form = ReportFormFor(length);
    int address = 0;
    while (address < length) {
        // A length that is no multiple of 4 takes its last report's spare
        // bytes from the image beyond the table; the image always has them.
        if (!device.SendFeatureReport(TDownloadReport(image, address, form).Bytes()))
            break;
        address += BytesPerReport;
    }
    return address >= length;
}

bool DownloadTable(THidDevice& device, const TImage& image, int length, TReporter& reporter,
                   TBusyCursor& cursor) {
    bool sent = false;
    {
        TBusyScope busy(cursor);
        sent = SendTable(device, image, length);
    }
    reporter.ShowMessage(sent ? DownloadCompleteText : DownloadFailedText);
    return sent;
}

} // namespace tavrix
