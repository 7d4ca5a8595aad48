#include "legends/LayoutLegends.h"
#include "legends/LayoutRegistry.h"
#include "vocabulary/KeyCaption.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavrix {
namespace {

HostLegends legendsOf(std::string_view layout) {
    std::string error;
    std::optional<HostLegends> legends = layoutLegends(layout, error);
    EXPECT_TRUE(legends) << error;
    return legends.value_or(HostLegends{});
}

// What the keycaps print: the layout's letters as capitals, a dead key as its
// accent, a second legend where Shift gives more than the capital; keys that
// print no character keep their US names.
TEST(LayoutLegends, NameTheKeysAsTheLayoutPrintsThem) {
    const struct {
        const char* layout;
        std::uint16_t usage;
        const char* base;  // null: the US name stands
        const char* shifted;
    } cases[] = {
        {"de", 0x1C, "Z", ""},
        {"de", 0x1D, "Y", ""},
        {"de", 0x33, "\u00D6", ""},      // Ö
        {"de", 0x2F, "\u00DC", ""},      // Ü
        {"de", 0x24, "7", "/"},
        {"de", 0x35, "^", "\u00B0"},     // dead circumflex, then °
        {"de", 0x2E, "\u00B4", "`"},     // dead acute, dead grave
        {"de", 0x2D, "\u00DF", "?"},     // ß has no capital of its own here
        {"de", 0x64, "<", ">"},
        {"de", 0x32, "#", "'"},          // the ISO key left of Enter, as 0x31
        {"de", 0x31, "#", "'"},
        {"de(nodeadkeys)", 0x35, "^", "\u00B0"},
        {"fr", 0x14, "A", ""},
        {"fr", 0x04, "Q", ""},
        {"fr", 0x1F, "\u00E9", "2"},     // é stays small beside its 2
        {"fr", 0x2F, "^", "\u00A8"},     // dead circumflex, dead diaeresis
        {"us", 0x1C, "Y", ""},
        {"us", 0x1E, "1", "!"},
        {"de", 0x28, nullptr, nullptr},  // Return
        {"de", 0x2C, nullptr, nullptr},  // Space
        {"de", 0x3A, nullptr, nullptr},  // F1
        {"de", 0xE1, nullptr, nullptr},  // L-Shift
        {"de", 0x52, nullptr, nullptr},  // Up
        {"de", 0x5F, nullptr, nullptr},  // Num 7
        {"de", 0x54, nullptr, nullptr},  // Num /
        {"de", 0x80, nullptr, nullptr},  // VolUp: no PC key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << " 0x" << std::hex << c.usage);
        const HostLegends legends = legendsOf(c.layout);
        const auto it = legends.byUsage.find(c.usage);
        if (!c.base) {
            EXPECT_EQ(it, legends.byUsage.end()) << it->second.base;
            continue;
        }
        ASSERT_NE(it, legends.byUsage.end());
        EXPECT_EQ(it->second.base, c.base);
        EXPECT_EQ(it->second.shifted, c.shifted);
    }
}

TEST(LayoutLegends, RefuseNamesTheyCannotCompileOrMustNotPass) {
    const struct {
        const char* name;
        const char* error; // a part of it
    } cases[] = {
        {"xx", "no keyboard layout \"xx\""},
        {"de(nosuchvariant)", "no keyboard layout \"de(nosuchvariant)\""},
        {"../../etc/passwd", "not a keyboard layout name"},
        {"de(nodeadkeys", "not a keyboard layout name"},
        {"de()", "not a keyboard layout name"},
        {"de,fr", "not a keyboard layout name"},
        {"de fr", "not a keyboard layout name"},
        {"", "not a keyboard layout name"},
        {"de(%s)", "not a keyboard layout name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(layoutLegends(std::string_view(c.name), error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // A parsed name goes through the same check before xkbcommon sees it.
    std::string error;
    EXPECT_FALSE(layoutLegends(LayoutName{"de", "../x"}, error));
    EXPECT_NE(error.find("not a keyboard layout name"), std::string::npos) << error;
}

TEST(LayoutName, ReadsBackWhatItWrites) {
    for (const char* text : {"de", "de(nodeadkeys)", "us(alt-intl)", "brai+x_1"}) {
        SCOPED_TRACE(text);
        const std::optional<LayoutName> name = parseLayoutName(text);
        ASSERT_TRUE(name);
        EXPECT_EQ(layoutNameText(*name), text);
    }
    EXPECT_EQ(parseLayoutName("de(nodeadkeys)"), (LayoutName{"de", "nodeadkeys"}));
}

// With German legends installed every caption text follows them, and the
// US name is still there to be asked for.
TEST(HostLegends, InstalledLegendsNameTheKeysEverywhere) {
    const ScopedHostLegends german(legendsOf("de"));
    EXPECT_EQ(keyCaptionText(0x1C), "Z");
    EXPECT_EQ(usCaptionText(0x1C), "Y");
    EXPECT_EQ(keyCaptionText(0x58), "Num-Enter");
}

TEST(LayoutRegistry, ListsTheLayoutsWithTheirVariants) {
    const std::vector<KnownLayout> layouts = knownLayouts();
    const auto german = std::find_if(layouts.begin(), layouts.end(),
                                     [](const KnownLayout& l) { return l.name == "de"; });
    ASSERT_NE(german, layouts.end());
    EXPECT_FALSE(german->description.empty());
    EXPECT_TRUE(std::any_of(german->variants.begin(), german->variants.end(),
                            [](const LayoutVariant& v) { return v.name == "nodeadkeys"; }));
}

} // namespace
} // namespace tavrix
