/*
 * Keeps one terminal line up to date: show() rewrites it and clear() erases it, both going by the
 * text remembered in `shown`.
 */
#include "tool/log/ProgressLine.h"

#include "document/CoreText.h"

#include <unistd.h>

namespace tavrix {
namespace {

// Back to the start of the line, then erase to its end.
constexpr const char* eraseLine = "\r\033[K";

} // namespace

bool ProgressLine::stdoutIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

void ProgressLine::show(const std::string& text) {
    if (!terminal || text == shown)
        return;
    // The text ends without a line break, so only the flush brings it to the screen at once.
    out << eraseLine << text << std::flush;
    shown = text;
}

void ProgressLine::clear() {
    if (!terminal || shown.empty())
        return;
    out << eraseLine << std::flush;
    shown.clear();
}

std::string progressText(std::size_t chips, std::size_t sent, std::size_t total) {
    // Rounds down, so 299 of 300 gives 29900 / 300 = 99. A total of 0 counts as finished, which
    // also avoids dividing by zero.
    const std::size_t percent = total == 0 ? 100 : sent * 100 / total;
    const std::string pattern = chips == 1 ? coreText("ProgressLine", "programming 1 chip: %1 %")
                                           : coreText("ProgressLine", "programming %Ln chips: %1 %",
                                                      nullptr, int(chips));
    return fillArguments(pattern, {coreNumber(static_cast<long long>(percent))});
}

} // namespace tavrix
