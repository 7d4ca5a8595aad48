// The program's own time per feature report when a 2048-byte table goes to a
// chip. On the wire a low- or full-speed chip takes about a millisecond per
// report (half a second for 512); the program's share must stay far below 1 %
// of that, i.e. under 10 microseconds per report.

#include "Download.h"
#include "VirtualChip.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavrix;

constexpr int TableBytes = 2048;
constexpr int Reports = TableBytes / 4;

// Takes every report and does nothing: what remains is the program's work.
class TSinkDevice final : public THidDevice {
public:
    std::uint16_t VendorID() const override { return 0; }
    std::uint16_t ProductID() const override { return 0; }
    std::uint16_t FeatureReportByteLength() override { return 8; }
    bool SendFeatureReport(std::span<const std::uint8_t> report) override {
        benchmark::DoNotOptimize(report.data());
        return true;
    }
    std::string Path() const override { return "sink"; }
    std::string LastError() const override { return {}; }

protected:
    void Close() override {}
};

class TQuiet final : public TReporter, public TBusyCursor {
public:
    void ShowMessage(const std::string&) override {}
    void Show() override {}
    void Restore() override {}
};

TImage Image() {
    TImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i);
    return image;
}

void PerReport(benchmark::State& state) {
    state.counters["per_report"] = benchmark::Counter(
        Reports, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Building and handing over the reports, the device doing nothing.
void BM_DownloadProgramShare(benchmark::State& state) {
    const TImage image = Image();
    TSinkDevice device;
    TQuiet quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(DownloadTable(device, image, TableBytes, quiet, quiet));
    PerReport(state);
}
BENCHMARK(BM_DownloadProgramShare);

// The same to the virtual chip, which also keeps every report and the table.
void BM_DownloadToVirtualChip(benchmark::State& state) {
    const TImage image = Image();
    TQuiet quiet;
    for (auto _ : state) {
        state.PauseTiming();
        TVirtualChip chip({0xFFF0, 0x0100, 8}, "bench");
        state.ResumeTiming();
        benchmark::DoNotOptimize(DownloadTable(chip, image, TableBytes, quiet, quiet));
    }
    PerReport(state);
}
BENCHMARK(BM_DownloadToVirtualChip);

} // namespace

BENCHMARK_MAIN();
