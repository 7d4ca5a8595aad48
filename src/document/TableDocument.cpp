#include "TableDocument.h"

#include "SourceScanner.h"

#include "HeaderBlock.h"
#include "SourceFile.h"
#include "TableSource.h"
#include "TypeConversion.h"

#include <filesystem>
#include <system_error>

namespace tavrix {
namespace {

// Whether any line names a chip or a matrix, even one that makes no table.
bool NamesTableType(const std::vector<std::string>& lines) {
    for (std::string_view name : ChipNames)
        if (FindLineStartingWith(lines, std::string("; ").append(name)) >= 0)
            return true;
    for (std::string_view name : MatrixNames)
        if (FindLineStartingWith(lines, std::string("; ").append(name)) >= 0)
            return true;
    return false;
}

// Makes the header of `lines` name `type`, so that the file is read as that
// type the next time. A text that names no type gets a new block on top; one
// whose chip or matrix lines say something else has them rewritten, so no
// stale line can win the next detection.
void PutTypeIntoHeader(std::vector<std::string>& lines, TTableType type, const TClock& clock) {
    if (NamesTableType(lines))
        RewriteHeaderBlock(lines, type, clock);
    else
        WriteHeaderBlock(lines, type, clock);
}

} // namespace

TTableDocument::TTableDocument(TReporter& reporter, const TClock& clock)
    : Reporter(reporter), Clock(clock) {}

void TTableDocument::New(TTableType type, const std::string& fileName) {
    SourceLines_.clear();
    Table_ = TKeyTable{};
    SetTableType(Table_, type);
    FileName_ = fileName;
    Modified_ = false;
    Untitled = true;
    WroteFile = false;
    // On an empty text the write pass appends the whole table as zeros and
    // puts a header block on top.
    ScanTableSource(SourceLines_, Table_, false, Reporter, Clock);
}

TTableDocument::TOpenResult
TTableDocument::Open(const std::string& path,
                     const std::function<std::optional<TTableType>()>& chooseType,
                     std::string& error) {
    return OpenWith(
        path,
        [&](std::vector<std::string>& lines, TKeyTable& table) {
            if (DetectTableType(lines, table))
                return true;
            const std::optional<TTableType> chosen = chooseType ? chooseType() : std::nullopt;
            if (!chosen || !TypeExists(*chosen))
                return false;
            SetTableType(table, *chosen);
            PutTypeIntoHeader(lines, *chosen, Clock);
            return true;
        },
        error);
}

TTableDocument::TOpenResult TTableDocument::OpenAs(const std::string& path, TTableType type,
                                                   std::string& error) {
    return OpenWith(
        path,
        [&](std::vector<std::string>& lines, TKeyTable& table) {
            if (!TypeExists(type))
                return false;
            TKeyTable named;
            if (!DetectTableType(lines, named) || named.TableType != type)
                PutTypeIntoHeader(lines, type, Clock);
            SetTableType(table, type);
            return true;
        },
        error);
}

TTableDocument::TOpenResult TTableDocument::OpenWith(const std::string& path,
                                                     const TTypeResolver& resolveType,
                                                     std::string& error) {
    std::vector<std::string> lines;
    std::optional<TNulCut> cut;
    if (!LoadSourceLines(path, lines, error, &cut))
        return TOpenResult::ReadFailed;
    // A NUL byte ends the text; what stood behind it would be gone after a
    // save, so the user hears of it before anything else.
    if (cut)
        ReportSourceMessage(Reporter, "WARNING", "text after a NUL byte not loaded", cut->Line,
                            cut->LineText, cut->Column);
    // A fresh, zero image: bytes that a short file does not cover must not
    // show the keys of the table open before.
    TKeyTable table;
    if (!resolveType(lines, table))
        return TOpenResult::Cancelled;
    if (ScanTableSource(lines, table, true, Reporter, Clock) < 0)
        return TOpenResult::Rejected;
    Table_ = table;
    SourceLines_ = std::move(lines);
    FileName_ = path;
    Modified_ = false;
    Untitled = false;
    WroteFile = false;
    return TOpenResult::Opened;
}

void TTableDocument::TakeGrid(TKeyGridView& grid) {
    if (GridToImage(Table_, grid))
        Modified_ = true;
}

std::vector<std::string> TTableDocument::WrittenLines() {
    std::vector<std::string> lines = SourceLines_;
    ScanTableSource(lines, Table_, false, Reporter, Clock);
    return lines;
}

bool TTableDocument::Save(TKeyGridView& grid, std::string& error) {
    return SaveAs(FileName_, grid, error);
}

bool TTableDocument::SaveAs(const std::string& path, TKeyGridView& grid, std::string& error) {
    if (!Loaded()) {
        error = "No table is loaded";
        return false;
    }
    TakeGrid(grid);
    // The lines are written into a copy and taken over only when the file is
    // on disk, so a failed save leaves the document as it was.
    std::vector<std::string> lines = WrittenLines();
    if (!SaveSourceLines(path, lines, error))
        return false;
    SourceLines_ = std::move(lines);
    if (path != FileName_) {
        FileName_ = path;
        Untitled = false;
    }
    WroteFile = true;
    Modified_ = false;
    return true;
}

std::vector<std::string> TTableDocument::PreviewLines(TKeyGridView& grid) {
    TakeGrid(grid);
    return WrittenLines();
}

bool TTableDocument::NeedsOverwriteQuestion() const {
    if (!Untitled || WroteFile)
        return false;
    std::error_code ignored;
    return std::filesystem::exists(FileName_, ignored);
}

bool TTableDocument::ConvertTo(TTavrixChip chip) {
    if (!Loaded() || !ConvertTableType(Table_, chip, Reporter))
        return false;
    RewriteHeaderBlock(SourceLines_, Table_.TableType, Clock);
    ScanTableSource(SourceLines_, Table_, false, Reporter, Clock);
    Modified_ = true;
    return true;
}

} // namespace tavrix
