// The program's own time per feature report when a 2048-byte table goes to a
// chip. On the wire a low- or full-speed chip takes about a millisecond per
// report (half a second for 512); the program's share must stay far below 1 %
// of that, i.e. under 10 microseconds per report.

#include "download/core/Download.h"
#include "hid/VirtualChip.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace tavrix;

constexpr int tableBytes = 2048;
constexpr int reports = tableBytes / 4;

// Takes every report and does nothing: what remains is the program's work.
class SinkDevice final : public HidDevice {
public:
    std::size_t reports = 0;

    std::uint16_t vendorID() const override { return 0; }
    std::uint16_t productID() const override { return 0; }
    std::uint16_t featureReportByteLength() override { return 8; }
    bool sendFeatureReport(std::span<const std::uint8_t> report) override {
        benchmark::DoNotOptimize(report.data());
        ++reports;
        return true;
    }
    std::string path() const override { return "sink"; }
    std::string lastError() const override { return {}; }

protected:
    void close() override {}
};

class Quiet final : public Reporter, public BusyCursor {
public:
    void showMessage(const std::string&) override {}
    void show() override {}
    void restore() override {}
};

TableImage numberedImage() {
    TableImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i);
    return image;
}

// The time per report, once every download of the run has gone out whole.
void perReport(benchmark::State& state, benchmark::IterationCount downloaded) {
    state.counters["per_report"] = benchmark::Counter(
        reports, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (downloaded != state.iterations())
        state.SkipWithError("a download did not go out whole");
}

// Building and handing over the reports, the device doing nothing.
void BM_DownloadProgramShare(benchmark::State& state) {
    const TableImage image = numberedImage();
    SinkDevice device;
    Quiet quiet;
    benchmark::IterationCount downloaded = 0;
    for (auto _ : state)
        downloaded += downloadTable(device, image, tableBytes, quiet, quiet) ? 1 : 0;
    perReport(state, device.reports == static_cast<std::size_t>(state.iterations()) * reports
                         ? downloaded
                         : 0);
}
BENCHMARK(BM_DownloadProgramShare);

// The same to the virtual chip, which also keeps every report and the table.
void BM_DownloadToVirtualChip(benchmark::State& state) {
    const TableImage image = numberedImage();
    Quiet quiet;
    benchmark::IterationCount downloaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        VirtualChip chip({0xFFF0, 0x0100, 8}, "bench");
        state.ResumeTiming();
        const bool sent = downloadTable(chip, image, tableBytes, quiet, quiet);
        state.PauseTiming();
        downloaded += sent && std::equal(image.begin(), image.begin() + tableBytes,
                                         chip.memory().begin())
                          ? 1
                          : 0;
        state.ResumeTiming();
    }
    perReport(state, downloaded);
}
BENCHMARK(BM_DownloadToVirtualChip);

} // namespace

BENCHMARK_MAIN();
