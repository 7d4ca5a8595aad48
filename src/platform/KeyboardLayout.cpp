#include "KeyboardLayout.h"

namespace tavrix::Ui {

namespace {
TKeyboardLayout* Installed = nullptr;
}

// Key buttons capture keys by their physical scan code, which gives every
// press the same key code whatever layout is active. On X11 and Wayland a
// layout cannot be switched for one program without switching the whole
// desktop, so the user's layout is left as it is.
void TSystemKeyboardLayout::SaveCurrent() {}
void TSystemKeyboardLayout::ActivateUsEnglish() {}
void TSystemKeyboardLayout::RestoreSaved() {}

TKeyboardLayout& KeyboardLayout() {
    static TSystemKeyboardLayout system;
    return Installed ? *Installed : system;
}

TKeyboardLayout* SetKeyboardLayout(TKeyboardLayout* layout) {
    TKeyboardLayout* previous = Installed;
    Installed = layout;
    return previous;
}

} // namespace tavrix::Ui
