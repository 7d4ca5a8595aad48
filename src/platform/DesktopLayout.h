#pragma once

// The keyboard layout the desktop types with, for the editor's key legends
// when the user has chosen none. Tests install their own, so that what they
// show never depends on the machine's layout.

#include <QString>

#include <string>

namespace tavrix::platform {

class DesktopLayout {
public:
    virtual ~DesktopLayout() = default;
    // "de" or "de(nodeadkeys)", as the desktop names it and unchecked; empty
    // where none can be read.
    virtual QString activeLayout() = 0;
};

// The implementation in force. Without setDesktopLayout, the system's:
// XKB_DEFAULT_LAYOUT and XKB_DEFAULT_VARIANT, else the X11 server's
// _XKB_RULES_NAMES, else the console's /etc/default/keyboard (XKBLAYOUT,
// XKBVARIANT); the first of a list.
DesktopLayout& desktopLayout();
// Installs `layout` (not owned; nullptr brings back the system's) and
// returns the one it replaces.
DesktopLayout* setDesktopLayout(DesktopLayout* layout);

// "de(nodeadkeys)" from the first entries of comma lists of layouts and
// variants ("de,us" and "nodeadkeys,"); empty without a layout.
QString firstLayout(const QString& layouts, const QString& variants);

// The first layout that a /etc/default/keyboard text names.
QString layoutOfKeyboardFile(const QString& text);
// The same for the file at `path`; empty when it is no regular file of a
// keyboard file's size.
QString layoutOfKeyboardFileAt(const std::string& path);

} // namespace tavrix::platform
