#include "platform/KeyboardLayout.h"

#include "platform/Seam.h"

namespace tavrix::platform {

namespace {

// Linux: leaves the user's layout alone (see keyboardLayout.cpp).
class SystemKeyboardLayout final : public KeyboardLayout {
public:
    void saveCurrent() override;
    void activateUsEnglish() override;
    void restoreSaved() override;
};

Seam<KeyboardLayout, SystemKeyboardLayout> seam;
} // namespace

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
