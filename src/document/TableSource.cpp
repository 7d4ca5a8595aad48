#include "document/TableSource.h"

#include "document/CoreText.h"
#include "document/HeaderBlock.h"
#include "document/SourceScanner.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace tavrix {
namespace {

// How a number was written; the writer writes it back the same way.
enum class Notation { Binary, Dollar, ZeroX, SuffixH, Decimal };

constexpr char upperHexDigits[] = "0123456789ABCDEF";

// The largest value a number of 1, 2 or 3 bytes holds; 4 bytes hold any.
constexpr std::uint32_t sizeLimits[] = {0, 0xFFu, 0xFFFFu, 0xFFFFFFu, 0xFFFFFFFFu};

// Reads the number at pos in whichever notation its first characters show.
int readNumber(std::string_view line, int& pos, Notation& notation, std::uint32_t& value) {
    const int c = charAt(line, pos);
    if (c == '%') {
        notation = Notation::Binary;
        ++pos;
        return readBinaryNumber(line, pos, value);
    }
    if (c == '$') {
        notation = Notation::Dollar;
        ++pos;
        return readHexNumber(line, pos, value);
    }
    if (c == '0' && charAt(line, pos + 1) == 'x') {
        notation = Notation::ZeroX;
        pos += 2;
        return readHexNumber(line, pos, value);
    }
    int behind = pos;
    while (isHexDigit(charAt(line, behind)))
        ++behind;
    const int suffix = charAt(line, behind);
    if (suffix == 'h' || suffix == 'H') {
        notation = Notation::SuffixH;
        return readHexNumber(line, pos, value);
    }
    notation = Notation::Decimal;
    return readDecimalNumber(line, pos, value);
}

void appendHex(std::string& out, std::uint32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += upperHexDigits[(value >> shift) & 0xF];
}

// An assembler takes a word that starts with a letter for a symbol, and some
// read "$" before a letter as a symbol prefix too: a leading A..F gets a 0 in
// front when `zeroBeforeLetter`. Every assembler that reads "$0FF" or "0FFH"
// reads it as a number; "$FF" is a number too where the user wrote it so.
void appendHexWithLeadingDigit(std::string& out, std::uint32_t value, int digits,
                               bool zeroBeforeLetter = true) {
    if (zeroBeforeLetter && ((value >> (4 * digits - 4)) & 0xF) >= 10)
        out += '0';
    appendHex(out, value, digits);
}

bool isHexLetter(int c) {
    return isHexDigit(c) && !(c >= '0' && c <= '9');
}

// How the user's own text of a hex number treats its first digit: "$0FF" and
// "$0A" put a 0 ahead of a letter, "$FF" does not, and "08ED3h" in a word pads
// every value to one digit more than its bytes need. Digits that start with
// 1..9, or a 0 before a digit at the plain width, say nothing either way.
enum class LetterForm { Unknown, ZeroFirst, Bare, Padded };

LetterForm letterFormAt(std::string_view line, int digitsStart, int size) {
    const int first = charAt(line, digitsStart);
    if (isHexLetter(first))
        return LetterForm::Bare;
    if (first != '0')
        return LetterForm::Unknown;
    const int second = charAt(line, digitsStart + 1);
    if (isHexLetter(second))
        return LetterForm::ZeroFirst;
    int digits = 0;
    while (isHexDigit(charAt(line, digitsStart + digits)))
        ++digits;
    return digits == 2 * size + 1 ? LetterForm::Padded : LetterForm::Unknown;
}

// The text of a number of `size` bytes in its notation, at full width. A "$"
// number drops the 0 ahead of a letter only when its own text had none; an
// "H" number always keeps it, since "FFH" would be read as a symbol. A padded
// number stays padded, and an "H" keeps the case of its own `suffix`.
void appendNumberText(std::string& out, Notation notation, std::uint32_t value, int size,
                      LetterForm form = LetterForm::ZeroFirst, char suffix = 'H') {
    if (form == LetterForm::Padded &&
        (notation == Notation::Dollar || notation == Notation::SuffixH)) {
        if (notation == Notation::Dollar)
            out += '$';
        out += '0';
        appendHex(out, value, 2 * size);
        if (notation == Notation::SuffixH)
            out += suffix;
        return;
    }
    switch (notation) {
    case Notation::Binary:
        out += '%';
        for (int bit = 8 * size - 1; bit >= 0; --bit)
            out += static_cast<char>('0' + ((value >> bit) & 1));
        break;
    case Notation::Dollar:
        out += '$';
        appendHexWithLeadingDigit(out, value, 2 * size, form == LetterForm::ZeroFirst);
        break;
    case Notation::ZeroX:
        out += "0x";
        appendHex(out, value, 2 * size);
        break;
    case Notation::SuffixH:
        appendHexWithLeadingDigit(out, value, 2 * size);
        out += suffix;
        break;
    case Notation::Decimal: {
        char digits[10];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        out.append(digits, end);
        break;
    }
    }
}

// One pass of scanTableSource over the lines.
class SourceScan {
public:
    SourceScan(KeyTable& table, bool readMode, Reporter& reporter)
        : table(table), readMode(readMode), reporter(reporter), overflow(!readMode) {}

    // Scans one line; answers the result code (0 or an error).
    int scanLine(std::string& line, int lineNumber);

    std::int64_t offset = 0; // running offset of the byte stream
    // When set, receives each data line as it is read.
    std::vector<DataLine>* dataLines = nullptr;
    // How the last "$" number that showed one wrote a first letter digit;
    // appended data lines follow it.
    LetterForm lastDollarForm = LetterForm::Unknown;

private:
    void storeNumber(std::uint32_t value, int size, std::string_view line, int lineNumber, int pos);
    // runsOn: the number follows a binary number with nothing between them.
    void replaceNumber(std::string_view line, int start, int pos, Notation notation, int size,
                       bool runsOn);
    // Puts the rewritten line in place; answers pos mapped into the new text.
    int finishLine(std::string& line, int pos);

    KeyTable& table;
    const bool readMode;
    Reporter& reporter;
    bool overflow;
    // The rewritten line is built here piece by piece and swapped in once.
    std::string newLine;
    std::size_t copied = 0; // bytes of the old line already in newLine
    bool replaced = false;
};

int SourceScan::scanLine(std::string& line, int lineNumber) {
    int pos = 1;
    skipBlanks(line, pos);
    if (charAt(line, pos) < 0 || isCommentAt(line, pos))
        return scanOk;
    const int labelStart = pos;
    skipLabel(line, pos);
    const bool labelled = pos != labelStart;
    skipBlanks(line, pos);
    if (charAt(line, pos) < 0 || isCommentAt(line, pos))
        return scanOk;
    const int size = readDataSize(line, pos);
    if (size == 0) {
        reportSourceMessage(reporter, "ERROR", coreText("TableSource", "unknown Size"), lineNumber,
                            line, pos);
        return scanUnknownSize;
    }
    replaced = false;
    skipBlanks(line, pos);
    if (dataLines)
        dataLines->push_back({lineNumber, size, 0, offset, pos, labelled});
    int previousEnd = 0;
    Notation previous = Notation::Decimal;
    while (charAt(line, pos) >= 0 && !isCommentAt(line, pos)) {
        const int start = pos;
        Notation notation;
        std::uint32_t value;
        if (readNumber(line, pos, notation, value) != 0) {
            const int column = finishLine(line, pos);
            reportSourceMessage(reporter, "ERROR", coreText("TableSource", "wrong number"),
                                lineNumber, line, column);
            return scanWrongNumber;
        }
        if (notation == Notation::Dollar)
            if (const LetterForm form = letterFormAt(line, start + 1, size);
                form == LetterForm::ZeroFirst || form == LetterForm::Bare)
                lastDollarForm = form;
        if (readMode)
            storeNumber(value, size, line, lineNumber, pos);
        else
            replaceNumber(line, start, pos, notation, size,
                          start == previousEnd && previous == Notation::Binary);
        previousEnd = pos;
        previous = notation;
        offset += size;
        if (dataLines)
            ++dataLines->back().numbers;
        if (offset > table.length && !overflow) {
            const std::string message = fillArguments(
                coreText("TableSource", "more than %1 bytes in table"), {coreNumber(table.length)});
            reportSourceMessage(reporter, "WARNING", message, lineNumber, line, pos);
            overflow = true;
        }
        skipBlanks(line, pos);
        if (charAt(line, pos) == ',')
            ++pos;
        skipBlanks(line, pos);
    }
    finishLine(line, pos);
    return scanOk;
}

void SourceScan::storeNumber(std::uint32_t value, int size, std::string_view line, int lineNumber,
                             int pos) {
    if (value > sizeLimits[size])
        reportSourceMessage(reporter, "WARNING", coreText("TableSource", "number too big"),
                            lineNumber, line, pos, offset);
    for (int k = 0; k < size; ++k)
        if (offset + k < table.length)
            table.bytes[static_cast<std::size_t>(offset + k)] =
                static_cast<std::uint8_t>(value >> (8 * k));
}

void SourceScan::replaceNumber(std::string_view line, int start, int pos, Notation notation,
                               int size, bool runsOn) {
    // Bytes past the image have no value to write: such a number keeps its text.
    if (offset + size > imageSize)
        return;
    std::uint32_t value = 0;
    for (int k = 0; k < size; ++k)
        value |= static_cast<std::uint32_t>(table.bytes[static_cast<std::size_t>(offset + k)])
                 << (8 * k);
    if (!replaced) {
        newLine.clear();
        copied = 0;
        replaced = true;
    }
    const std::size_t from = static_cast<std::size_t>(start) - 1;
    newLine.append(line.substr(copied, from - copied));
    const std::size_t textStart = newLine.size();
    const int digitsStart = notation == Notation::Dollar ? start + 1 : start;
    LetterForm form = letterFormAt(line, digitsStart, size);
    // A "$" number whose digits tell nothing (e.g. "$04") writes a letter bare,
    // as "$04" shows no 0 padding ahead of its digits.
    if (form == LetterForm::Unknown)
        form = LetterForm::Bare;
    const int lastChar = charAt(line, pos - 1);
    appendNumberText(newLine, notation, value, size, form, lastChar == 'h' ? 'h' : 'H');
    // New digits 0 or 1 right behind a binary number would become part of it:
    // a blank keeps the two apart.
    if (runsOn && (newLine[textStart] == '0' || newLine[textStart] == '1'))
        newLine.insert(textStart, 1, ' ');
    // A "$" or "0x" number drops its "h", unless a digit follows directly: the
    // two numbers would then run together into one.
    const int suffix = charAt(line, pos - 1);
    if ((notation == Notation::Dollar || notation == Notation::ZeroX) &&
        (suffix == 'h' || suffix == 'H') && isHexDigit(charAt(line, pos)))
        newLine += static_cast<char>(suffix);
    copied = static_cast<std::size_t>(pos) - 1;
}

int SourceScan::finishLine(std::string& line, int pos) {
    if (!replaced)
        return pos;
    const auto shift =
        static_cast<std::int64_t>(newLine.size()) - static_cast<std::int64_t>(copied);
    newLine.append(line, copied);
    line.swap(newLine);
    replaced = false;
    return static_cast<int>(pos + shift);
}

} // namespace

int scanTableSource(std::vector<std::string>& lines, KeyTable& table, bool readMode,
                    Reporter& reporter, const Clock& clock) {
    SourceScan scan(table, readMode, reporter);
    int result = scanOk;
    for (std::size_t i = 0; i < lines.size() && result == scanOk; ++i)
        result = scan.scanLine(lines[i], static_cast<int>(i + 1));

    if (!readMode) {
        if (scan.offset < table.length)
            appendDataLines(lines, table, static_cast<int>(scan.offset),
                            table.length - static_cast<int>(scan.offset),
                            scan.lastDollarForm != LetterForm::Bare);
        // A Modified line that is the very first line belongs to no block.
        const int modified = findLineStartingWith(lines, modifiedPrefix);
        if (modified > 0)
            lines[static_cast<std::size_t>(modified)] =
                std::string(modifiedPrefix) + formatHeaderDate(clock.now());
        else
            writeHeaderBlock(lines, table.tableType, clock);
    }
    recountMacrosInUse(table);
    return result;
}

std::vector<DataLine> readDataLines(const std::vector<std::string>& lines) {
    // A read into a scratch table whose messages go nowhere: the lines are
    // only counted, and the scan stops where a read of the table would.
    KeyTable scratch;
    scratch.length = imageSize;
    KeptMessage ignored;
    SourceScan scan(scratch, true, ignored);
    std::vector<DataLine> found;
    scan.dataLines = &found;
    // A read leaves its line as it is; the scan takes it by reference all
    // the same, so each line is lent as a copy of its own.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (scan.scanLine(line, static_cast<int>(i + 1)) != scanOk)
            break;
    }
    return found;
}

void appendDataLines(std::vector<std::string>& lines, const KeyTable& table, int start, int count,
                     bool zeroBeforeLetter) {
    if (start < 0) {
        count += start;
        start = 0;
    }
    if (count > imageSize - start)
        count = imageSize - start;
    for (int first = start; first < start + count; first += 8) {
        const int end = first + 8 < start + count ? first + 8 : start + count;
        std::string line = "\tdb   ";
        for (int i = first; i < end; ++i) {
            if (i > first)
                line += ", ";
            line += '$';
            appendHexWithLeadingDigit(line, table.bytes[static_cast<std::size_t>(i)], 2,
                                      zeroBeforeLetter);
        }
        lines.push_back(std::move(line));
    }
}

} // namespace tavrix
