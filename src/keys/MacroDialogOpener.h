#pragma once

// The seam through which a key button opens the macro entry dialog of its chip.
// The program installs the opener once at start; until then, and in tests that
// install none, a click that would open a dialog does nothing.

#include "document/TableKeys.h"

#include <functional>
#include <optional>

namespace tavrix {

class KeyButton;

// Called with the clicked key button of a Sylvo, Pentra, Quesk or Mirsk table
// (never Bevra). The opener lets the user edit the button's keys in the
// macro dialog of as many slots as the button holds keys, and answers the
// keys entered, or nothing when the dialog was cancelled.
using MacroDialogOpener = std::function<std::optional<PositionKeys>(const KeyButton& button)>;

void setMacroDialogOpener(MacroDialogOpener opener);
std::optional<PositionKeys> openMacroDialog(const KeyButton& button);

} // namespace tavrix
