/*
 * Builds the text line a macro list shows: the macro's number, then its keys' captions read from
 * the table image, or a bracketed word instead.
 */
#include "keys/MacroListLine.h"

#include "keys/KeyVocabulary.h"

#include <cstdio>

namespace tavrix {
namespace {

std::string numbered(int number, const char* rest) {
    char head[16];
    std::snprintf(head, sizeof head, "%2d:  ", number);
    return std::string(head) + rest;
}

} // namespace

std::string macroListLine(const TableImage& image, int number, bool inUse) {
    if (!inUse)
        return numbered(number, "(unused)");
    std::string names;
    const int slot = macroSlotOffset(number);
    // Starts at 1: the slot's first byte is not listed as a key. A zero does not end the loop, so
    // keys after a gap still appear.
    for (int i = 1; i < macroSlotSize; ++i) {
        const std::uint8_t code = image[slot + i];
        KeyEntry entry;
        if (findKeyByUsage(code, entry)) {
            names += entry.caption;
            names += ' ';
        } else if (code != 0) {
            // A code the vocabulary lacks stays visible as its number: 10 gives "0x0A ".
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%.2X ", code);
            names += hex;
        }
    }
    return numbered(number, names.empty() ? "(empty)" : names.c_str());
}

} // namespace tavrix
