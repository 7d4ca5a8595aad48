#include "KeyboardLayout.h"

#include "Seam.h"

namespace tavrix::Ui {

namespace {
TSeam<TKeyboardLayout, TSystemKeyboardLayout> Seam;
}

// Key buttons capture keys by their physical scan code, which gives every
// press the same key code whatever layout is active. On X11 and Wayland a
// layout cannot be switched for one program without switching the whole
// desktop, so the user's layout is left as it is.
void TSystemKeyboardLayout::SaveCurrent() {}
void TSystemKeyboardLayout::ActivateUsEnglish() {}
void TSystemKeyboardLayout::RestoreSaved() {}

TKeyboardLayout& KeyboardLayout() {
    return Seam.Get();
}

TKeyboardLayout* SetKeyboardLayout(TKeyboardLayout* layout) {
    return Seam.Set(layout);
}

} // namespace tavrix::Ui
