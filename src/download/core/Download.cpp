#include "download/core/Download.h"

#include "document/CoreText.h"

namespace tavrix {

KeyTable chipTable(const KeyTable& table) {
    return table;
}

ReportForm reportFormFor(int tableLength) {
    return tableLength <= shortFormMaxLength ? ReportForm::Short : ReportForm::Long;
}

int reportCount(int tableLength) {
    return tableLength <= 0 ? 0 : (tableLength + bytesPerReport - 1) / bytesPerReport;
}

DownloadReport::DownloadReport(const TableImage& image, int address, ReportForm form) {
    std::size_t at = 0;
    buffer[at++] = 0; // report ID
    buffer[at++] = static_cast<std::uint8_t>(address & 0xFF);
    if (form == ReportForm::Long)
        buffer[at++] = static_cast<std::uint8_t>((address >> 8) & 0xFF);
    for (int i = 0; i < bytesPerReport; ++i)
        buffer[at++] = image[static_cast<std::size_t>(address + i)];
    size = at;
}

bool sendTable(HidDevice& device, const TableImage& image, int length,
               const std::function<void()>& reportSent) {
    return sendTableStart(device, image, length, length, reportSent);
}

bool sendTableStart(HidDevice& device, const TableImage& image, int length, int sentLength,
                    const std::function<void()>& reportSent) {
    // A length the image cannot hold would read past it.
    if (length < 0 || length > imageSize || sentLength < 0 || sentLength > length)
        return false;
    const ReportForm form = reportFormFor(length);
    int address = 0;
    while (address < sentLength) {
        // A length that is no multiple of 4 takes its last report's spare
        // bytes from the image beyond the table; the image always has them.
        if (!device.sendFeatureReport(DownloadReport(image, address, form).bytes()))
            break;
        address += bytesPerReport;
        if (reportSent)
            reportSent();
    }
    return address >= sentLength;
}

bool downloadTable(HidDevice& device, const TableImage& image, int length, Reporter& reporter,
                   BusyCursor& cursor) {
    bool sent = false;
    {
        BusyScope busy(cursor);
        sent = sendTable(device, image, length);
    }
    reporter.showMessage(coreText("Download", sent ? downloadCompleteText : downloadFailedText));
    return sent;
}

} // namespace tavrix
