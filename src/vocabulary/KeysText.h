#pragma once

// Keys as text on one line, as tavrix-table dump and diff write them and the
// editor's list of differences shows them: captions on one line (Num-Enter),
// a code without a caption as 0xNN.

#include "document/TableKeys.h"
#include "vocabulary/KeyCaption.h"

#include <string>
#include <string_view>

namespace tavrix {

// Between the keys of a position and of a macro alike. Captions hold blanks
// ("Num 7"); no US name holds a bar, though a layout's legend may ("|").
inline constexpr std::string_view keySeparator = " | ";

// The keys' captions on one line between separators: how every text that
// names keys names them (the editor's words join them with ", ").
template <typename Codes>
std::string keyList(const Codes& codes, std::string_view separator = keySeparator) {
    std::string list;
    for (const auto code : codes)
        list.append(list.empty() ? "" : separator).append(keyCaptionText(code));
    return list;
}

// "A | B", "macro 2 (typing): L-Shift | A", "macro 3 (stable):"; empty for
// an empty position.
std::string positionKeysText(const PositionKeys& keys);

// "L-Shift | A"; "(empty)" for a macro in use without keys, "(unused)" for
// one no key calls, whose slot is not read.
std::string macroKeysText(const MacroKeys& macro);

} // namespace tavrix
