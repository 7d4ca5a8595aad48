#include "legends/LayoutLegends.h"

#include "legends/KeysymText.h"
#include "legends/XkbKeymap.h"
#include "vocabulary/EvdevCodes.h"
#include "vocabulary/KeyVocabulary.h"

namespace tavrix {
namespace {

// The legend of a key whose levels carry `unshifted` and `shifted`; an empty
// base where the key prints nothing.
HostLegend legendOf(std::uint32_t unshifted, std::uint32_t shifted) {
    HostLegend legend;
    legend.typed = keysymText(unshifted);
    // A letter's keycap prints its capital alone; the é of a French 2 key
    // stays small, beside the 2 that Shift gives.
    if (shifted != unshifted && upperKeysym(unshifted) == shifted) {
        legend.base = keysymText(shifted);
        return legend;
    }
    legend.base = legend.typed;
    if (std::string second = keysymText(shifted); second != legend.base)
        legend.shifted = std::move(second);
    return legend;
}

// HID's Non-US # (0x32) is the ISO key left of Enter, which Linux reports as
// the US backslash key; the vocabulary gives that key's scan code to the US
// backslash (0x31) alone, so this usage has no scan code of its own.
constexpr std::uint16_t nonUsHashUsage = 0x32;
constexpr std::uint32_t backslashEvdev = 43;

HostLegend legendOf(const XkbKeymap& keymap, std::uint32_t evdev) {
    return legendOf(keymap.keysym(evdev, 0), keymap.keysym(evdev, 1));
}

} // namespace

std::optional<HostLegends> layoutLegends(const LayoutName& name, std::string& error) {
    const std::optional<XkbKeymap> keymap = XkbKeymap::compile(name, error);
    if (!keymap)
        return std::nullopt;
    HostLegends legends;
    legends.layout = layoutNameText(name);
    for (const KeyEntry& entry : keyVocabulary()) {
        if (entry.scanCode == 0 || entry.usage == noUsage)
            continue;
        // Lookups take a usage's first entry, so its legend comes from that key.
        if (KeyEntry first; findKeyByUsage(entry.usage, first) && first.scanCode != entry.scanCode)
            continue;
        const std::uint32_t evdev = evdevFromScanCode(entry.scanCode);
        if (evdev == 0)
            continue;
        if (HostLegend legend = legendOf(*keymap, evdev); !legend.base.empty())
            legends.byUsage.emplace(entry.usage, std::move(legend));
    }
    if (HostLegend legend = legendOf(*keymap, backslashEvdev); !legend.base.empty())
        legends.byUsage.emplace(nonUsHashUsage, std::move(legend));
    return legends;
}

std::optional<HostLegends> layoutLegends(std::string_view name, std::string& error) {
    const std::optional<LayoutName> parsed = parseLayoutName(name);
    if (!parsed) {
        error = "not a keyboard layout name: use LAYOUT or LAYOUT(VARIANT) of letters, digits, "
                "'_', '+' and '-', such as de or de(nodeadkeys)";
        return std::nullopt;
    }
    return layoutLegends(*parsed, error);
}

} // namespace tavrix
