#pragma once

// A Tavrix chip in process, for tests and for the command-line tool's dry
// run: it keeps every feature report it takes and the table they carry, and
// can be told to refuse a report or to be pulled out in the middle.

#include "HidDevice.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tavrix {

struct TVirtualChipIds {
    std::uint16_t VendorID = 0;
    std::uint16_t ProductID = 0;
    std::uint16_t FeatureReportByteLength = 0;
};

class TVirtualChip final : public THidDevice, public std::enable_shared_from_this<TVirtualChip> {
public:
    // The chip's table memory; reports addressed beyond it are kept but
    // change nothing.
    static constexpr std::size_t MemorySize = 4096;
    static constexpr int Never = -1;

    // A chip made alone counts as plugged in; TVirtualHidController::Plug
    // makes one that its controller lists.
    TVirtualChip(TVirtualChipIds ids, std::string path);

    std::uint16_t VendorID() const override { return Ids.VendorID; }
    std::uint16_t ProductID() const override { return Ids.ProductID; }
    std::uint16_t FeatureReportByteLength() override;
    bool SendFeatureReport(std::span<const std::uint8_t> report) override;
    std::string Path() const override { return Path_; }
    std::string LastError() const override { return LastError_; }

    // The send with this index (from 0, counted over the chip's life) is
    // refused; the ones after it go through.
    void FailAtReport(int index) { FailAt = index; }
    // The chip is pulled out just before the send with this index.
    void UnplugAtReport(int index) { UnplugAt = index; }

    // Every report delivered, in order; a refused one is not among them.
    const std::vector<std::vector<std::uint8_t>>& Reports() const { return Reports_; }
    // Sends tried, delivered or not.
    int SendAttempts() const { return Attempts; }
    // The table as the reports have written it: a 6-byte report writes four
    // bytes at its one-byte address, a 7-byte one at its two-byte address.
    const std::array<std::uint8_t, MemorySize>& Memory() const { return Memory_; }

    bool Plugged() const { return Plugged_; }
    bool IsOpen() const { return Open; }

protected:
    void Close() override { Open = false; }

private:
    friend class TVirtualHidController;
    void Store(std::span<const std::uint8_t> report);

    TVirtualChipIds Ids;
    std::string Path_;
    std::string LastError_;
    bool Plugged_ = true;
    bool Open = false;
    int FailAt = Never;
    int UnplugAt = Never;
    int Attempts = 0;
    std::vector<std::vector<std::uint8_t>> Reports_;
    std::array<std::uint8_t, MemorySize> Memory_{};
    // Set by the controller the chip is plugged into.
    std::function<void()> OnPulled;
};

} // namespace tavrix
