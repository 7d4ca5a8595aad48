#include "platform/DesktopLayout.h"

#include <gtest/gtest.h>

namespace tavrix::platform {
namespace {

TEST(DesktopLayout, TheFirstLayoutOfTheKeyboardFile) {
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

} // namespace
} // namespace tavrix::platform
