/*
 * Builds JSON text by appending to one string, with commas and escapes put in on the way. Keys and
 * values first pass through beforeValue, which asks the flag of the innermost open container
 * whether a comma is due; a begin pushes such a flag and an end pops it. The nesting is the
 * caller's to keep: each begin needs its end, and each key exactly one value.
 */
#include "tool/JsonWriter.h"

#include <cstdio>

namespace tavrix {
namespace {

// The length of the valid UTF-8 sequence at `at`, 0 when none starts there:
// no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8SequenceAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would spell a character under U+0800, which two bytes
        // can hold; after ED, one above 9F would give a surrogate.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    // The length is compared first, so a sequence cut off by the end of the text is never read
    // past it.
    if (bytes.size() - at < length || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

void appendEscape(std::string& out, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", value);
    out += escape;
}

} // namespace

std::string jsonString(std::string_view bytes) {
    std::string out = "\"";
    for (std::size_t at = 0; at < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = utf8SequenceAt(bytes, at);
        if (length > 1) {
            out.append(bytes.substr(at, length));
            at += length;
            continue;
        }
        ++at;
        // E9, for example, becomes C3 A9: its top two bits go into the first byte, its low six
        // into the second.
        if (length == 0) {
            // A stray byte as its Latin-1 character, in two UTF-8 bytes.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c == '"' || c == '\\')
            out.append(1, '\\').append(1, static_cast<char>(c));
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F)
            appendEscape(out, c);
        else
            out += static_cast<char>(c);
    }
    return out += '"';
}

void JsonWriter::beforeValue() {
    // The key has already written the comma for this pair, so its value takes none.
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (!firstInside.empty()) {
        // The flag is true only until the first item, so [1,2] gets its comma before the 2.
        if (!firstInside.back())
            out += ',';
        firstInside.back() = false;
    }
}

void JsonWriter::beginObject() {
    beforeValue();
    out += '{';
    firstInside.push_back(true);
}

void JsonWriter::endObject() {
    out += '}';
    // The parent's flag was cleared when this object began, so a sibling that follows gets its
    // comma.
    firstInside.pop_back();
}

void JsonWriter::beginArray() {
    beforeValue();
    out += '[';
    firstInside.push_back(true);
}

void JsonWriter::endArray() {
    out += ']';
    firstInside.pop_back();
}

void JsonWriter::key(std::string_view name) {
    beforeValue();
    out += jsonString(name);
    out += ':';
    afterKey = true;
}

void JsonWriter::string(std::string_view bytes) {
    beforeValue();
    out += jsonString(bytes);
}

void JsonWriter::number(std::int64_t value) {
    beforeValue();
    out += std::to_string(value);
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out += value ? "true" : "false";
}

void JsonWriter::null() {
    beforeValue();
    out += "null";
}

} // namespace tavrix
