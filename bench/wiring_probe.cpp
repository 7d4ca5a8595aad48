// What Find Wiring costs a 20x12 chip beside a plain download: the probe's
// passes, each the Normal level only, and the user's table sent back whole.
// On the wire every report takes about a millisecond, so "downloads" (the
// reports sent over those of a plain download) is the time the user waits,
// not counting the presses.

#include "download/core/Download.h"
#include "download/core/ProbeTable.h"
#include "hid/VirtualChip.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace tavrix;

KeyTable userTable(Chip chip) {
    KeyTable table;
    setTableType(table, {chip, Matrix::M20x12, false});
    for (int i = 0; i < table.length; ++i)
        table.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 0x9B + 4);
    return table;
}

bool holds(const VirtualChip& chip, const KeyTable& table) {
    return std::equal(table.bytes.begin(), table.bytes.begin() + table.length,
                      chip.memory().begin());
}

// Runs `work` on a fresh chip each iteration; it answers whether the chip
// ended with the user's table.
template <typename Work> void measure(benchmark::State& state, const KeyTable& user, Work work) {
    std::size_t reports = 0;
    benchmark::IterationCount good = 0;
    for (auto _ : state) {
        state.PauseTiming();
        VirtualChip chip({0xFFF0, 0x0100, 8}, "bench");
        state.ResumeTiming();
        const bool sent = work(chip);
        state.PauseTiming();
        good += sent && holds(chip, user) ? 1 : 0;
        reports = chip.reports().size();
        state.ResumeTiming();
    }
    if (good != state.iterations() || reports == 0) {
        state.SkipWithError("the chip did not end with the user's table");
        return;
    }
    state.counters["reports"] = static_cast<double>(reports);
    state.counters["downloads"] =
        static_cast<double>(reports) / static_cast<double>(reportCount(user.length));
}

void BM_PlainDownload(benchmark::State& state) {
    const KeyTable user = userTable(static_cast<Chip>(state.range(0)));
    measure(state, user,
            [&](VirtualChip& chip) { return sendTable(chip, user.bytes, user.length); });
}

// `passes` of the probe, then the user's table.
void probeAndRestore(benchmark::State& state, bool allPasses) {
    const KeyTable user = userTable(static_cast<Chip>(state.range(0)));
    const WiringProbe probe(user);
    std::vector<KeyTable> passes;
    for (int pass = 0; pass < (allPasses ? probe.passCount() : 1); ++pass)
        passes.push_back(probe.table(pass));
    state.counters["passes"] = static_cast<double>(passes.size());
    measure(state, user, [&](VirtualChip& chip) {
        for (const KeyTable& pass : passes) {
            if (!sendTableStart(chip, pass.bytes, pass.length, probe.sentLength()))
                return false;
        }
        return sendTable(chip, user.bytes, user.length);
    });
}

// A panel whose keys all answer in the first pass.
void BM_ProbeOnePassAndRestore(benchmark::State& state) {
    probeAndRestore(state, false);
}

// Every pass: on Bevra, Pentra and Quesk 240 positions take three passes of
// 92 codes; Sylvo positions tell them apart in one, by pairs of codes.
void BM_ProbeAllPassesAndRestore(benchmark::State& state) {
    probeAndRestore(state, true);
}

void twentyByTwelveChips(benchmark::internal::Benchmark* b) {
    b->ArgName("chip");
    for (const Chip chip : {Chip::Bevra, Chip::Sylvo, Chip::Pentra, Chip::Quesk})
        b->Arg(chip);
}

BENCHMARK(BM_PlainDownload)->Apply(twentyByTwelveChips);
BENCHMARK(BM_ProbeOnePassAndRestore)->Apply(twentyByTwelveChips);
BENCHMARK(BM_ProbeAllPassesAndRestore)->Apply(twentyByTwelveChips);

} // namespace

BENCHMARK_MAIN();
