// Throughput of reading a key table source into the image and writing the
// image back into its numbers, on generated sources from a small table file
// up to 20 MB, and on one very long line against very many short ones.

#include "FixedClock.h"
#include "document/HeaderBlock.h"
#include "document/Reporter.h"
#include "document/TableSource.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace tavrix;

// Times scanTableSource over text held in memory, with no file access inside the loop. Each
// benchmark builds its lines with one of three generators and hands them to runScan, whose
// readMode flag picks the direction: true reads the numbers into the table, false writes the
// table's bytes into the text. The generators start with a header block of the same type that
// runScan gives the table. A fixed clock and a silent reporter serve the scan.
class QuietReporter final : public Reporter {
public:
    void showMessage(const std::string&) override {}
};

// Goes into both the header block and the table, so the text and the image agree on their type.
constexpr TableType benchType{Chip::Sylvo, Matrix::M16x8};

// A data line in one of the ways people write them: labels, every notation,
// every directive size, comments.
std::string dataLine(int n) {
    char text[160];
    // For n = 3 this is 111, and the line becomes "dw $006F, $014D" with its tab and comment.
    const int v = n * 37;
    switch (n % 5) {
    case 0:
        std::snprintf(text, sizeof text,
                      "row%d:\tdb $%02X, $%02X, $%02X, $%02X, $%02X, $%02X, $%02X, $%02X\t; keys",
                      n, v & 255, (v + 1) & 255, (v + 2) & 255, (v + 3) & 255, (v + 4) & 255,
                      (v + 5) & 255, (v + 6) & 255, (v + 7) & 255);
        break;
    case 1:
        std::snprintf(text, sizeof text, "\tDB 0x%02X,0x%02X,0x%02X,0x%02X, %d, %d, %d, %d",
                      v & 255, (v + 1) & 255, (v + 2) & 255, (v + 3) & 255, (v + 4) & 255,
                      (v + 5) & 255, (v + 6) & 255, (v + 7) & 255);
        break;
    case 2:
        // The 0 before each %02X keeps a number such as 0FFH from starting with a letter; %%
        // prints the single % that marks a binary number.
        std::snprintf(text, sizeof text, "\tdb 0%02XH, 0%02XH, %%00010001, %%10000001 // mixed",
                      v & 255, (v + 1) & 255);
        break;
    case 3:
        std::snprintf(text, sizeof text, "\tdw $%04X, $%04X\t\t; words", v & 0xFFFF,
                      (v * 3) & 0xFFFF);
        break;
    default:
        // The unsigned product wraps modulo 2^32, so the number fits eight hex digits for every n.
        std::snprintf(text, sizeof text, "lbl%d: dd 0x%08X", n,
                      static_cast<unsigned>(v) * 2654435761u);
        break;
    }
    return text;
}

std::vector<std::string> generatedSource(std::size_t bytes) {
    std::vector<std::string> lines;
    writeHeaderBlock(lines, benchType, test::FixedClock());
    std::size_t size = 0;
    for (int n = 0; size < bytes; ++n) {
        lines.push_back(n % 16 == 0 ? "; ---- block " + std::to_string(n / 16) : dataLine(n));
        // The 2 stands for a line end, which the strings do not hold. The header is not counted,
        // and the last line may pass the target.
        size += lines.back().size() + 2;
    }
    return lines;
}

std::vector<std::string> oneLongLine(int numbers) {
    std::vector<std::string> lines;
    writeHeaderBlock(lines, benchType, test::FixedClock());
    std::string line = "\tdb ";
    // Three numbers give "db $12, $12, $12" on a single line; 200000 give about a million
    // characters.
    for (int i = 0; i < numbers; ++i)
        line += i == 0 ? "$12" : ", $12";
    lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> manyShortLines(int numbers) {
    std::vector<std::string> lines;
    writeHeaderBlock(lines, benchType, test::FixedClock());
    lines.insert(lines.end(), static_cast<std::size_t>(numbers), "\tdb $12");
    return lines;
}

std::int64_t textBytes(const std::vector<std::string>& lines) {
    std::int64_t size = 0;
    for (const std::string& line : lines)
        size += static_cast<std::int64_t>(line.size()) + 2;
    return size;
}

std::uint8_t numberedByte(int i) {
    return static_cast<std::uint8_t>(i * 7);
}

bool holdsNumberedImage(const KeyTable& table) {
    for (int i = 0; i < table.length; ++i)
        if (table.bytes[i] != numberedByte(i))
            return false;
    return table.length > 0;
}

// Whether the lines, read into a fresh table, give the numbered image.
bool linesHoldNumberedImage(std::vector<std::string> lines, Reporter& reporter,
                            const Clock& clock) {
    KeyTable read;
    setTableType(read, benchType);
    return scanTableSource(lines, read, true, reporter, clock) == scanOk &&
           holdsNumberedImage(read);
}

void runScan(benchmark::State& state, std::vector<std::string> lines, bool readMode) {
    KeyTable table;
    setTableType(table, benchType);
    for (int i = 0; i < imageSize; ++i)
        table.bytes[i] = numberedByte(i);
    QuietReporter reporter;
    test::FixedClock clock;
    // One pass first, so that the text measured is the one every later write
    // leaves behind (widths settled, missing bytes appended).
    scanTableSource(lines, table, false, reporter, clock);
    // What a read finds must come from the lines.
    if (readMode)
        table.bytes.fill(0);
    benchmark::IterationCount scanned = 0;
    for (auto _ : state) {
        const int result = scanTableSource(lines, table, readMode, reporter, clock);
        scanned += result == scanOk ? 1 : 0;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * textBytes(lines));
    // Each pass read the image back, or left it in the lines.
    if (scanned != state.iterations())
        state.SkipWithError("a scan failed");
    else if (!linesHoldNumberedImage(lines, reporter, clock))
        state.SkipWithError("the lines do not hold the image");
    else if (readMode && !holdsNumberedImage(table))
        state.SkipWithError("the image was not read");
}

void BM_ReadGenerated(benchmark::State& state) {
    runScan(state, generatedSource(static_cast<std::size_t>(state.range(0))), true);
}
void BM_WriteGenerated(benchmark::State& state) {
    runScan(state, generatedSource(static_cast<std::size_t>(state.range(0))), false);
}
void BM_ReadOneLongLine(benchmark::State& state) {
    runScan(state, oneLongLine(static_cast<int>(state.range(0))), true);
}
void BM_WriteOneLongLine(benchmark::State& state) {
    runScan(state, oneLongLine(static_cast<int>(state.range(0))), false);
}
void BM_ReadManyLines(benchmark::State& state) {
    runScan(state, manyShortLines(static_cast<int>(state.range(0))), true);
}
void BM_WriteManyLines(benchmark::State& state) {
    runScan(state, manyShortLines(static_cast<int>(state.range(0))), false);
}

constexpr int KB = 1024;
constexpr int MB = 1024 * 1024;

BENCHMARK(BM_ReadGenerated)->Arg(10 * KB)->Arg(1 * MB)->Arg(20 * MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteGenerated)
    ->Arg(10 * KB)
    ->Arg(1 * MB)
    ->Arg(20 * MB)
    ->Unit(benchmark::kMillisecond);
// The same count of numbers as in the many-line runs, so the times compare directly; bytes per
// second do not, as the short lines make more text.
BENCHMARK(BM_ReadOneLongLine)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOneLongLine)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadManyLines)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteManyLines)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
