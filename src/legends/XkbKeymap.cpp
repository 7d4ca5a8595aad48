#include "legends/XkbKeymap.h"

#include <xkbcommon/xkbcommon.h>

namespace tavrix {
namespace {

// The X server's key codes are the evdev codes plus 8; xkbcommon keeps them.
constexpr std::uint32_t xKeycodeOffset = 8;

// xkbcommon writes its complaints to stderr unless told otherwise; a name
// it cannot compile is reported once, in our words.
void ignoreLog(xkb_context*, xkb_log_level, const char*, va_list) {}

} // namespace

void XkbKeymap::ContextUnref::operator()(xkb_context* context) const {
    xkb_context_unref(context);
}

void XkbKeymap::KeymapUnref::operator()(xkb_keymap* keymap) const {
    xkb_keymap_unref(keymap);
}

std::optional<XkbKeymap> XkbKeymap::compile(const LayoutName& name, std::string& error) {
    // Checked here too, for the last word on what reaches the rule names.
    if (!isLayoutWord(name.layout) || (!name.variant.empty() && !isLayoutWord(name.variant))) {
        error = "not a keyboard layout name: layouts and variants are letters, digits, '_', "
                "'+' and '-'";
        return std::nullopt;
    }
    XkbKeymap keymap;
    // The XKB_DEFAULT_* variables must not fill in what the name leaves
    // open: the legends are the named layout's, not the desktop's.
    keymap.m_context.reset(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (!keymap.m_context) {
        error = "the keyboard layouts cannot be read (xkbcommon has no context)";
        return std::nullopt;
    }
    xkb_context_set_log_fn(keymap.m_context.get(), ignoreLog);
    const xkb_rule_names names{"evdev", "pc105", name.layout.c_str(), name.variant.c_str(), ""};
    keymap.m_keymap.reset(
        xkb_keymap_new_from_names(keymap.m_context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap.m_keymap) {
        error = "no keyboard layout \"" + layoutNameText(name) + "\"";
        return std::nullopt;
    }
    return keymap;
}

std::uint32_t XkbKeymap::keysym(std::uint32_t evdev, int level) const {
    const xkb_keysym_t* syms = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(
        m_keymap.get(), evdev + xKeycodeOffset, 0, static_cast<xkb_level_index_t>(level), &syms);
    return count == 1 ? syms[0] : XKB_KEY_NoSymbol;
}

} // namespace tavrix
