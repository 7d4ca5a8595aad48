#pragma once

// A key's caption: the host layout's legend where the key prints a character
// there (see HostLegends.h), else its US name from the vocabulary. Every view
// and text that names a key asks here.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrix {

// The lines of a two-line caption ("Num-\r\nEnter", "Num\r\nEnter") joined
// with a hyphen: "Num-Enter". A caption of one line comes back unchanged.
std::string oneLineCaption(std::string_view caption);

// "0xA7": how a key code without a caption is written.
std::string keyCodeText(std::uint16_t code);

// The caption key code `code` shows, "\r\n" between two lines ("Num-\r\nEnter");
// empty for a code without one.
std::string keyCaption(std::uint16_t code);

// The caption of key code `code` on one line, keyCodeText for a code without one.
std::string keyCaptionText(std::uint16_t code);

// The US name of key code `code` on one line whatever the host legends, as
// keyCaptionText gives it without them.
std::string usCaptionText(std::uint16_t code);

} // namespace tavrix
