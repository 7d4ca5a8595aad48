#include "vocabulary/KeyCaption.h"

#include "vocabulary/HostLegends.h"
#include "vocabulary/KeyVocabulary.h"

#include <cstdio>

namespace tavrix {

std::string oneLineCaption(std::string_view caption) {
    // A list line is one line high: a line break there would cut off the
    // caption's second line and every key after it.
    std::string line;
    for (std::size_t at; (at = caption.find("\r\n")) != std::string_view::npos;) {
        line.append(caption.substr(0, at));
        if (!line.empty() && line.back() != '-')
            line += '-';
        caption.remove_prefix(at + 2);
    }
    return line.append(caption);
}

std::string keyCodeText(std::uint16_t code) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%.2X", code);
    return hex;
}

std::string keyCaption(std::uint16_t code) {
    if (const HostLegend* legend = hostLegend(code))
        return legend->base;
    KeyEntry entry;
    findKeyByUsage(code, entry);
    return entry.caption;
}

std::string keyCaptionText(std::uint16_t code) {
    const std::string caption = keyCaption(code);
    return caption.empty() ? keyCodeText(code) : oneLineCaption(caption);
}

std::string usCaptionText(std::uint16_t code) {
    KeyEntry entry;
    if (findKeyByUsage(code, entry))
        return oneLineCaption(entry.caption);
    return keyCodeText(code);
}

} // namespace tavrix
