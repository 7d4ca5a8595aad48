#include "document/SourceSurprises.h"

#include "document/TableSource.h"

namespace tavrix {
namespace {

std::string numbersText(int count) {
    return std::to_string(count) + (count == 1 ? " number" : " numbers");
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
        found.push_back(
            {"line " + std::to_string(line.line) + " holds " + numbersText(line.numbers) +
                 " where lines " + std::to_string(before.line) + " and " +
                 std::to_string(after.line) + " hold " + std::to_string(before.numbers),
             line.line, line.column, lines[static_cast<std::size_t>(line.line) - 1], line.offset});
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
        found.push_back({"the file holds " + std::to_string(held) + " of " +
                             std::to_string(tableLength) +
                             " bytes; the rest reads as empty and a save appends it",
                         0,
                         0,
                         {},
                         -1});
    return found;
}

} // namespace tavrix
