/*
 * Feeds sample settings to two parsers, one for the text of the keyboard file and one for the
 * NUL-separated X11 rules names. Both give an empty string when no layout is found.
 */
#include "platform/DesktopLayout.h"
#include "platform/X11KeyboardRules.h"

#include <gtest/gtest.h>

namespace tavrix::platform {
namespace {

TEST(DesktopLayout, TheFirstLayoutOfTheKeyboardFile) {
    // Layouts and variants pair up by position: "us,de" with ",nodeadkeys" gives plain us, because
    // the empty first variant belongs to us.
    const std::pair<const char*, const char*> cases[] = {
        {"XKBMODEL=\"pc105\"\nXKBLAYOUT=\"de\"\nXKBVARIANT=\"\"\n", "de"},
        {"XKBLAYOUT=\"de,us\"\nXKBVARIANT=\"nodeadkeys,\"\n", "de(nodeadkeys)"},
        {"XKBLAYOUT=us,de\nXKBVARIANT=,nodeadkeys\n", "us"},
        {"  XKBLAYOUT='fr'\n", "fr"},
        {"# XKBLAYOUT=\"de\"\nXKBMODEL=pc105\n", ""},
        {"XKBLAYOUTS=\"de\"\n", ""},
        {"", ""},
    };
    for (const auto& [text, layout] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(layoutOfKeyboardFile(QString::fromUtf8(text)), layout);
    }
}

TEST(DesktopLayout, TheFirstLayoutOfTheX11RulesNames) {
    // The lengths are spelled out because the data holds NUL bytes; without the 17, QByteArray
    // would stop after "evdev".
    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray("evdev\0pc105\0de,us\0nodeadkeys,\0grp:alt_shift_toggle\0", 51),
         "de(nodeadkeys)"},
        {QByteArray("evdev\0pc105\0fr\0\0\0", 17), "fr"},
        {QByteArray("evdev\0pc105", 11), ""},
        {QByteArray(), ""},
    };
    for (const auto& [names, layout] : cases) {
        SCOPED_TRACE(layout);
        EXPECT_EQ(layoutOfRulesNames(names), layout);
    }
}

} // namespace
} // namespace tavrix::platform
