#pragma once

#include "document/Reporter.h"

#include <string>
#include <string_view>

namespace tavrix {

// `text` as a terminal may show it: each control character (ESC, BEL, a
// line break...) as "\xHH", so that a file name cannot move the cursor,
// recolour the screen or fake a line of its own, and the user can still
// tell which file it is. Bytes from 0x80 on stay: they are the name's own
// text in its own encoding.
std::string terminalSafe(std::string_view text);

// A message as one line for a terminal: a line break (a file name may hold
// one) becomes a blank, and blanks at either end go.
std::string messageLine(std::string_view text);

// A reader's message as compilers write theirs, so that editors and build
// tools jump to it: "FILE:LINE:COLUMN: error: TEXT", then the line with its
// number and a mark under the column; "FILE: warning: TEXT" for a message
// about the whole file. Without a file name the message starts at LINE.
std::string gnuSourceMessage(const std::string& file, const SourceMessage& message);

// Each message on stderr: a reader's in the compilers' form, naming `file`,
// any other as one line.
class StderrReporter final : public Reporter {
public:
    explicit StderrReporter(std::string file = {}) : file(std::move(file)) {}
    void showMessage(const std::string& text) override;
    void showSourceMessage(const SourceMessage& message) override;

private:
    std::string file;
};

} // namespace tavrix
