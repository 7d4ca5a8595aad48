/*
 * Counts the HidapiLibrary objects alive in the process, so that the first one initialises hidapi
 * and the last one shuts it down. Also converts hidapi's wide texts to UTF-8.
 */
#include "hid/HidapiLibrary.h"

#include <hidapi/hidapi.h>

#include <cstdint>
#include <mutex>

namespace tavrix {
namespace {

// Held during hid_init() and hid_exit() too, so no second user gets past its constructor before
// the first has finished initialising.
std::mutex libraryMutex;
int libraryUsers = 0;

} // namespace

std::string hidText(const wchar_t* text) {
    std::string out;
    if (!text)
        return out;
    for (; *text; ++text) {
        auto c = static_cast<std::uint32_t>(*text);
        // Surrogates and values beyond Unicode's range have no UTF-8 form, so U+FFFD replaces
        // them.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: the top bits go into the lead byte, the low six into the next.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

HidapiLibrary::HidapiLibrary() {
    std::lock_guard lock(libraryMutex);
    if (libraryUsers++ == 0)
        hid_init();
}

HidapiLibrary::~HidapiLibrary() {
    std::lock_guard lock(libraryMutex);
    if (--libraryUsers == 0)
        hid_exit();
}

} // namespace tavrix
