#pragma once

// The seam through which a key button opens the macro entry dialog of its chip.
// The program installs the opener once at start; until then, and in tests that
// install none, a click that would open a dialog does nothing.

#include <functional>

namespace tavrix {

class KeyButton;

// Called with the clicked key button of a Sylvo, Pentra, Quesk or Mirsk table
// (never Bevra). The opener makes the macro dialog with as many slots as the
// button holds keys, owned by the button for this one use, runs it on the
// button and frees it. Its result is not used.
using MacroDialogOpener = std::function<void(KeyButton& button)>;

void setMacroDialogOpener(MacroDialogOpener opener);
void openMacroDialog(KeyButton& button);

} // namespace tavrix
