/*
 * Words a position's macro call and own keys, or one macro's keys, as a single line; keyList does
 * the joining.
 */
#include "vocabulary/KeysText.h"

namespace tavrix {

std::string positionKeysText(const PositionKeys& keys) {
    std::string text;
    if (keys.macro > 0)
        text = "macro " + std::to_string(keys.macro) + (keys.stable ? " (stable):" : " (typing):");
    // The blank is needed only behind a macro part.
    if (!keys.keys.empty())
        text.append(text.empty() ? "" : " ").append(keyList(keys.keys));
    return text;
}

std::string macroKeysText(const MacroKeys& macro) {
    if (!macro.inUse)
        return "(unused)";
    return macro.keys.empty() ? "(empty)" : keyList(macro.keys);
}

} // namespace tavrix
