#pragma once

// The keyboard layout the editor works in: the user's layout is saved and US
// English activated when the main window is created, and the saved layout is
// restored when it is destroyed.

namespace tavrix::Ui {

class TKeyboardLayout {
public:
    virtual ~TKeyboardLayout() = default;
    virtual void SaveCurrent() = 0;
    virtual void ActivateUsEnglish() = 0;
    virtual void RestoreSaved() = 0;
};

// Linux: leaves the user's layout alone (see KeyboardLayout.cpp).
class TSystemKeyboardLayout final : public TKeyboardLayout {
public:
    void SaveCurrent() override;
    void ActivateUsEnglish() override;
    void RestoreSaved() override;
};

// The implementation in force. Without SetKeyboardLayout, the system one.
TKeyboardLayout& KeyboardLayout();
// Installs `layout` (not owned; nullptr brings back the system one) and
// returns the one it replaces.
TKeyboardLayout* SetKeyboardLayout(TKeyboardLayout* layout);

} // namespace tavrix::Ui
