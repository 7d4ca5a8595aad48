#include "keys/MacroDialogOpener.h"

#include <utility>

namespace tavrix {

namespace {

MacroDialogOpener& installedOpener() {
    static MacroDialogOpener opener;
    return opener;
}

} // namespace

void setMacroDialogOpener(MacroDialogOpener opener) {
    installedOpener() = std::move(opener);
}

std::optional<PositionKeys> openMacroDialog(const KeyButton& button) {
    // A copy, so an opener that installs another one while it runs stays alive.
    const MacroDialogOpener opener = installedOpener();
    if (!opener)
        return std::nullopt;
    return opener(button);
}

} // namespace tavrix
