#include "MacroDialogOpener.h"

#include <utility>

namespace tavrix {

namespace {

TMacroDialogOpener& Opener() {
    static TMacroDialogOpener opener;
    return opener;
}

} // namespace

void SetMacroDialogOpener(TMacroDialogOpener opener) {
    Opener() = std::move(opener);
}

void OpenMacroDialog(TTavrixButton& button) {
    // A copy, so an opener that installs another one while it runs stays alive.
    const TMacroDialogOpener opener = Opener();
    if (opener)
        opener(button);
}

} // namespace tavrix
