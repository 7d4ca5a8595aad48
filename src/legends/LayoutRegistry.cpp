/*
 * Reads the registry's "evdev" rules into a sorted list of layouts, each holding its variants.
 * Entries are first split into layouts and variants, then joined by layout name and finally
 * sorted. All text is copied into strings, so the result outlives the registry context, which is
 * released on every return.
 */
#include "legends/LayoutRegistry.h"

#include <xkbcommon/xkbregistry.h>

#include <algorithm>
#include <map>
#include <memory>

namespace tavrix {
namespace {

struct RegistryUnref {
    void operator()(rxkb_context* context) const { rxkb_context_unref(context); }
};

// A std::string must not be built from a null pointer, so a missing text becomes an empty one.
std::string textOf(const char* text) {
    return text ? text : "";
}

void ignoreLog(rxkb_context*, rxkb_log_level, const char*, va_list) {}

constexpr auto byDescription = [](const auto& a, const auto& b) {
    return a.description < b.description;
};

} // namespace

std::vector<KnownLayout> knownLayouts() {
    const std::unique_ptr<rxkb_context, RegistryUnref> context(
        rxkb_context_new(RXKB_CONTEXT_NO_FLAGS));
    if (!context)
        return {};
    // Set before parsing, so that the parser's messages are already silenced.
    rxkb_context_set_log_fn(context.get(), ignoreLog);
    if (!rxkb_context_parse(context.get(), "evdev"))
        return {};
    // The registry lists a variant as a layout of its own, in any order.
    std::map<std::string, KnownLayout> layouts;
    std::vector<std::pair<std::string, LayoutVariant>> variants;
    for (rxkb_layout* l = rxkb_layout_first(context.get()); l; l = rxkb_layout_next(l)) {
        const std::string name = textOf(rxkb_layout_get_name(l));
        const std::string description = textOf(rxkb_layout_get_description(l));
        if (const char* variant = rxkb_layout_get_variant(l))
            variants.push_back({name, {variant, description}});
        else
            layouts[name] = {name, description, {}};
    }
    // Joined only after the loop, since a variant may be listed ahead of its layout. One whose
    // layout never appeared is dropped.
    for (auto& [layout, variant] : variants)
        if (const auto it = layouts.find(layout); it != layouts.end())
            it->second.variants.push_back(std::move(variant));
    std::vector<KnownLayout> list;
    for (auto& [name, layout] : layouts) {
        std::sort(layout.variants.begin(), layout.variants.end(), byDescription);
        list.push_back(std::move(layout));
    }
    // The map ordered the layouts by name, so they need sorting again by description.
    std::sort(list.begin(), list.end(), byDescription);
    return list;
}

} // namespace tavrix
