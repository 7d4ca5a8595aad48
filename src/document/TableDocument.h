#pragma once

// The one open table: its file name, source lines, image and modified state,
// and the file commands that move it between the file, the lines and the
// image. The editor and the command-line tool both drive it, so a table
// opened and saved by either comes out byte for byte the same. The grid of
// key positions stays with the caller and is passed in where it is read.

#include "Clock.h"
#include "KeyGrid.h"
#include "Reporter.h"
#include "TableTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {

class TTableDocument {
public:
    TTableDocument(TReporter& reporter, const TClock& clock);

    const std::string& FileName() const { return FileName_; }
    const TKeyTable& Table() const { return Table_; }
    TKeyTable& Table() { return Table_; }
    const std::vector<std::string>& SourceLines() const { return SourceLines_; }
    bool Modified() const { return Modified_; }
    void SetModified(bool modified) { Modified_ = modified; }
    bool Loaded() const { return !FileName_.empty(); }

    // An empty table of `type` under `fileName` (nothing is written to disk):
    // the lines are what a write pass makes of an empty text.
    void New(TTableType type, const std::string& fileName);

    enum class TOpenResult { Opened, Cancelled, Rejected, ReadFailed };
    // Loads and reads `path`. When its header names no type, `chooseType`
    // is asked (nullopt cancels). The file is read into copies, so a
    // cancelled, rejected or unreadable file leaves the open table whole.
    // ReadFailed leaves the system's error text in `error`.
    TOpenResult Open(const std::string& path,
                     const std::function<std::optional<TTableType>()>& chooseType,
                     std::string& error);

    // Loads and reads `path` as a table of `type`, whatever its header names;
    // a header that names another type, or none, is made to name `type`.
    // Cancelled when `type` does not exist.
    TOpenResult OpenAs(const std::string& path, TTableType type, std::string& error);

    // The grid into the image; sets Modified when the table's bytes changed.
    void TakeGrid(TKeyGridView& grid);

    // TakeGrid, the write pass, and the file replaced atomically. On failure
    // `error` holds the system's text, Modified is kept, the file on disk and
    // (for SaveAs) FileName stay as they were.
    bool Save(TKeyGridView& grid, std::string& error);
    bool SaveAs(const std::string& path, TKeyGridView& grid, std::string& error);

    // The lines a Save at this moment would write; SourceLines stay as they are.
    std::vector<std::string> PreviewLines(TKeyGridView& grid);

    // A table made by New whose untitled path already holds a file that this
    // document has not written itself: Save must ask before replacing it.
    bool NeedsOverwriteQuestion() const;

    // Converts the image to `chip`, rewrites the header and the data lines and
    // marks the table modified. A refusal is reported and changes nothing;
    // the current chip changes nothing and answers false without a message.
    bool ConvertTo(TTavrixChip chip);

private:
    // Sets the type of the fresh table (and may add a header to the lines);
    // false cancels the open.
    using TTypeResolver = std::function<bool(std::vector<std::string>&, TKeyTable&)>;
    TOpenResult OpenWith(const std::string& path, const TTypeResolver& resolveType,
                         std::string& error);
    // A copy of the lines after a write pass of the image.
    std::vector<std::string> WrittenLines();

    TReporter& Reporter;
    const TClock& Clock;
    std::string FileName_;
    TKeyTable Table_;
    std::vector<std::string> SourceLines_;
    bool Modified_ = false;
    bool Untitled = false;  // FileName_ was made by New
    bool WroteFile = false; // this document has written FileName_
};

} // namespace tavrix
