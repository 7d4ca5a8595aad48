#include "document/TableDocument.h"

#include "document/CoreText.h"
#include "document/SourceScanner.h"

#include "document/HeaderBlock.h"
#include "document/SourceFile.h"
#include "document/SourceRecognition.h"
#include "document/TableEdit.h"
#include "document/TableSource.h"
#include "document/TypeConversion.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tavrix {
namespace {

// Whether any line names a chip or a matrix, even one that makes no table.
bool namesTableType(const std::vector<std::string>& lines) {
    for (std::string_view name : chipNames)
        if (findLineStartingWith(lines, std::string("; ").append(name)) >= 0)
            return true;
    for (std::string_view name : matrixNames)
        if (findLineStartingWith(lines, std::string("; ").append(name)) >= 0)
            return true;
    return false;
}

// Makes the header of `lines` name `type`, so that the file is read as that
// type the next time. A text that names no type gets a new block on top; one
// whose chip or matrix lines say something else has them rewritten, so no
// stale line can win the next detection.
void putTypeIntoHeader(std::vector<std::string>& lines, TableType type, const Clock& clock,
                       LineEnds& ends) {
    if (namesTableType(lines))
        rewriteHeaderBlock(lines, type, clock, &ends);
    else
        writeHeaderBlock(lines, type, clock, &ends);
}

} // namespace

TableDocument::TableDocument(Reporter& reporter, const Clock& clock)
    : m_reporter(reporter), m_clock(clock) {}

TableDocument::~TableDocument() = default;

void TableDocument::newTable(TableType type, const std::string& fileName) {
    m_sourceLines.clear();
    m_lineEnds = {};
    m_table = KeyTable{};
    setTableType(m_table, type);
    m_fileName = fileName;
    m_untitled = true;
    m_diskIdentity.reset();
    // On an empty text the write pass appends the whole table as zeros and
    // puts a header block on top.
    scanTableSource(m_sourceLines, m_table, false, m_reporter, m_clock, &m_lineEnds);
    tellAllChanged();
}

TableDocument::OpenResult
TableDocument::open(const std::string& path,
                    const std::function<std::optional<TableType>()>& chooseType,
                    std::string& error) {
    return openWith(
        path,
        [&](const std::vector<std::string>& lines, KeyTable& table, bool& nameType) {
            if (detectTableType(lines, table))
                return true;
            const std::optional<TableType> chosen = chooseType ? chooseType() : std::nullopt;
            if (!chosen || !typeExists(*chosen))
                return false;
            setTableType(table, *chosen);
            nameType = true;
            return true;
        },
        error);
}

TableDocument::OpenResult TableDocument::openAs(const std::string& path, TableType type,
                                                std::string& error) {
    return openWith(
        path,
        [&](const std::vector<std::string>& lines, KeyTable& table, bool& nameType) {
            if (!typeExists(type))
                return false;
            KeyTable named;
            nameType = !detectTableType(lines, named) || named.tableType != type;
            setTableType(table, type);
            return true;
        },
        error);
}

TableDocument::OpenResult TableDocument::recover(const std::string& path, bool untitled,
                                                 TableType type, const std::string& text,
                                                 const std::optional<FileIdentity>& identity) {
    if (!typeExists(type))
        return OpenResult::Cancelled;
    LineEnds ends;
    std::vector<std::string> lines = splitSourceText(text, &ends);
    KeyTable table;
    setTableType(table, type);
    if (scanTableSource(lines, table, true, m_reporter, m_clock) < 0)
        return OpenResult::Rejected;
    adopt(table, std::move(lines), std::move(ends), path, identity);
    m_untitled = untitled;
    return OpenResult::Opened;
}

void TableDocument::adopt(const KeyTable& table, std::vector<std::string> lines, LineEnds ends,
                          const std::string& path, const std::optional<FileIdentity>& identity) {
    m_table = table;
    // The image stays as read (a download sends it so); only the macro flags
    // follow the keys that call them.
    recountCalledMacros(m_table);
    m_sourceLines = std::move(lines);
    m_lineEnds = std::move(ends);
    m_fileName = path;
    m_untitled = false;
    m_diskIdentity = identity;
    tellAllChanged();
}

TableDocument::OpenResult TableDocument::openWith(const std::string& path,
                                                  const TypeResolver& resolveType,
                                                  std::string& error) {
    std::vector<std::string> lines;
    std::optional<NulByte> nul;
    FileIdentity identity;
    LineEnds ends;
    if (!loadSourceLines(path, lines, error, &nul, &identity, &ends))
        return OpenResult::ReadFailed;
    if (const std::string reason = notTableSourceReason(lines); !reason.empty()) {
        error = notTableSourceText(reason);
        return OpenResult::NotTableSource;
    }
    // A NUL byte is kept and written back, but text around it may read
    // otherwise than it looks in an editor that hides it.
    if (nul)
        reportSourceMessage(m_reporter, "WARNING",
                            coreText("TableDocument", "NUL byte in the text, kept as it is"),
                            nul->line, nul->lineText, nul->column);
    // A fresh, zero image: bytes that a short file does not cover must not
    // show the keys of the table open before.
    KeyTable table;
    bool nameType = false;
    if (!resolveType(lines, table, nameType))
        return OpenResult::Cancelled;
    // The user's own lines are read, so that every message counts them; the
    // header that names the type goes on top afterwards.
    if (scanTableSource(lines, table, true, m_reporter, m_clock) < 0)
        return OpenResult::Rejected;
    if (nameType)
        putTypeIntoHeader(lines, table.tableType, m_clock, ends);
    adopt(table, std::move(lines), std::move(ends), path, identity);
    return OpenResult::Opened;
}

void TableDocument::normalizeKeys() {
    changeKeys([](KeyTable& table) { normalizeImage(table); });
}

std::vector<std::string> TableDocument::writtenLines(KeyTable table, LineEnds& ends) {
    std::vector<std::string> lines = m_sourceLines;
    ends = m_lineEnds;
    scanTableSource(lines, table, false, m_reporter, m_clock, &ends);
    return lines;
}

WriteStatus TableDocument::save(std::string& error, const WriteOptions& options) {
    return saveAs(m_fileName, error, options);
}

WriteStatus TableDocument::saveAs(const std::string& path, std::string& error,
                                  const WriteOptions& options) {
    if (!loaded()) {
        error = coreText("TableDocument", "No table is loaded");
        return WriteStatus::Failed;
    }
    // A save writes the keys as the positions hold them.
    normalizeKeys();
    // The lines are written into a copy and taken over only when the file is
    // on disk, so a failed save leaves the document as it was.
    LineEnds ends;
    std::vector<std::string> lines = writtenLines(m_table, ends);
    FileIdentity written;
    if (const WriteStatus status = saveSourceLines(path, lines, error, &written, options, ends);
        status != WriteStatus::Written)
        return status;
    m_diskIdentity = written;
    m_sourceLines = std::move(lines);
    m_lineEnds = std::move(ends);
    m_fileName = path;
    m_untitled = false;
    return WriteStatus::Written;
}

DiskChange TableDocument::diskChange() const {
    return m_diskIdentity ? diskChangeSince(m_fileName, *m_diskIdentity) : DiskChange::None;
}

std::vector<std::string> TableDocument::previewLines() {
    LineEnds ends;
    return previewLines(ends);
}

std::vector<std::string> TableDocument::previewLines(LineEnds& ends) {
    KeyTable table = m_table;
    normalizeImage(table);
    return writtenLines(table, ends);
}

std::string TableDocument::previewText() {
    LineEnds ends;
    const std::vector<std::string> lines = previewLines(ends);
    return joinSourceLines(lines, ends);
}

std::string TableDocument::layoutPath() const {
    return layoutOfTable(m_sourceLines);
}

void TableDocument::setLayoutPath(const std::string& path) {
    if (path == layoutPath() || path.find_first_of("\r\n") != std::string::npos)
        return;
    setLayoutOfTable(m_sourceLines, path, &m_lineEnds);
}

std::vector<int> TableDocument::layoutOptions() const {
    return layoutOptionsOfTable(m_sourceLines);
}

void TableDocument::setLayoutOptions(const std::vector<int>& chosen) {
    std::vector<std::string> lines = m_sourceLines;
    setLayoutOptionsOfTable(lines, chosen);
    if (lines != m_sourceLines)
        m_sourceLines = std::move(lines);
}

bool TableDocument::convertTo(Chip chip) {
    if (!loaded() || !convertTableType(m_table, chip, m_reporter))
        return false;
    convertedTableChanged();
    return true;
}

bool TableDocument::convertTo(TableType type) {
    if (!loaded() || !convertTableType(m_table, type, m_reporter))
        return false;
    convertedTableChanged();
    return true;
}

void TableDocument::convertedTableChanged() {
    rewriteHeaderBlock(m_sourceLines, m_table.tableType, m_clock, &m_lineEnds);
    // The lines are written once, from the user's own text, with the keys as
    // a save writes them; the image stays as converted until then.
    LineEnds ends;
    m_sourceLines = previewLines(ends);
    m_lineEnds = std::move(ends);
    recountMacrosInUse(m_table);
    tellAllChanged();
}

template <typename Edit> void TableDocument::changeKeys(Edit edit) {
    if (!loaded())
        return;
    const KeyTable before = m_table;
    edit(m_table);
    tellChanged(before);
}

keyEdit::Entry TableDocument::enterKeys(KeyPosition at, const std::vector<std::uint16_t>& keys,
                                        std::optional<bool> stable) {
    keyEdit::Entry entry = keyEdit::Entry::Stored;
    changeKeys([&](KeyTable& table) { entry = keyEdit::enterKeys(table, at, keys, stable); });
    return entry;
}

TableDocument::Typed TableDocument::typeKey(KeyPosition at, std::uint16_t usage) {
    const TableType type = m_table.tableType;
    if (!loaded() || !keyOffset(type, at.level, at.row, at.column))
        return Typed::Ignored;
    const PositionKeys now = keysAt(at);
    if (keyEdit::isReleaseCode(usage) && (now.macro == 0 || now.stable))
        return Typed::Ignored;
    const std::vector<std::uint16_t> keys = withKeyAdded(now.keys, usage, keyLimit(type, at));
    return enterKeys(at, keys) == keyEdit::Entry::OutOfMacros ? Typed::OutOfMacros
                                                               : Typed::Stored;
}

TableDocument::Typed TableDocument::clickKey(KeyPosition at, std::uint16_t mouseCode) {
    const TableType type = m_table.tableType;
    if (!loaded() || !keyOffset(type, at.level, at.row, at.column))
        return Typed::Ignored;
    if (type.combo && (type.chip == Chip::Bevra || keysAt(at).keys.empty()))
        return typeKey(at, mouseCode);
    return type.chip == Chip::Bevra ? Typed::Ignored : Typed::OpensMacro;
}

void TableDocument::callMacro(KeyPosition at, int n) {
    changeKeys([&](KeyTable& table) { keyEdit::callMacro(table, at, n); });
}

void TableDocument::assignFn(KeyPosition at, std::uint16_t code) {
    changeKeys([&](KeyTable& table) { keyEdit::assignFn(table, at, code); });
}

void TableDocument::clearPosition(KeyPosition at) {
    changeKeys([&](KeyTable& table) { keyEdit::clearPosition(table, at); });
}

void TableDocument::clearLevel(int level) {
    changeKeys([&](KeyTable& table) { keyEdit::clearLevel(table, level); });
}

void TableDocument::clearAll() {
    changeKeys([&](KeyTable& table) { keyEdit::clearAll(table); });
}

void TableDocument::beginEdit() {
    if (m_editDepth++ == 0)
        m_editBefore = std::make_unique<TableState>(TableState::of(*this));
}

TableEdit TableDocument::endEdit() {
    if (m_editDepth == 0 || --m_editDepth > 0)
        return {};
    TableEdit edit = TableEdit::between(*m_editBefore, *this);
    m_editBefore.reset();
    return edit;
}

void TableDocument::undo(const TableEdit& edit) {
    const KeyTable before = m_table;
    edit.undo(*this);
    tellChanged(before);
}

void TableDocument::redo(const TableEdit& edit) {
    const KeyTable before = m_table;
    edit.redo(*this);
    tellChanged(before);
}

int TableDocument::observe(KeysChanged observer) {
    m_observers.emplace_back(m_nextObserver, std::move(observer));
    return m_nextObserver++;
}

void TableDocument::forgetObserver(int id) {
    std::erase_if(m_observers, [id](const auto& entry) { return entry.first == id; });
}

void TableDocument::tellChanged(const KeyTable& before) {
    if (before.tableType != m_table.tableType) {
        tellAllChanged();
        return;
    }
    const std::vector<KeyPosition> positions = changedPositions(before, m_table);
    if (positions.empty())
        return;
    // A copy: an observer may stop observing while it is told.
    const auto told = m_observers;
    for (const auto& [id, observer] : told)
        observer(positions, false);
}

void TableDocument::tellAllChanged() {
    const auto told = m_observers;
    for (const auto& [id, observer] : told)
        observer({}, true);
}

} // namespace tavrix
