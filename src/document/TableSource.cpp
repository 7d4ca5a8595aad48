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

bool isHexLetter(int c) {
    return isHexDigit(c) && !(c >= '0' && c <= '9');
}

// How a file writes its hex numbers, read from its own numbers before a
// write: a new value follows it where the number's own text tells nothing.
struct NumberStyle {
    // Whether the last "$" number that showed it wrote a letter right behind
    // the "$" ("$FF"). Many assemblers read that as a symbol, so without such
    // a number in the file a new "$" value puts a 0 ahead of a letter.
    bool bareDollar = false;
    // Hex letters written in lower and in upper case.
    int lowerLetters = 0;
    int upperLetters = 0;

    bool lowerCase() const { return lowerLetters > upperLetters; }
};

// The text of one number as the reader found it, split into what the writer
// keeps of it: its digits (behind a prefix, ahead of a suffix) and the case
// of its letters.
struct NumberText {
    Notation notation = Notation::Decimal;
    std::string_view digits;
    char suffix = 0; // the "h" or "H" of an H number
    int lower = 0, upper = 0;

    NumberText(std::string_view line, int start, int pos, Notation notation) : notation(notation) {
        std::size_t from = static_cast<std::size_t>(start) - 1;
        if (notation == Notation::Binary || notation == Notation::Dollar)
            ++from;
        else if (notation == Notation::ZeroX)
            from += 2;
        std::size_t to = from;
        const std::size_t end = static_cast<std::size_t>(pos) - 1;
        while (to < end && isHexDigit(static_cast<unsigned char>(line[to])))
            ++to;
        digits = line.substr(from, to - from);
        if (notation == Notation::SuffixH && to < end)
            suffix = line[to];
        for (char c : digits) {
            if (c >= 'a' && c <= 'f')
                ++lower;
            else if (c >= 'A' && c <= 'F')
                ++upper;
        }
    }

    // "$0FF": a 0 that stands only to keep a letter from starting the digits.
    bool zeroBeforeLetter() const {
        return digits.size() >= 2 && digits[0] == '0' && isHexLetter(digits[1]);
    }
    bool letterFirst() const { return !digits.empty() && isHexLetter(digits[0]); }
    // The digits the user's width gives a value of `size` bytes: "$0FF" in
    // a byte counts as two, its 0 is the one ahead of a letter; "$0A",
    // "007" and "$00A" count as all they have.
    int width(int size) const {
        const int all = static_cast<int>(digits.size());
        return zeroBeforeLetter() && all - 1 >= 2 * size ? all - 1 : all;
    }
};

// At least `width` digits of `value` in `base`, zeros first.
void appendDigits(std::string& out, std::uint32_t value, unsigned base, int width, bool lower) {
    const char* digitChars = lower ? "0123456789abcdef" : upperHexDigits;
    char digits[32];
    int count = 0;
    do {
        digits[count++] = digitChars[value % base];
        value /= base;
    } while (value != 0);
    for (int k = count; k < width; ++k)
        out += '0';
    while (count > 0)
        out += digits[--count];
}

// The new text of a number whose value changed, in its own notation: the
// case of its letters (else the file's), its width where the value fits
// (a number too big for its directive takes the directive's width), an H
// number's suffix as it was. A letter first gets a 0 ahead of it in an H
// number always ("FFH" is a symbol) and in a "$" number unless the number,
// or where it tells nothing the file, writes "$" numbers without one.
void appendChangedNumber(std::string& out, const NumberText& old, std::uint32_t value, int size,
                         bool tooBig, const NumberStyle& style) {
    const bool lower = old.lower + old.upper > 0 ? old.lower > old.upper : style.lowerCase();
    const int width = tooBig ? 0 : old.width(size);
    std::string digits;
    switch (old.notation) {
    case Notation::Binary:
        out += '%';
        appendDigits(out, value, 2, width, lower);
        return;
    case Notation::Decimal:
        // Only zeros ahead make a width ("007"); "200" does not pad a 1.
        appendDigits(out, value, 10, old.digits.size() > 1 && old.digits[0] == '0' ? width : 0,
                     lower);
        return;
    case Notation::ZeroX:
        out += "0x";
        appendDigits(out, value, 16, tooBig ? 2 * size : width, lower);
        return;
    case Notation::Dollar: {
        appendDigits(digits, value, 16, tooBig ? 2 * size : width, lower);
        const bool bare = old.letterFirst() || (!old.zeroBeforeLetter() && style.bareDollar);
        out += '$';
        if (isHexLetter(digits[0]) && !bare)
            out += '0';
        out += digits;
        return;
    }
    case Notation::SuffixH:
        appendDigits(digits, value, 16, tooBig ? 2 * size : width, lower);
        if (isHexLetter(digits[0]))
            out += '0';
        out += digits;
        out += old.suffix == 'h' ? 'h' : 'H';
        return;
    }
}

// A number whose value stays keeps its text, but for an H number that starts
// with a letter: an assembler takes "FFH" for a symbol, so it gets its 0.
bool keepsItsText(const NumberText& old, std::uint32_t oldValue, std::uint32_t value) {
    return oldValue == value && !(old.notation == Notation::SuffixH && old.letterFirst());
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
    // How the numbers read so far write their hex digits; a write takes it
    // from a read of the same lines before, so that every number, and the
    // appended data lines, follow the user's own text.
    NumberStyle style;

private:
    void storeNumber(std::uint32_t value, int size, std::string_view line, int lineNumber, int pos);
    // runsOn: the number follows a binary number with nothing between them.
    void replaceNumber(std::string_view line, int start, int pos, Notation notation,
                       std::uint32_t oldValue, int size, bool runsOn);
    void noteStyle(const NumberText& text);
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
        if (readMode) {
            noteStyle(NumberText(line, start, pos, notation));
            storeNumber(value, size, line, lineNumber, pos);
        } else {
            replaceNumber(line, start, pos, notation, value, size,
                          start == previousEnd && previous == Notation::Binary);
        }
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

void SourceScan::noteStyle(const NumberText& text) {
    if (text.notation == Notation::Binary || text.notation == Notation::Decimal)
        return;
    style.lowerLetters += text.lower;
    style.upperLetters += text.upper;
    if (text.notation == Notation::Dollar && (text.letterFirst() || text.zeroBeforeLetter()))
        style.bareDollar = text.letterFirst();
}

void SourceScan::replaceNumber(std::string_view line, int start, int pos, Notation notation,
                               std::uint32_t oldValue, int size, bool runsOn) {
    // Bytes past the image have no value to write: such a number keeps its text.
    if (offset + size > imageSize)
        return;
    std::uint32_t value = 0;
    for (int k = 0; k < size; ++k)
        value |= static_cast<std::uint32_t>(table.bytes[static_cast<std::size_t>(offset + k)])
                 << (8 * k);
    const NumberText old(line, start, pos, notation);
    if (keepsItsText(old, oldValue, value))
        return;
    if (!replaced) {
        newLine.clear();
        copied = 0;
        replaced = true;
    }
    const std::size_t from = static_cast<std::size_t>(start) - 1;
    newLine.append(line.substr(copied, from - copied));
    const std::size_t textStart = newLine.size();
    appendChangedNumber(newLine, old, value, size, oldValue > sizeLimits[size], style);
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

// How the numbers of `lines` write their hex digits, up to where a read stops.
NumberStyle styleOf(std::vector<std::string>& lines) {
    KeyTable scratch;
    scratch.length = imageSize;
    KeptMessage ignored;
    SourceScan scan(scratch, true, ignored);
    // A read leaves each line as it is.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (scan.scanLine(lines[i], static_cast<int>(i + 1)) != scanOk)
            break;
    return scan.style;
}

} // namespace

int scanTableSource(std::vector<std::string>& lines, KeyTable& table, bool readMode,
                    Reporter& reporter, const Clock& clock, LineEnds* ends) {
    SourceScan scan(table, readMode, reporter);
    if (!readMode)
        scan.style = styleOf(lines);
    int result = scanOk;
    for (std::size_t i = 0; i < lines.size() && result == scanOk; ++i)
        result = scan.scanLine(lines[i], static_cast<int>(i + 1));

    if (!readMode) {
        if (scan.offset < table.length)
            appendDataLines(lines, table, static_cast<int>(scan.offset),
                            table.length - static_cast<int>(scan.offset), !scan.style.bareDollar);
        // A Modified line that is the very first line belongs to no block.
        const int modified = findLineStartingWith(lines, modifiedPrefix);
        if (modified > 0)
            lines[static_cast<std::size_t>(modified)] =
                std::string(modifiedPrefix) + formatHeaderDate(clock.now());
        else
            writeHeaderBlock(lines, table.tableType, clock, ends);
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
            const std::uint8_t byte = table.bytes[static_cast<std::size_t>(i)];
            line += zeroBeforeLetter && byte >= 0xA0 ? "$0" : "$";
            appendDigits(line, byte, 16, 2, false);
        }
        lines.push_back(std::move(line));
    }
}

} // namespace tavrix
