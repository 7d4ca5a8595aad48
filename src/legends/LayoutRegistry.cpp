#include "legends/LayoutRegistry.h"

#include "legends/LayoutName.h"
#include "legends/MoCatalogue.h"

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

template <typename Entry> const std::string& shownDescription(const Entry& entry) {
    return entry.translated.empty() ? entry.description : entry.translated;
}

constexpr auto byShownDescription = [](const auto& a, const auto& b) {
    return shownDescription(a) < shownDescription(b);
};

template <typename Entry> void translate(Entry& entry, const MoCatalogue& catalogue) {
    const std::string* text = catalogue.find(entry.description);
    entry.translated = text && *text != entry.description ? *text : std::string();
}

} // namespace

void translateDescriptions(std::vector<KnownLayout>& layouts, const MoCatalogue& catalogue) {
    for (KnownLayout& layout : layouts) {
        translate(layout, catalogue);
        for (LayoutVariant& variant : layout.variants)
            translate(variant, catalogue);
        std::sort(layout.variants.begin(), layout.variants.end(), byShownDescription);
    }
    std::sort(layouts.begin(), layouts.end(), byShownDescription);
}

std::string layoutDescription(const std::vector<KnownLayout>& layouts, std::string_view name) {
    const std::optional<LayoutName> parsed = parseLayoutName(name);
    if (!parsed)
        return {};
    for (const KnownLayout& layout : layouts) {
        if (layout.name != parsed->layout)
            continue;
        if (parsed->variant.empty())
            return shownDescription(layout);
        for (const LayoutVariant& variant : layout.variants)
            if (variant.name == parsed->variant)
                return shownDescription(variant);
    }
    return {};
}

std::vector<KnownLayout> knownLayouts() {
    const std::unique_ptr<rxkb_context, RegistryUnref> context(
        rxkb_context_new(RXKB_CONTEXT_NO_FLAGS));
    if (!context)
        return {};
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
            variants.push_back({name, {variant, description, {}}});
        else
            layouts[name] = {name, description, {}, {}};
    }
    for (auto& [layout, variant] : variants)
        if (const auto it = layouts.find(layout); it != layouts.end())
            it->second.variants.push_back(std::move(variant));
    std::vector<KnownLayout> list;
    for (auto& [name, layout] : layouts) {
        std::sort(layout.variants.begin(), layout.variants.end(), byDescription);
        list.push_back(std::move(layout));
    }
    std::sort(list.begin(), list.end(), byDescription);
    return list;
}

} // namespace tavrix
