#pragma once

// The production log of tavrix-table download: one CSV row per chip, so that
// a bench can tell later which board took which table. Rows are appended and
// written through to the disk one at a time, so that a crash or a power cut
// loses no finished row.

#include "document/KeyTable.h"

#include <memory>
#include <string>
#include <string_view>

namespace tavrix {

struct ChipLogRow {
    std::string time; // ISO 8601, see logTimeNow()
    std::string node;
    std::string serialNumber;
    std::string tableFile;
    std::string imageHash;
    bool ok = false;
    std::string reason;
};

inline constexpr std::string_view chipLogHeading =
    "time,node,serial,table_file,image_sha256,result,reason";

class ChipLog {
public:
    // Opens `path` to append to it; a new or empty file gets the heading row
    // first. Answers nullptr with the reason in `error` when it cannot.
    static std::unique_ptr<ChipLog> open(const std::string& path, std::string& error);
    ~ChipLog();
    ChipLog(const ChipLog&) = delete;
    ChipLog& operator=(const ChipLog&) = delete;

    // Appends `row` and waits until it is on the disk. A row that cannot be
    // written whole is taken out again, so that the file holds whole rows
    // only; answers false with the reason in `error` then.
    bool append(const ChipLogRow& row, std::string& error);

    const std::string& path() const { return m_path; }

private:
    ChipLog(int fd, std::string path) : fd(fd), m_path(std::move(path)) {}
    bool writeLine(const std::string& line, std::string& error);

    int fd;
    std::string m_path;
};

// A CSV field: quoted, inner quotes doubled, when it holds a comma, a quote or
// a line break.
std::string csvField(std::string_view text);
// The local time with its offset from UTC, e.g. 2026-12-16T10:31:07+01:00.
std::string logTimeNow();
// The SHA-256 of the first `length` bytes of the image, in lower-case hex:
// the same for every chip that took the same table.
std::string imageHash(const TableImage& image, int length);

} // namespace tavrix
