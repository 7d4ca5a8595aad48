#include "TableToolCommon.h"

#include "HeaderBlock.h"

#include <charconv>
#include <cstring>
#include <ctime>
#include <iostream>

namespace tavrix {

void TStderrReporter::ShowMessage(const std::string& text) {
    // One message, one line: a line break inside becomes a blank.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    std::cerr << line << '\n' << std::flush;
}

bool TToolClock::Init(const char* sourceDateEpoch, std::string& error) {
    Fixed.reset();
    if (!sourceDateEpoch || !*sourceDateEpoch)
        return true;
    const char* end = sourceDateEpoch + std::strlen(sourceDateEpoch);
    long long seconds = -1;
    const auto [stop, failure] = std::from_chars(sourceDateEpoch, end, seconds);
    std::tm utc{};
    const std::time_t when = static_cast<std::time_t>(seconds);
    if (failure != std::errc{} || stop != end || seconds < 0 || !gmtime_r(&when, &utc)) {
        error =
            "SOURCE_DATE_EPOCH is not a number of seconds: '" + std::string(sourceDateEpoch) + "'";
        return false;
    }
    Fixed = TDateTime{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                      utc.tm_hour,        utc.tm_min,     utc.tm_sec > 59 ? 59 : utc.tm_sec};
    return true;
}

TDateTime TToolClock::Now() const {
    return Fixed ? *Fixed : SystemClock().Now();
}

void PrintToolError(const std::string& text) {
    std::cerr << "tavrix-table: " << text << '\n' << std::flush;
}

int OpenTable(const TToolOptions& options, TTableDocument& document) {
    std::string error;
    const TTableDocument::TOpenResult result =
        options.Type ? document.OpenAs(options.File, *options.Type, error)
                     : document.Open(options.File, {}, error);
    switch (result) {
    case TTableDocument::TOpenResult::Opened:
        return ExitOk;
    case TTableDocument::TOpenResult::Rejected:
        return ExitRejected; // the reader has printed why
    case TTableDocument::TOpenResult::ReadFailed:
        PrintToolError(error);
        return ExitUsage;
    case TTableDocument::TOpenResult::Cancelled:
        break;
    }
    PrintToolError(options.File + " names no table type; give one with --chip C --matrix M "
                                  "[--combo]");
    return ExitUsage;
}

TPlainGrid ShowTable(TTableDocument& document) {
    TPlainGrid grid(document.Table().TableType);
    ImageToGrid(document.Table(), grid);
    return grid;
}

int SaveTable(TTableDocument& document, TKeyGridView& grid,
              const std::optional<std::string>& path) {
    std::string error;
    const bool saved = path ? document.SaveAs(*path, grid, error) : document.Save(grid, error);
    if (!saved) {
        PrintToolError(error);
        return ExitUsage;
    }
    std::cout << TableDescription(document.Table().TableType, document.FileName()) << '\n';
    return ExitOk;
}

} // namespace tavrix
