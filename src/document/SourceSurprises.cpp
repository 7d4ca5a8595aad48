#include "document/SourceSurprises.h"

#include "document/CoreText.h"
#include "document/TableSource.h"

namespace tavrix {
namespace {

// "line 12 holds 7 numbers where lines 11 and 13 hold 8": the lines by their
// numbers as an editor shows them, the counts as the locale writes them.
std::string unevenLineText(const DataLine& line, const DataLine& before, const DataLine& after) {
    const std::string pattern =
        line.numbers == 1
            ? coreText("SourceSurprises", "line %1 holds 1 number where lines %2 and %3 hold %4")
            : coreText("SourceSurprises", "line %1 holds %Ln numbers where lines %2 and %3 hold %4",
                       nullptr, line.numbers);
    return fillArguments(pattern, {std::to_string(line.line), std::to_string(before.line),
                                   std::to_string(after.line), coreNumber(before.numbers)});
}

// A line whose count differs from the lines right above and below it, when
// those two agree: a number left out or doubled there. A labelled line, or
// one set apart by a blank or a comment, starts a block of its own (a
// macro's mode byte); lines of another directive size say nothing of it;
// the last line may hold the rest only.
void findUnevenLines(const std::vector<DataLine>& dataLines, const std::vector<std::string>& lines,
                     int tableLength, std::vector<SourceSurprise>& found) {
    for (std::size_t i = 1; i + 1 < dataLines.size(); ++i) {
        const DataLine& before = dataLines[i - 1];
        const DataLine& line = dataLines[i];
        const DataLine& after = dataLines[i + 1];
        if (line.labelled || before.line != line.line - 1 || after.line != line.line + 1 ||
            before.size != line.size || after.size != line.size ||
            before.numbers != after.numbers || line.numbers == before.numbers)
            continue;
        // Only what lies within the table moves its keys.
        if (line.offset >= tableLength)
            break;
        found.push_back({unevenLineText(line, before, after), line.line, line.column,
                         lines[static_cast<std::size_t>(line.line) - 1], line.offset});
    }
}

} // namespace

std::vector<SourceSurprise> findSourceSurprises(const std::vector<std::string>& lines,
                                                int tableLength) {
    const std::vector<DataLine> dataLines = readDataLines(lines);
    std::vector<SourceSurprise> found;
    findUnevenLines(dataLines, lines, tableLength, found);
    long long held = 0;
    for (const DataLine& line : dataLines)
        held += static_cast<long long>(line.numbers) * line.size;
    if (held < tableLength)
        found.push_back({fillArguments(coreText("SourceSurprises",
                                                "the file holds %1 of %2 bytes; the rest reads "
                                                "as empty and a save appends it"),
                                       {coreNumber(held), coreNumber(tableLength)}),
                         0,
                         0,
                         {},
                         -1});
    return found;
}

} // namespace tavrix
