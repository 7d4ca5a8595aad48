// Arbitrary bytes as a key table source: split into lines, the type detected,
// the numbers read, the image written back and read again. Whatever the text,
// nothing may crash, and a text that reads without error must give the same
// image after its own write, and the same lines after a second write.

#include "HeaderBlock.h"
#include "SourceFile.h"
#include "TableSource.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tavrix;

class TQuietReporter final : public TReporter {
public:
    void ShowMessage(const std::string&) override {}
};

class TStillClock final : public TClock {
public:
    TDateTime Now() const override { return {2007, 3, 5, 14, 3, 9}; }
};

constexpr TTableType ExistingTypes[] = {
    {txcBevra, txm8x8},  {txcBevra, txm16x8},  {txcBevra, txm20x12}, {txcSylvo, txm8x8},
    {txcSylvo, txm16x8}, {txcSylvo, txm20x12}, {txcPentra, txm16x8}, {txcPentra, txm20x12},
    {txcQuesk, txm16x8}, {txcQuesk, txm20x12}, {txcMirsk, txm8x8},
};
constexpr std::size_t TypeCount = sizeof ExistingTypes / sizeof ExistingTypes[0];

// Names the broken promise before the fuzzer reports the crash.
#define REQUIRE(condition)                                                                         \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__);                  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

bool SameTable(const TKeyTable& a, const TKeyTable& b) {
    for (int i = 0; i < a.Length; ++i)
        if (a.Bytes[i] != b.Bytes[i])
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = SplitSourceText(bytes);
    REQUIRE(SplitSourceText(JoinSourceLines(lines)) == lines);

    TQuietReporter reporter;
    TStillClock clock;
    TKeyTable table;
    const bool detected = DetectTableType(lines, table);
    if (!detected)
        SetTableType(table, ExistingTypes[(size ? data[size - 1] : 0) % TypeCount]);

    std::vector<std::string> text = lines;
    const int first = ScanTableSource(text, table, true, reporter, clock);
    REQUIRE(text == lines);
    const TKeyTable read = table;
    ScanTableSource(text, table, false, reporter, clock);
    REQUIRE(table.Bytes == read.Bytes);

    if (first >= 0) {
        TKeyTable again;
        SetTableType(again, table.TableType);
        std::vector<std::string> copy = text;
        REQUIRE(ScanTableSource(copy, again, true, reporter, clock) >= 0);
        REQUIRE(SameTable(again, read));
        REQUIRE(again.MacrosInUse == read.MacrosInUse);

        ScanTableSource(copy, table, false, reporter, clock);
        REQUIRE(copy == text);

        if (detected) {
            TKeyTable named;
            REQUIRE(DetectTableType(text, named) && named.TableType == table.TableType);
        }
    }

    const TTableType other = ExistingTypes[(size ? data[0] : 0) % TypeCount];
    RewriteHeaderBlock(text, other, clock);
    REQUIRE(FindLineStartingWith(text, ModifiedPrefix) >= 0);
    (void)TableDescription(other, "dir/name.asm");
    return 0;
}
