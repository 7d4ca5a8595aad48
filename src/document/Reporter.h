#pragma once

#include <string>

namespace tavrix {

// Where the core's messages to the user go, one at a time: the editor shows
// each in a modal box, the command-line tool prints each as a line on stderr.
class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void showMessage(const std::string& text) = 0;
};

} // namespace tavrix
