#pragma once

// The on-screen US keyboard of the key selection dialog: a layout file like
// any other, built into the program, whose keys name the key code they
// stand for. Each key's legends are its face (first), the glyph shown
// instead of a face (third) and its key code as "0x29" (fifth).

#include "layout/KeyLayout.h"

#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tavrix {

struct OnScreenKey {
    std::uint16_t code = 0;
    QString face;  // empty where a glyph or nothing shows
    QString glyph; // a glyph name (platform/Glyphs), empty for none
    QRectF rect;   // in key units, as the layout places it
};

// The keys of `layout` that name a key code, in the layout's order; keys
// without one are left out. Nothing when two keys name the same code.
std::optional<std::vector<OnScreenKey>> onScreenKeys(const KeyLayout& layout, QString& error);

// The program's own on-screen US keyboard, read once.
const std::vector<OnScreenKey>& usOnScreenKeyboard();

// Where the program's on-screen US keyboard is kept among its resources.
inline constexpr const char* usOnScreenLayoutPath = ":/layouts/us-onscreen.json";

} // namespace tavrix
