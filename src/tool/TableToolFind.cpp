// find: the key positions that hold one key, named as dump names them.

#include "document/CoreText.h"
#include "document/KeyPosition.h"
#include "document/TableKeys.h"
#include "tool/TableToolCommands.h"
#include "tool/TableToolCommon.h"
#include "vocabulary/KeyCaption.h"
#include "vocabulary/KeySearch.h"

#include <iostream>

namespace tavrix {
namespace {

// "no key is named 'vol' (VolUp, VolDn?)": the keys the name is part of, a few.
std::string unknownKeyText(const std::string& name) {
    const std::string text = fillArguments(coreText("TableTool", "no key is named '%1'"), {name});
    const std::vector<std::uint16_t> near = keysMatching(name);
    constexpr std::size_t shown = 8;
    if (near.empty() || near.size() > shown)
        return text;
    std::string names;
    for (const std::uint16_t code : near)
        names.append(names.empty() ? "" : ", ").append(keyCaptionText(code));
    return fillArguments(coreText("TableTool", "no key is named '%1' (%2?)"), {name, names});
}

} // namespace

int runFind(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    const std::optional<std::uint16_t> code = keyNamed(options.key);
    if (!code) {
        printToolError(unknownKeyText(options.key));
        return exitUsage;
    }
    TableDocument document(reporter, clock);
    // A file that is no table is trouble here: 1 says the key is not in it.
    if (openTable(options, document) != exitOk)
        return exitUsage;
    const std::vector<KeyPosition> found = positionsWithKey(document.table(), *code);
    for (const KeyPosition at : found)
        std::cout << positionName(at) << '\n';
    return found.empty() ? exitRejected : exitOk;
}

} // namespace tavrix
