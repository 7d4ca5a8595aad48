/*
 * Imitates a chip's answers to a controller: a send may first trigger the planned unplugging, then
 * fails if the chip is gone or told to refuse, and otherwise is logged and written to the table.
 * Failures leave their reason in LastError_.
 */
#include "VirtualChip.h"

namespace tavrix {
namespace {

constexpr const char* GoneText = "No such device";
constexpr const char* RefusedText = "Broken pipe";

} // namespace

TVirtualChip::TVirtualChip(TVirtualChipIds ids, std::string path)
    : Ids(ids), Path_(std::move(path)) {}

std::uint16_t TVirtualChip::FeatureReportByteLength() {
    if (!Plugged_) {
        LastError_ = GoneText;
        return 0;
    }
    Open = true;
    return Ids.FeatureReportByteLength;
}

bool TVirtualChip::SendFeatureReport(std::span<const std::uint8_t> report) {
    // Failed sends use up an index too, so FailAtReport(2) always means the third call.
    const int index = Attempts++;
    // Pulled out mid-send, the chip may lose the controller's last pointer
    // to it: it keeps itself alive until this send is over, and the callback
    // alive while it runs.
    const auto self = weak_from_this().lock();
    if (index == UnplugAt && Plugged_ && OnPulled) {
        const auto pulled = std::move(OnPulled);
        pulled();
    }
    if (!Plugged_) {
        LastError_ = GoneText;
        return false;
    }
    // Refusing an empty report here is what lets Store read its first byte unchecked.
    if (index == FailAt || report.empty()) {
        LastError_ = RefusedText;
        return false;
    }
    Open = true;
    Reports_.emplace_back(report.begin(), report.end());
    Store(report);
    return true;
}

void TVirtualChip::Store(std::span<const std::uint8_t> report) {
    if (report[0] != 0)
        return;
    std::size_t address = 0;
    std::span<const std::uint8_t> data;
    if (report.size() == 6) {
        address = report[1];
        data = report.subspan(2);
    } else if (report.size() == 7) {
        address = report[1] | (static_cast<std::size_t>(report[2]) << 8);
        data = report.subspan(3);
    } else {
        return;
    }
    // Bytes past the end are dropped: a 7-byte report with address bytes 0xFE, 0x0F starts at
    // 4094, so two of its four data bytes are stored.
    for (std::size_t i = 0; i < data.size() && address + i < MemorySize; ++i)
        Memory_[address + i] = data[i];
}

} // namespace tavrix
