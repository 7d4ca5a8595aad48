#include "MacroListLine.h"

#include "TavrixTable.h"

#include <cstdio>

namespace tavrix {
namespace {

std::string Numbered(int number, const char* rest) {
    char head[16];
    std::snprintf(head, sizeof head, "%2d:  ", number);
    return std::string(head) + rest;
}

} // namespace

std::string MacroListLine(const TImage& image, int number, bool inUse) {
    if (!inUse)
        return Numbered(number, "(unused)");
    std::string names;
    const int slot = MacroSlotOffset(number);
    for (int i = 1; i < MacroSlotSize; ++i) {
        const std::uint8_t code = image[slot + i];
        TKeyEntry entry;
        if (FindKeyByUsage(code, entry)) {
            names += entry.Caption;
            names += ' ';
        } else if (code != 0) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%.2X ", code);
            names += hex;
        }
    }
    return Numbered(number, names.empty() ? "(empty)" : names.c_str());
}

} // namespace tavrix
