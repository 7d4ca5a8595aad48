#pragma once

// The keyboard layout the editor works in: the user's layout is saved and US
// English activated when the main window is created, and the saved layout is
// restored when it is destroyed.

namespace tavrix::platform {

class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;
    virtual void saveCurrent() = 0;
    virtual void activateUsEnglish() = 0;
    virtual void restoreSaved() = 0;
};

// The implementation in force. Without setKeyboardLayout, the system one.
KeyboardLayout& keyboardLayout();
// Installs `layout` (not owned; nullptr brings back the system one) and
// returns the one it replaces.
KeyboardLayout* setKeyboardLayout(KeyboardLayout* layout);

} // namespace tavrix::platform
