#pragma once

// A line that tells how far a download has come, redrawn in place on a
// terminal; into a file or a pipe it writes nothing, so that logs stay one
// line per chip.

#include <cstddef>
#include <ostream>
#include <string>

namespace tavrix {

class ProgressLine {
public:
    ProgressLine(std::ostream& out, bool terminal) : out(out), terminal(terminal) {}
    // True when standard output is a terminal.
    static bool stdoutIsTerminal();

    bool onTerminal() const { return terminal; }

    // "programming 3 chips: 45 %", drawn over the last line shown; nothing
    // when the text has not changed.
    void show(const std::string& text);
    // Takes the line off, so that the next text starts on a clean line.
    void clear();

private:
    std::ostream& out;
    bool terminal;
    std::string shown;
};

// "programming 3 chips: 45 %" for `sent` of `total` reports.
std::string progressText(std::size_t chips, std::size_t sent, std::size_t total);

} // namespace tavrix
