#pragma once

// A keyboard layout as XKB names it: "de", or a variant of it written
// "de(nodeadkeys)". The name comes from the command line and the settings
// file, and goes nowhere but into xkbcommon's rule names; a name is checked
// before that, so that no text can steer xkbcommon's include paths.

#include <optional>
#include <string>
#include <string_view>

namespace tavrix {

struct LayoutName {
    std::string layout;  // "de"
    std::string variant; // "nodeadkeys"; empty for the layout's own

    bool operator==(const LayoutName&) const = default;
};

// Letters, digits, '_', '+' and '-' only, 1 to 64 of them.
bool isLayoutWord(std::string_view word);

// "de" or "de(nodeadkeys)"; none for anything else.
std::optional<LayoutName> parseLayoutName(std::string_view text);

// "de", "de(nodeadkeys)": what parseLayoutName reads back.
std::string layoutNameText(const LayoutName& name);

} // namespace tavrix
