#include "TableSource.h"

#include "HeaderBlock.h"
#include "SourceScanner.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace tavrix {
namespace {

// How a number was written; the writer writes it back the same way.
enum class TNotation { Binary, Dollar, ZeroX, SuffixH, Decimal };

constexpr char UpperHexDigits[] = "0123456789ABCDEF";

// The largest value a number of 1, 2 or 3 bytes holds; 4 bytes hold any.
constexpr std::uint32_t SizeLimits[] = {0, 0xFFu, 0xFFFFu, 0xFFFFFFu, 0xFFFFFFFFu};

// Reads the number at pos in whichever notation its first characters show.
int ReadNumber(std::string_view line, int& pos, TNotation& notation, std::uint32_t& value) {
    const int c = CharAt(line, pos);
    if (c == '%') {
        notation = TNotation::Binary;
        ++pos;
        return ReadBinaryNumber(line, pos, value);
    }
    if (c == '$') {
        notation = TNotation::Dollar;
        ++pos;
        return ReadHexNumber(line, pos, value);
    }
    if (c == '0' && CharAt(line, pos + 1) == 'x') {
        notation = TNotation::ZeroX;
        pos += 2;
        return ReadHexNumber(line, pos, value);
    }
    int behind = pos;
    while (IsHexDigit(CharAt(line, behind)))
        ++behind;
    const int suffix = CharAt(line, behind);
    if (suffix == 'h' || suffix == 'H') {
        notation = TNotation::SuffixH;
        return ReadHexNumber(line, pos, value);
    }
    notation = TNotation::Decimal;
    return ReadDecimalNumber(line, pos, value);
}

void AppendHex(std::string& out, std::uint32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += UpperHexDigits[(value >> shift) & 0xF];
}

// The text of a number of `size` bytes in its notation, at full width.
void AppendNumberText(std::string& out, TNotation notation, std::uint32_t value, int size) {
    switch (notation) {
    case TNotation::Binary:
        out += '%';
        for (int bit = 8 * size - 1; bit >= 0; --bit)
            out += static_cast<char>('0' + ((value >> bit) & 1));
        break;
    case TNotation::Dollar:
        out += '$';
        AppendHex(out, value, 2 * size);
        break;
    case TNotation::ZeroX:
        out += "0x";
        AppendHex(out, value, 2 * size);
        break;
    case TNotation::SuffixH:
        // An assembler takes a word that starts with a letter for a symbol,
        // so a leading A..F gets a 0 in front.
        if (((value >> (8 * size - 4)) & 0xF) >= 10)
            out += '0';
        AppendHex(out, value, 2 * size);
        out += 'H';
        break;
    case TNotation::Decimal: {
        char digits[10];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        out.append(digits, end);
        break;
    }
    }
}

// One pass of ScanTableSource over the lines.
class TSourceScan {
public:
    TSourceScan(TKeyTable& table, bool readMode, TReporter& reporter)
        : Table(table), ReadMode(readMode), Reporter(reporter), Overflow(!readMode) {}

    // Scans one line; answers the result code (0 or an error).
    int ScanLine(std::string& line, int lineNumber);

    std::int64_t Offset = 0; // running offset of the byte stream

private:
    void StoreNumber(std::uint32_t value, int size, std::string_view line, int lineNumber, int pos);
    // runsOn: the number follows a binary number with nothing between them.
    void ReplaceNumber(std::string_view line, int start, int pos, TNotation notation, int size,
                       bool runsOn);
    // Puts the rewritten line in place; answers pos mapped into the new text.
    int FinishLine(std::string& line, int pos);

    TKeyTable& Table;
    const bool ReadMode;
    TReporter& Reporter;
    bool Overflow;
    // The rewritten line is built here piece by piece and swapped in once.
    std::string NewLine;
    std::size_t Copied = 0; // bytes of the old line already in NewLine
    bool Replaced = false;
};

int TSourceScan::ScanLine(std::string& line, int lineNumber) {
    int pos = 1;
    SkipBlanks(line, pos);
    if (CharAt(line, pos) < 0 || IsCommentAt(line, pos))
        return ScanOk;
    SkipLabel(line, pos);
    SkipBlanks(line, pos);
    if (CharAt(line, pos) < 0 || IsCommentAt(line, pos))
        return ScanOk;
    const int size = ReadDataSize(line, pos);
    if (size == 0) {
        ReportSourceMessage(Reporter, "ERROR", "unknown Size", lineNumber, line, pos);
        return ScanUnknownSize;
    }
    Replaced = false;
    SkipBlanks(line, pos);
    int previousEnd = 0;
    TNotation previous = TNotation::Decimal;
    while (CharAt(line, pos) >= 0 && !IsCommentAt(line, pos)) {
        const int start = pos;
        TNotation notation;
        std::uint32_t value;
        if (ReadNumber(line, pos, notation, value) != 0) {
            const int column = FinishLine(line, pos);
            ReportSourceMessage(Reporter, "ERROR", "wrong number", lineNumber, line, column);
            return ScanWrongNumber;
        }
        if (ReadMode)
            StoreNumber(value, size, line, lineNumber, pos);
        else
            ReplaceNumber(line, start, pos, notation, size,
                          start == previousEnd && previous == TNotation::Binary);
        previousEnd = pos;
        previous = notation;
        Offset += size;
        if (Offset > Table.Length && !Overflow) {
            const std::string message =
                "more than " + std::to_string(Table.Length) + " bytes in table";
            ReportSourceMessage(Reporter, "WARNING", message, lineNumber, line, pos);
            Overflow = true;
        }
        SkipBlanks(line, pos);
        if (CharAt(line, pos) == ',')
            ++pos;
        SkipBlanks(line, pos);
    }
    FinishLine(line, pos);
    return ScanOk;
}

void TSourceScan::StoreNumber(std::uint32_t value, int size, std::string_view line, int lineNumber,
                              int pos) {
    if (value > SizeLimits[size])
        ReportSourceMessage(Reporter, "WARNING", "number too big", lineNumber, line, pos);
    for (int k = 0; k < size; ++k)
        if (Offset + k < Table.Length)
            Table.Bytes[static_cast<std::size_t>(Offset + k)] =
                static_cast<std::uint8_t>(value >> (8 * k));
}

void TSourceScan::ReplaceNumber(std::string_view line, int start, int pos, TNotation notation,
                                int size, bool runsOn) {
    // Bytes past the image have no value to write: such a number keeps its text.
    if (Offset + size > ImageSize)
        return;
    std::uint32_t value = 0;
    for (int k = 0; k < size; ++k)
        value |= static_cast<std::uint32_t>(Table.Bytes[static_cast<std::size_t>(Offset + k)])
                 << (8 * k);
    if (!Replaced) {
        NewLine.clear();
        Copied = 0;
        Replaced = true;
    }
    const std::size_t from = static_cast<std::size_t>(start) - 1;
    NewLine.append(line.substr(Copied, from - Copied));
    const std::size_t textStart = NewLine.size();
    AppendNumberText(NewLine, notation, value, size);
    // New digits 0 or 1 right behind a binary number would become part of it:
    // a blank keeps the two apart.
    if (runsOn && (NewLine[textStart] == '0' || NewLine[textStart] == '1'))
        NewLine.insert(textStart, 1, ' ');
    // A "$" or "0x" number drops its "h", unless a digit follows directly: the
    // two numbers would then run together into one.
    const int suffix = CharAt(line, pos - 1);
    if ((notation == TNotation::Dollar || notation == TNotation::ZeroX) &&
        (suffix == 'h' || suffix == 'H') && IsHexDigit(CharAt(line, pos)))
        NewLine += static_cast<char>(suffix);
    Copied = static_cast<std::size_t>(pos) - 1;
}

int TSourceScan::FinishLine(std::string& line, int pos) {
    if (!Replaced)
        return pos;
    const auto shift =
        static_cast<std::int64_t>(NewLine.size()) - static_cast<std::int64_t>(Copied);
    NewLine.append(line, Copied);
    line.swap(NewLine);
    Replaced = false;
    return static_cast<int>(pos + shift);
}

} // namespace

int ScanTableSource(std::vector<std::string>& lines, TKeyTable& table, bool readMode,
                    TReporter& reporter, const TClock& clock) {
    TSourceScan scan(table, readMode, reporter);
    int result = ScanOk;
    for (std::size_t i = 0; i < lines.size() && result == ScanOk; ++i)
        result = scan.ScanLine(lines[i], static_cast<int>(i + 1));

    if (!readMode) {
        if (scan.Offset < table.Length)
            AppendDataLines(lines, table, static_cast<int>(scan.Offset),
                            table.Length - static_cast<int>(scan.Offset));
        // A Modified line that is the very first line belongs to no block.
        const int modified = FindLineStartingWith(lines, ModifiedPrefix);
        if (modified > 0)
            lines[static_cast<std::size_t>(modified)] =
                std::string(ModifiedPrefix) + FormatHeaderDate(clock.Now());
        else
            WriteHeaderBlock(lines, table.TableType, clock);
    }
    RecountMacrosInUse(table);
    return result;
}

void AppendDataLines(std::vector<std::string>& lines, const TKeyTable& table, int start,
                     int count) {
    if (start < 0) {
        count += start;
        start = 0;
    }
    if (count > ImageSize - start)
        count = ImageSize - start;
    for (int first = start; first < start + count; first += 8) {
        const int end = first + 8 < start + count ? first + 8 : start + count;
        std::string line = "\tdb   ";
        for (int i = first; i < end; ++i) {
            if (i > first)
                line += ", ";
            line += '$';
            AppendHex(line, table.Bytes[static_cast<std::size_t>(i)], 2);
        }
        lines.push_back(std::move(line));
    }
}

} // namespace tavrix
