#pragma once

// A keymap compiled by libxkbcommon for one layout, as the desktop's
// keyboard would have it (rules "evdev", model "pc105"). The C handles stay
// inside; the legends read a key's keysyms by level.

#include "legends/LayoutName.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct xkb_context;
struct xkb_keymap;

namespace tavrix {

class XkbKeymap {
public:
    // None, with the reason in `error`, for a layout xkbcommon cannot compile.
    static std::optional<XkbKeymap> compile(const LayoutName& name, std::string& error);

    // The keysym of evdev key `evdev` at shift level `level` (0 unshifted,
    // 1 shifted) of the first group; 0 (NoSymbol) for none or several.
    std::uint32_t keysym(std::uint32_t evdev, int level) const;

private:
    struct ContextUnref {
        void operator()(xkb_context* context) const;
    };
    struct KeymapUnref {
        void operator()(xkb_keymap* keymap) const;
    };
    std::unique_ptr<xkb_context, ContextUnref> m_context;
    std::unique_ptr<xkb_keymap, KeymapUnref> m_keymap;
};

} // namespace tavrix
