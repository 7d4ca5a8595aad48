#pragma once

// The one open table: its file name, source lines and image, and the file
// commands that move it between the file, the lines and the
// image, and every edit of its keys. The editor and the command-line tool
// both drive it, so a table opened and saved by either comes out byte for
// byte the same; their views only show what it holds and hand it edits.

#include "document/Clock.h"
#include "document/FileWrite.h"
#include "document/KeyTable.h"
#include "document/Reporter.h"
#include "document/SourceFile.h"
#include "document/TableKeys.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {

class TableEdit;
struct TableState;

class TableDocument {
public:
    TableDocument(Reporter& reporter, const Clock& clock);
    ~TableDocument();

    const std::string& fileName() const { return m_fileName; }
    const Clock& clock() const { return m_clock; }
    const KeyTable& table() const { return m_table; }
    KeyTable& table() { return m_table; }
    const std::vector<std::string>& sourceLines() const { return m_sourceLines; }
    // Puts back lines an earlier command rewrote, with their line ends (undo
    // and redo).
    void setSourceLines(std::vector<std::string> lines, LineEnds ends) {
        m_sourceLines = std::move(lines);
        m_lineEnds = std::move(ends);
    }
    bool loaded() const { return !m_fileName.empty(); }

    // An empty table of `type` under `fileName` (nothing is written to disk):
    // the lines are what a write pass makes of an empty text.
    void newTable(TableType type, const std::string& fileName);

    enum class OpenResult { Opened, Cancelled, Rejected, ReadFailed, NotTableSource };
    // Loads and reads `path`. When its header names no type, `chooseType`
    // is asked (nullopt cancels). The file is read into copies, so a
    // cancelled, rejected or unreadable file leaves the open table whole.
    // ReadFailed leaves the system's error text in `error`; NotTableSource,
    // for a file that is no table at all (an image, a letter), "not a key
    // table source (why)", to follow its name. Neither asks for a type.
    OpenResult open(const std::string& path,
                    const std::function<std::optional<TableType>()>& chooseType,
                    std::string& error);

    // Loads and reads `path` as a table of `type`, whatever its header names;
    // a header that names another type, or none, is made to name `type`.
    // Cancelled when `type` does not exist.
    OpenResult openAs(const std::string& path, TableType type, std::string& error);

    // Takes `text`, read as a table of `type`, as unsaved changes to the
    // table in `path`: the changes a program that ended without saving kept
    // aside. `identity` is the file as that program had opened or saved it,
    // so that a save still asks before it overwrites what another program
    // wrote since; nullopt for a table it never saved. Rejected leaves the
    // open table whole.
    OpenResult recover(const std::string& path, bool untitled, TableType type,
                       const std::string& text, const std::optional<FileIdentity>& identity);
    // The file as opened or saved last; nullopt for a table never saved.
    const std::optional<FileIdentity>& fileIdentity() const { return m_diskIdentity; }

    // The keys at a position, straight from the image.
    PositionKeys keysAt(KeyPosition at) const { return tavrix::keysAt(m_table, at); }

    // The key edits (see document/TableKeys.h for their rules). Each tells
    // the observers the positions whose keys changed.
    keyEdit::Entry enterKeys(KeyPosition at, const std::vector<std::uint16_t>& keys,
                             std::optional<bool> stable = std::nullopt);
    void callMacro(KeyPosition at, int n);

    // What a key typed or a mouse button pressed at a position came to.
    enum class Typed {
        Ignored,     // the position takes no such key, and nothing changed
        Stored,      // the key is the position's last one now
        OutOfMacros, // several keys wanted a macro and none was free: emptied
        OpensMacro,  // a click that asks for the position's macro dialog
    };
    // A key typed on the PC keyboard at `at`: added behind the position's
    // keys, or, once they fill the position, a new sequence of it alone. A
    // modifier's release lands only in a typing macro. In a Pentra or Quesk
    // table a second key makes the position a macro (see enterKeys).
    Typed typeKey(KeyPosition at, std::uint16_t usage);
    // A mouse button (one of the mouse codes) pressed on the key at `at` that
    // records: a Combo table records it as a key where a position holds one
    // key only (always on Bevra); a table with sequences asks for the
    // position's macro dialog; a plain Bevra table ignores it.
    Typed clickKey(KeyPosition at, std::uint16_t mouseCode);
    bool fnWouldOverwrite(KeyPosition at) const { return keyEdit::fnWouldOverwrite(m_table, at); }
    void assignFn(KeyPosition at, std::uint16_t code);
    void clearPosition(KeyPosition at);
    void clearLevel(int level);
    void clearAll();

    // One step of the history: every change between beginEdit and the
    // matching endEdit, as one TableEdit. Scopes nest; the outermost counts.
    void beginEdit();
    TableEdit endEdit();
    // Takes a step back, or does it again.
    void undo(const TableEdit& edit);
    void redo(const TableEdit& edit);

    // Told after every change of keys, with the positions whose keys changed;
    // `all` when the whole table may have (a table opened, made, converted).
    using KeysChanged = std::function<void(const std::vector<KeyPosition>& positions, bool all)>;
    // Answers a number for forgetObserver.
    int observe(KeysChanged observer);
    void forgetObserver(int id);

    // The image as the keys of its positions say it (see normalizeImage).
    // A save does it first.
    void normalizeKeys();

    // The write pass and the file written as writeFileBytes does. On failure
    // `error` holds the reason; the file on disk and (for saveAs) fileName
    // stay as they were.
    WriteStatus save(std::string& error, const WriteOptions& options = {});
    WriteStatus saveAs(const std::string& path, std::string& error,
                       const WriteOptions& options = {});
    // The lines a Save at this moment would write; sourceLines stay as they
    // are. `ends` receives their line ends.
    std::vector<std::string> previewLines();
    std::vector<std::string> previewLines(LineEnds& ends);
    // Those lines as the bytes a Save would write, each with its line end.
    std::string previewText();
    // The line ends of the source lines, each line's own, as the file had
    // them; a save writes each line with its own.
    const LineEnds& lineEnds() const { return m_lineEnds; }

    // A table made by New that has not been saved under a name of the
    // user's yet: its first save asks for one.
    bool untitled() const { return m_untitled; }

    // Whether the file changed on disk since it was opened or saved here: by
    // another program, or moved away. A table never saved answers None.
    DiskChange diskChange() const;

    // The keyboard layout the header's "; Layout: " line names, as written
    // there; empty when none. Naming another one rewrites that line alone;
    // an empty path takes the line out. A path
    // with a line break, which would split the line, changes nothing.
    std::string layoutPath() const;
    void setLayoutPath(const std::string& path);
    // The options chosen in the layout's alternatives, kept on its line:
    // entry g is group g's option.
    std::vector<int> layoutOptions() const;
    void setLayoutOptions(const std::vector<int>& chosen);

    // Converts the image to `chip` and rewrites the header and the data lines. A refusal is reported and changes nothing;
    // the current chip changes nothing and answers false without a message.
    bool convertTo(Chip chip);
    // As convertTo(chip), to a whole type (convertTableType in
    // TypeConversion.h tells what it keeps).
    bool convertTo(TableType type);

private:
    // The header and the data lines follow a converted table.
    void convertedTableChanged();
    // Sets the type of the fresh table, and whether the lines' header must be
    // made to name it; false cancels the open.
    using TypeResolver =
        std::function<bool(const std::vector<std::string>&, KeyTable&, bool& nameType)>;
    OpenResult openWith(const std::string& path, const TypeResolver& resolveType,
                        std::string& error);
    // Takes a table read from `path` as the open one, unmodified.
    void adopt(const KeyTable& table, std::vector<std::string> lines, LineEnds ends,
               const std::string& path, const std::optional<FileIdentity>& identity);
    // A copy of the lines after a write pass of `table`; `ends` receives
    // their line ends.
    std::vector<std::string> writtenLines(KeyTable table, LineEnds& ends);

    // Runs `edit` on the image, then tells what changed.
    template <typename Edit> void changeKeys(Edit edit);
    void tellChanged(const KeyTable& before);
    void tellAllChanged();

    Reporter& m_reporter;
    const Clock& m_clock;
    std::vector<std::pair<int, KeysChanged>> m_observers;
    int m_nextObserver = 0;
    int m_editDepth = 0;
    std::unique_ptr<TableState> m_editBefore; // the table as the outermost scope began
    std::string m_fileName;
    KeyTable m_table;
    std::vector<std::string> m_sourceLines;
    LineEnds m_lineEnds;
    bool m_untitled = false;                    // m_fileName was made by New
    std::optional<FileIdentity> m_diskIdentity; // the file as opened or saved last
};

} // namespace tavrix
