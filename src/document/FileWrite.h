#pragma once

// Writing a file of the user's so that a crash, a full disk or a second save
// at the same moment never leaves it torn: the one writer behind saving a
// table and exporting a key map.

#include "document/SourceFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// Why `path` cannot take an output: empty when it names a regular file (a
// symbolic link followed to what it names) or nothing yet, else the reason,
// "not a regular file". A device or a FIFO named as an output would be
// replaced by a regular file, or block the writer; a file of /proc or /sys
// looks regular, but fails half way through a write.
std::string outputRefusal(const std::string& path);

struct WriteOptions {
    // Where the file can only be written in place, do so even when no backup
    // copy of its old text can be made anywhere.
    bool withoutBackup = false;
};

enum class WriteStatus {
    Written,
    Failed,
    // The file can only be written in place and no backup of its old text
    // could be made; nothing was written. WriteOptions::withoutBackup goes on.
    NoBackup,
};

// Writes `bytes` as the file at `path`. A symbolic link is followed, so the
// file it points to is the one written and the link stays; a file without
// write permission and anything that is not a regular file are refused.
// The file is locked for the length of the write, so two saves of it never
// interleave.
//
// Normally the file is replaced atomically: the text goes to a temporary
// file in the same folder, created private (0600) and given the old file's
// permissions, owner, group and extended attributes (ACLs among them) only
// once it is complete; it is synced, renamed over the old file, and the
// folder is synced. Where that would lose something (a second hard link, an
// owner or an attribute the new file cannot get, a folder that takes no new
// files) the text is written into the existing file instead, and only after
// a complete, synced backup copy of the old text exists (in the same folder,
// else the user's cache folder); a failed write puts the old text back.
//
// A write that is complete but whose folder could not be synced afterwards
// is Written, with `error` saying that the file was saved and what failed.
//
// On failure the old file keeps its text, no temporary is left, and `error`
// reads, e.g., `Cannot write "/path/x.asm": No space left on device`; a
// backup stays only when the old text could not be put back, and `error`
// then names it. `written`, when given, receives the identity of the file as
// written.
WriteStatus writeFileBytes(const std::string& path, std::string_view bytes, std::string& error,
                           FileIdentity* written = nullptr, const WriteOptions& options = {});

// Writes `lines`, each followed by its end from `ends` (CR LF by default), as
// the file at `path`, as writeFileBytes does. Text larger than a source may be is refused, so that
// a table saved here always opens here again.
WriteStatus saveSourceLines(const std::string& path, const std::vector<std::string>& lines,
                            std::string& error, FileIdentity* written = nullptr,
                            const WriteOptions& options = {}, const LineEnds& ends = {});

} // namespace tavrix
