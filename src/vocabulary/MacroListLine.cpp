/*
 * Builds one numbered line of the macro list, reading the slot only if the macro is in use.
 */
#include "vocabulary/MacroListLine.h"

#include "document/TableKeys.h"
#include "vocabulary/KeyCaption.h"

#include <cstdio>

namespace tavrix {
namespace {

std::string numbered(int number, const std::string& rest) {
    // Even the longest int fits: 11 characters, ":  " and the terminator make 15.
    char head[16];
    std::snprintf(head, sizeof head, "%2d:  ", number);
    return head + rest;
}

} // namespace

std::string macroListLine(const TableImage& image, int number, bool inUse) {
    if (!inUse)
        return numbered(number, "(unused)");
    std::string names;
    for (const std::uint8_t code : macroKeyCodes(image, number))
        names.append(keyCaptionText(code)).append(" ");
    return numbered(number, names.empty() ? "(empty)" : names);
}

} // namespace tavrix
