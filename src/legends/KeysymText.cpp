/*
 * Turns a keysym into keycap text through a chain of tests: missing symbols and keypad keys drop
 * out first, a table then answers for dead keys, and xkbcommon converts the rest if the character
 * is visible. The table has to come before the visibility test, which would reject a dead key.
 */
#include "legends/KeysymText.h"

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <array>

namespace tavrix {
namespace {

struct DeadKey {
    std::uint32_t keysym;
    const char* spacing;
};

// xkbcommon gives a dead key no character; its keycap prints the accent.
constexpr std::array<DeadKey, 18> deadKeys{{
    {XKB_KEY_dead_grave, "`"},
    {XKB_KEY_dead_acute, "\u00B4"},
    {XKB_KEY_dead_circumflex, "^"},
    {XKB_KEY_dead_tilde, "~"},
    {XKB_KEY_dead_macron, "\u00AF"},
    {XKB_KEY_dead_breve, "\u02D8"},
    {XKB_KEY_dead_abovedot, "\u02D9"},
    {XKB_KEY_dead_diaeresis, "\u00A8"},
    {XKB_KEY_dead_abovering, "\u02DA"},
    {XKB_KEY_dead_doubleacute, "\u02DD"},
    {XKB_KEY_dead_caron, "\u02C7"},
    {XKB_KEY_dead_cedilla, "\u00B8"},
    {XKB_KEY_dead_ogonek, "\u02DB"},
    {XKB_KEY_dead_iota, "\u037A"},
    {XKB_KEY_dead_belowdot, "."},
    {XKB_KEY_dead_stroke, "/"},
    {XKB_KEY_dead_greek, "\u00B5"},
    {XKB_KEY_dead_currency, "\u00A4"},
}};

// Both ends count. Without this test a keypad 7 would come back as the plain character "7".
bool isKeypad(std::uint32_t keysym) {
    return keysym >= XKB_KEY_KP_Space && keysym <= XKB_KEY_KP_Equal;
}

// Blanks and controls print nothing a keycap shows.
bool isVisible(char32_t c) {
    // The first test also rejects 0, xkbcommon's answer for a keysym without a character, such as
    // a function key.
    return c > 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0xA0) && c != 0xAD &&
           !(c >= 0x2000 && c <= 0x200F) && c != 0x3000 && c != 0xFEFF;
}

} // namespace

std::string keysymText(std::uint32_t keysym) {
    if (keysym == XKB_KEY_NoSymbol || isKeypad(keysym))
        return {};
    for (const DeadKey& dead : deadKeys)
        if (dead.keysym == keysym)
            return dead.spacing;
    if (!isVisible(xkb_keysym_to_utf32(keysym)))
        return {};
    char text[16];
    // The size includes the closing NUL: "é" gives 3, so two bytes are kept. Zero or a negative
    // result means no text.
    const int size = xkb_keysym_to_utf8(keysym, text, sizeof text);
    return size > 1 ? std::string(text, static_cast<std::size_t>(size - 1)) : std::string();
}

std::uint32_t upperKeysym(std::uint32_t keysym) {
    return xkb_keysym_to_upper(keysym);
}

} // namespace tavrix
