// Saving a source file: its lines joined, bounded, and written safely.

#include "document/CoreText.h"
#include "document/FileWrite.h"
#include "document/PosixFile.h"
#include "document/SourceFile.h"

#include <string>

namespace tavrix {

WriteStatus saveSourceLines(const std::string& path, const std::vector<std::string>& lines,
                            std::string& error, FileIdentity* written, const WriteOptions& options,
                            const LineEnds& ends) {
    const std::string bytes = joinSourceLines(lines, ends);
    // A table saved here must open again here.
    if (bytes.size() > static_cast<std::size_t>(maxSourceSize)) {
        error = posix::fileError(
            "write", path,
            fillArguments(coreText("SourceSave", "the text would be larger than a key table "
                                                 "source may be (%1 MiB)"),
                          {coreNumber(maxSourceSize >> 20)}));
        return WriteStatus::Failed;
    }
    return writeFileBytes(path, bytes, error, written, options);
}

} // namespace tavrix
