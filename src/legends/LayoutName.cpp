/*
 * Splits a layout name at its first parenthesis and accepts it only if each part passes the same
 * word check; the reverse function joins the parts again without checking them.
 */
#include "legends/LayoutName.h"

#include <algorithm>

namespace tavrix {
namespace {

// Longer than any layout or variant that XKB's data holds.
constexpr std::size_t maxWordLength = 64;

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '+' || c == '-';
}

} // namespace

bool isLayoutWord(std::string_view word) {
    return !word.empty() && word.size() <= maxWordLength &&
           std::all_of(word.begin(), word.end(), isWordCharacter);
}

std::optional<LayoutName> parseLayoutName(std::string_view text) {
    LayoutName name;
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        name.layout = text;
    } else {
        if (text.back() != ')')
            return std::nullopt;
        name.layout = text.substr(0, open);
        // The closing parenthesis is known to follow `open`, so the length cannot wrap:
        // "de(nodeadkeys)" gives 14 - 2 - 2 = 10 characters. "de()" leaves an empty variant, which
        // the word check refuses, as it does any further parenthesis.
        name.variant = text.substr(open + 1, text.size() - open - 2);
        if (!isLayoutWord(name.variant))
            return std::nullopt;
    }
    if (!isLayoutWord(name.layout))
        return std::nullopt;
    return name;
}

std::string layoutNameText(const LayoutName& name) {
    return name.variant.empty() ? name.layout : name.layout + "(" + name.variant + ")";
}

} // namespace tavrix
