/*
 * Gives the table commands their common steps: openTable loads the document, showTable turns its
 * image into a grid, and saveTable writes the document with a grid. Failures go to stderr and come
 * back as an exit status that a command can return directly.
 */
#include "app/TableToolCommon.h"

#include "document/HeaderBlock.h"

#include <charconv>
#include <cstring>
#include <ctime>
#include <iostream>

namespace tavrix {

void StderrReporter::showMessage(const std::string& text) {
    // One message, one line: a line break inside becomes a blank.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the '\r' of a pair so that "a\r\nb" prints as "a b", with one blank.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    std::cerr << line << '\n' << std::flush;
}

// An unset or empty variable leaves fixed empty, and now() then follows the system clock.
bool ToolClock::init(const char* sourceDateEpoch, std::string& error) {
    fixed.reset();
    if (!sourceDateEpoch || !*sourceDateEpoch)
        return true;
    const char* end = sourceDateEpoch + std::strlen(sourceDateEpoch);
    long long seconds = -1;
    const auto [stop, failure] = std::from_chars(sourceDateEpoch, end, seconds);
    std::tm utc{};
    const std::time_t when = static_cast<std::time_t>(seconds);
    // stop != end rejects trailing text such as "12x". The order matters: gmtime_r runs only on a
    // number that parsed and is not negative, and answers null when the year does not fit.
    if (failure != std::errc{} || stop != end || seconds < 0 || !gmtime_r(&when, &utc)) {
        error =
            "SOURCE_DATE_EPOCH is not a number of seconds: '" + std::string(sourceDateEpoch) + "'";
        return false;
    }
    // tm counts years from 1900 and months from 0, so 86400 gives 1970-01-02. A leap second, 60,
    // is cut to 59.
    fixed = DateTime{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour,        utc.tm_min,     utc.tm_sec > 59 ? 59 : utc.tm_sec};
    return true;
}

DateTime ToolClock::now() const {
    return fixed ? *fixed : systemClock().now();
}

void printToolError(const std::string& text) {
    std::cerr << "tavrix-table: " << text << '\n' << std::flush;
}

int openTable(const ToolOptions& options, TableDocument& document) {
    std::string error;
    const TableDocument::OpenResult result =
        options.type ? document.openAs(options.file, *options.type, error)
                     : document.open(options.file, {}, error);
    switch (result) {
    case TableDocument::OpenResult::Opened:
        return exitOk;
    case TableDocument::OpenResult::Rejected:
        return exitRejected; // the reader has printed why
    case TableDocument::OpenResult::ReadFailed:
        printToolError(error);
        return exitUsage;
    case TableDocument::OpenResult::Cancelled:
        break;
    }
    // Only Cancelled gets here.
    printToolError(options.file + " names no table type; give one with --chip C --matrix M "
                                  "[--combo]");
    return exitUsage;
}

// The grid has the table's type at this moment, so a conversion needs a new one.
PlainGrid showTable(TableDocument& document) {
    PlainGrid grid(document.table().tableType);
    imageToGrid(document.table(), grid);
    return grid;
}

int saveTable(TableDocument& document, KeyGridView& grid, const std::optional<std::string>& path) {
    std::string error;
    const bool saved = path ? document.saveAs(*path, grid, error) : document.save(grid, error);
    if (!saved) {
        printToolError(error);
        return exitUsage;
    }
    std::cout << tableDescription(document.table().tableType, document.fileName()) << '\n';
    return exitOk;
}

} // namespace tavrix
