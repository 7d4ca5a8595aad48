#pragma once

// A Tavrix chip in process, for tests and for the command-line tool's dry
// run: it keeps every feature report it takes and the table they carry, and
// can be told to refuse a report or to be pulled out in the middle.

#include "hid/HidDevice.h"

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavrix {

// Sends under way at once over the chips that share it: chips written to in
// parallel show it here, whatever the machine's timing.
struct SendsInFlight {
    std::atomic<int> now{0};
    std::atomic<int> most{0};
};

struct VirtualChipIds {
    std::uint16_t vendorID = 0;
    std::uint16_t productID = 0;
    std::uint16_t featureReportByteLength = 0;
};

class VirtualChip final : public HidDevice, public std::enable_shared_from_this<VirtualChip> {
public:
    // The chip's table memory; reports addressed beyond it are kept but
    // change nothing.
    static constexpr std::size_t memorySize = 4096;
    static constexpr int never = -1;

    // A chip made alone counts as plugged in; VirtualHidController::Plug
    // makes one that its controller lists.
    VirtualChip(VirtualChipIds ids, std::string path);

    std::uint16_t vendorID() const override { return ids.vendorID; }
    std::uint16_t productID() const override { return ids.productID; }
    std::uint16_t featureReportByteLength() override;
    bool sendFeatureReport(std::span<const std::uint8_t> report) override;
    std::string path() const override { return m_path; }
    std::string serialNumber() const override { return m_serialNumber; }
    std::string lastError() const override { return m_lastError; }
    bool unplugged() override { return !m_plugged; }

    void setSerialNumber(std::string serial) { m_serialNumber = std::move(serial); }
    // The send with this index (from 0, counted over the chip's life) is
    // refused; the ones after it go through.
    void failAtReport(int index) { failAt = index; }
    // The chip cannot be opened, as a device node the user may not open.
    void denyAccess(std::string reason) { deniedBecause = std::move(reason); }
    // The chip is pulled out just before the send with this index.
    void unplugAtReport(int index) { unplugAt = index; }
    // Each send takes this long, as a report on the wire does.
    void setReportTime(std::chrono::milliseconds time) { reportTime = time; }
    void countSendsIn(std::shared_ptr<SendsInFlight> gauge) { inFlight = std::move(gauge); }
    // Just before the send with this index, `pause` runs on the sending
    // thread and the send waits for it: a test looks at a download midway.
    void pauseAtReport(int index, std::function<void()> pause) {
        pauseAt = index;
        onPause = std::move(pause);
    }

    // Every report delivered, in order; a refused one is not among them.
    const std::vector<std::vector<std::uint8_t>>& reports() const { return m_reports; }
    // Sends tried, delivered or not.
    int sendAttempts() const { return attempts; }
    // The table as the reports have written it: a 6-byte report writes four
    // bytes at its one-byte address, a 7-byte one at its two-byte address.
    const std::array<std::uint8_t, memorySize>& memory() const { return m_memory; }

    bool plugged() const { return m_plugged; }
    bool isOpen() const { return open; }

    // The keys of the panel built around the chip: key i is wired to the
    // matrix position whose bytes in the table start at keys[i].offset.
    struct WiredKey {
        std::size_t offset = 0;
        std::size_t width = 1;
    };
    void wire(std::vector<WiredKey> keys) { wiring = std::move(keys); }
    // The key codes the chip sends when key `key` is pressed, as the table it
    // holds says: the position's bytes that are not 0, first to last. None
    // for a key not wired or a chip pulled out.
    std::vector<std::uint8_t> press(std::size_t key) const;

protected:
    void close() override { open = false; }

private:
    friend class VirtualHidController;
    void store(std::span<const std::uint8_t> report);

    VirtualChipIds ids;
    std::string m_path;
    std::string m_serialNumber;
    std::string m_lastError;
    bool m_plugged = true;
    bool open = false;
    std::string deniedBecause;
    int failAt = never;
    int unplugAt = never;
    int pauseAt = never;
    std::function<void()> onPause;
    int attempts = 0;
    std::chrono::milliseconds reportTime{0};
    std::shared_ptr<SendsInFlight> inFlight;
    std::vector<std::vector<std::uint8_t>> m_reports;
    std::array<std::uint8_t, memorySize> m_memory{};
    std::vector<WiredKey> wiring;
    // Set by the controller the chip is plugged into.
    std::function<void()> onPulled;
};

} // namespace tavrix
