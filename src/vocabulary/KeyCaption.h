#pragma once

// A key's caption as one line of text, for lists and the command-line tool.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrix {

// The lines of a two-line caption ("Num-\r\nEnter", "Num\r\nEnter") joined
// with a hyphen: "Num-Enter". A caption of one line comes back unchanged.
std::string oneLineCaption(std::string_view caption);

// "0xA7": how a key code without a caption is written.
std::string keyCodeText(std::uint16_t code);

// The caption of key code `code` on one line, keyCodeText for a code without one.
std::string keyCaptionText(std::uint16_t code);

} // namespace tavrix
