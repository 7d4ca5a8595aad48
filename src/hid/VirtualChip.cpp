#include "hid/VirtualChip.h"

#include <thread>

namespace tavrix {
namespace {

constexpr const char* goneText = "No such device";
constexpr const char* refusedText = "Broken pipe";

// Counts one send in the shared gauge for as long as the scope lives; a null gauge turns it off.
class InFlightScope {
public:
    explicit InFlightScope(SendsInFlight* gauge) : gauge(gauge) {
        if (!gauge)
            return;
        const int now = ++gauge->now;
        int most = gauge->most.load();
        // A failed exchange reloads `most`, so the loop ends once another thread has recorded a
        // peak at least as high.
        while (now > most && !gauge->most.compare_exchange_weak(most, now)) {
        }
    }
    ~InFlightScope() {
        if (gauge)
            --gauge->now;
    }
    InFlightScope(const InFlightScope&) = delete;
    InFlightScope& operator=(const InFlightScope&) = delete;

private:
    SendsInFlight* gauge;
};

} // namespace

VirtualChip::VirtualChip(VirtualChipIds ids, std::string path)
    : ids(ids), m_path(std::move(path)) {}

std::uint16_t VirtualChip::featureReportByteLength() {
    if (!m_plugged) {
        m_lastError = goneText;
        return 0;
    }
    if (!deniedBecause.empty()) {
        m_lastError = deniedBecause;
        return 0;
    }
    open = true;
    return ids.featureReportByteLength;
}

bool VirtualChip::sendFeatureReport(std::span<const std::uint8_t> report) {
    // `attempts` is still this send's index here; it goes up only after the pause and the delay.
    if (attempts == pauseAt && onPause)
        onPause();
    const InFlightScope counted(inFlight.get());
    if (reportTime.count() > 0)
        std::this_thread::sleep_for(reportTime);
    const int index = attempts++;
    // Pulled out mid-send, the chip may lose the controller's last pointer
    // to it: it keeps itself alive until this send is over, and the callback
    // alive while it runs.
    const auto self = weak_from_this().lock();
    if (index == unplugAt && m_plugged && onPulled) {
        const auto pulled = std::move(onPulled);
        pulled();
    }
    if (!m_plugged) {
        m_lastError = goneText;
        return false;
    }
    if (index == failAt || report.empty()) {
        m_lastError = refusedText;
        return false;
    }
    open = true;
    m_reports.emplace_back(report.begin(), report.end());
    store(report);
    return true;
}

std::vector<std::uint8_t> VirtualChip::press(std::size_t key) const {
    std::vector<std::uint8_t> sent;
    if (!m_plugged || key >= wiring.size())
        return sent;
    const WiredKey& at = wiring[key];
    for (std::size_t i = at.offset; i < at.offset + at.width && i < memorySize; ++i) {
        if (m_memory[i] != 0)
            sent.push_back(m_memory[i]);
    }
    return sent;
}

void VirtualChip::store(std::span<const std::uint8_t> report) {
    // sendFeatureReport() has already refused an empty report, so the first byte exists.
    if (report[0] != 0)
        return;
    std::size_t address = 0;
    std::span<const std::uint8_t> data;
    if (report.size() == 6) {
        address = report[1];
        data = report.subspan(2);
    } else if (report.size() == 7) {
        // Low byte first: FE 0F gives 0x0FFE, or 4094, so two data bytes land at 4094 and 4095 and
        // the loop below drops the other two.
        address = report[1] | (static_cast<std::size_t>(report[2]) << 8);
        data = report.subspan(3);
    } else {
        return;
    }
    for (std::size_t i = 0; i < data.size() && address + i < memorySize; ++i)
        m_memory[address + i] = data[i];
}

} // namespace tavrix
