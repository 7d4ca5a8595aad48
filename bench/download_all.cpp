// Chips on one bus take their reports in parallel, so a batch of boards must
// take about as long as one: 8 chips at most 1.2 times one chip's time. Each
// virtual chip takes 1 ms a report, as a chip on the wire does; the table is
// 256 bytes (64 reports), so one chip takes a little over 64 ms.
//
// The figure to read: real_time of BM_DownloadToAllChips/8 over /1, also
// given as the counter "vs_one_chip" once /1 has run.

#include "download/core/DownloadAll.h"
#include "hid/VirtualChipController.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace tavrix;

constexpr int tableBytes = 256;
double oneChipSeconds = 0;

void BM_DownloadToAllChips(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    VirtualHidController bus;
    std::vector<HidDevicePtr> chips;
    for (std::size_t k = 0; k < count; ++k) {
        const auto chip = bus.plug({0xFFF0, 0x0100, 8});
        chip->setReportTime(std::chrono::milliseconds(1));
        chips.push_back(chip);
    }
    TableImage image{};
    std::size_t sent = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        sent += sendTableToAll(chips, image, tableBytes, {});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    if (sent != count * state.iterations())
        state.SkipWithError("a chip did not take the table");
    if (count == 1)
        oneChipSeconds = seconds;
    if (oneChipSeconds > 0)
        state.counters["vs_one_chip"] = seconds / oneChipSeconds;
}
BENCHMARK(BM_DownloadToAllChips)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

} // namespace

BENCHMARK_MAIN();
