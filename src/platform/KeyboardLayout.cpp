#include "platform/KeyboardLayout.h"

#include "platform/Seam.h"

namespace tavrix::platform {

namespace {
Seam<KeyboardLayout, SystemKeyboardLayout> seam;
}

// Key buttons capture keys by their physical scan code, which gives every
// press the same key code whatever layout is active. On X11 and Wayland a
// layout cannot be switched for one program without switching the whole
// desktop, so the user's layout is left as it is.
void SystemKeyboardLayout::saveCurrent() {}
void SystemKeyboardLayout::activateUsEnglish() {}
void SystemKeyboardLayout::restoreSaved() {}

KeyboardLayout& keyboardLayout() {
    return seam.get();
}

KeyboardLayout* setKeyboardLayout(KeyboardLayout* layout) {
    return seam.set(layout);
}

} // namespace tavrix::platform
