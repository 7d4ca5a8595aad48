// Arbitrary bytes as a key table source: split into lines, the type detected,
// the numbers read, the image written back and read again. Whatever the text,
// nothing may crash, and a text that reads without error must give the same
// image after its own write, and the same lines after a second write.

#include "FuzzRequire.h"
#include "document/HeaderBlock.h"
#include "document/SourceFile.h"
#include "document/TableSource.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tavrix;

// Drives one input through splitting, type detection, a read, a write into the lines, a second
// read and a second write, with REQUIRE checking each stage against the one before. The flag given
// to scanTableSource chooses the direction: true reads the lines into the table, false writes the
// table into the lines. The round trip is checked only when the first read returned zero or more,
// while the header rewrite at the end runs for every input.
class QuietReporter final : public Reporter {
public:
    void showMessage(const std::string&) override {}
};

class StillClock final : public Clock {
public:
    // A fixed moment, so that the clock cannot make two writes of the same table differ.
    DateTime now() const override { return {2007, 3, 5, 14, 3, 9}; }
};

constexpr TableType existingTypes[] = {
    {Chip::Bevra, Matrix::M8x8},   {Chip::Bevra, Matrix::M16x8},   {Chip::Bevra, Matrix::M20x12},
    {Chip::Sylvo, Matrix::M8x8},   {Chip::Sylvo, Matrix::M16x8},   {Chip::Sylvo, Matrix::M20x12},
    {Chip::Pentra, Matrix::M16x8}, {Chip::Pentra, Matrix::M20x12}, {Chip::Quesk, Matrix::M16x8},
    {Chip::Quesk, Matrix::M20x12}, {Chip::Mirsk, Matrix::M8x8},
};
constexpr std::size_t typeCount = sizeof existingTypes / sizeof existingTypes[0];

// Compares only the first a.length bytes and not the lengths, so both tables must already have the
// same type.
bool sameTable(const KeyTable& a, const KeyTable& b) {
    for (int i = 0; i < a.length; ++i)
        if (a.bytes[i] != b.bytes[i])
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = splitSourceText(bytes);
    REQUIRE(splitSourceText(joinSourceLines(lines)) == lines);

    QuietReporter reporter;
    StillClock clock;
    KeyTable table;
    const bool detected = detectTableType(lines, table);
    // Without a detected type the last byte picks one: a text ending in a newline (10) gives 10 %
    // 11 = 10, Mirsk 8x8. Empty input takes the first entry.
    if (!detected)
        setTableType(table, existingTypes[(size ? data[size - 1] : 0) % typeCount]);

    std::vector<std::string> text = lines;
    const int first = scanTableSource(text, table, true, reporter, clock);
    REQUIRE(text == lines);
    // Copied before the write, which gets the table itself and must leave its bytes alone.
    const KeyTable read = table;
    scanTableSource(text, table, false, reporter, clock);
    REQUIRE(table.bytes == read.bytes);

    if (first >= 0) {
        KeyTable again;
        // The type is carried over, not detected again, since a fallback type need not be named in
        // the text.
        setTableType(again, table.tableType);
        std::vector<std::string> copy = text;
        REQUIRE(scanTableSource(copy, again, true, reporter, clock) >= 0);
        REQUIRE(sameTable(again, read));
        REQUIRE(again.macrosInUse == read.macrosInUse);

        scanTableSource(copy, table, false, reporter, clock);
        REQUIRE(copy == text);

        if (detected) {
            KeyTable named;
            REQUIRE(detectTableType(text, named) && named.tableType == table.tableType);
        }
    }

    // Chosen by the first byte, so the new header's type can differ from the table's.
    const TableType other = existingTypes[(size ? data[0] : 0) % typeCount];
    rewriteHeaderBlock(text, other, clock);
    REQUIRE(findLineStartingWith(text, modifiedPrefix) >= 0);
    (void)tableDescription(other, "dir/name.asm");
    return 0;
}
