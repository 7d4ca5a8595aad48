#pragma once

// The keyboard layout an X11 server types with, from the root window's
// _XKB_RULES_NAMES property, which the server and setxkbmap keep current.

#include <QByteArray>
#include <QString>

namespace tavrix::platform {

// "de(nodeadkeys)" for the program's X11 display; empty on any other
// platform (Wayland, offscreen) or where the server has no such property.
QString x11KeyboardLayout();

// The same from the property's bytes: rules, model, layouts, variants and
// options, each ended by a NUL.
QString layoutOfRulesNames(const QByteArray& names);

} // namespace tavrix::platform
