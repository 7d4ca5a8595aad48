#include "vocabulary/KeySearch.h"

#include "vocabulary/HostLegends.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrix {
namespace {

TEST(KeySearch, AQueryFitsCaptionsOtherNamesAndCodes) {
    struct Case {
        const char* query;
        std::uint16_t code;
        KeyMatch match;
    };
    const Case cases[] = {
        {"vol", 0x80, KeyMatch::Part},
        {"VOLUME UP", 0x80, KeyMatch::WholeName},
        {"vol up", 0x80, KeyMatch::WholeCaption}, // blanks aside: "VolUp"
        {"f13", 0x68, KeyMatch::WholeCaption},
        {"0x68", 0x68, KeyMatch::WholeName},
        {"$68", 0x68, KeyMatch::WholeName},
        {"0x6", 0x68, KeyMatch::None}, // a code counts whole only
        {"prt", 0x46, KeyMatch::Part},
        {"Print Screen", 0x46, KeyMatch::WholeName},
        {"prtsc", 0x46, KeyMatch::WholeName},
        {"kp", 0x5F, KeyMatch::Part},          // Num 7
        {"keypad enter", 0x58, KeyMatch::WholeName},
        {"kp", 0x53, KeyMatch::None},          // NumLock is no keypad key
        {"del", 0x4C, KeyMatch::WholeCaption},
        {"delete", 0x4C, KeyMatch::WholeName},
        {"escape", 0x29, KeyMatch::WholeName},
        {"super", 0xE3, KeyMatch::WholeName},
        {"gui", 0xE7, KeyMatch::Part},
        {"meta", 0xE3, KeyMatch::WholeName},
        {"enter", 0x28, KeyMatch::WholeCaption}, // Return's second caption
        {"a", 0x04, KeyMatch::WholeCaption},
        {"a", 0xE2, KeyMatch::Part}, // L-Alt
        {"-", 0x2D, KeyMatch::WholeCaption},
        {"   ", 0x04, KeyMatch::None},
        {"", 0x04, KeyMatch::None},
        {"zzz", 0x04, KeyMatch::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(matchKey(c.query, c.code), c.match);
    }
}

TEST(KeySearch, TheBestFitWinsThenTheFirst) {
    const std::vector<std::uint16_t> codes{0x48, 0xE2, 0x04, 0x80, 0x81}; // Pause, L-Alt, A, VolUp, VolDn
    EXPECT_EQ(bestKeyMatch("a", codes), 0x04);
    EXPECT_EQ(bestKeyMatch("vol", codes), 0x80);
    EXPECT_EQ(bestKeyMatch("voldn", codes), 0x81);
    EXPECT_EQ(bestKeyMatch("q", codes), std::nullopt);
}

TEST(KeySearch, ANameNamesOneKeyAsAWhole) {
    const std::pair<const char*, std::optional<std::uint16_t>> cases[] = {
        {"A", 0x04},
        {"menu", 0x76},   // the caption Menu wins over App's other name
        {"win", 0xE3},
        {"0xA7", 0xA7},   // a code without a caption
        {"Print Screen", 0x46},
        {"vol", std::nullopt}, // part of two names only
        {"nothing", std::nullopt},
        {"0x100", std::nullopt}, // no byte holds it
    };
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(keyNamed(name), code);
    }
    EXPECT_EQ(keysMatching("vol"), (std::vector<std::uint16_t>{0x80, 0x81}));
}

// With a German layout's legends the key that prints Z is "z", by its legend
// or what it types; its US name still finds it where no legend claims it.
TEST(KeySearch, HostLegendsNameTheirKeysFirst) {
    HostLegends german;
    german.layout = "de";
    german.byUsage[0x1C] = {"Z", "", "z"};
    german.byUsage[0x1D] = {"Y", "", "y"};
    german.byUsage[0x33] = {"\u00D6", "", "\u00F6"};
    const ScopedHostLegends legends(german);
    const std::pair<const char*, std::optional<std::uint16_t>> cases[] = {
        {"Z", 0x1C},
        {"y", 0x1D},
        {"\u00D6", 0x33},
        {"\u00F6", 0x33},
        {";", 0x33},       // the US caption
        {"Semicolon", 0x33},
        {"A", 0x04},       // no legend: as before
    };
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(keyNamed(name), code);
    }
    EXPECT_EQ(matchKey("z", 0x1C), KeyMatch::WholeLegend);
    EXPECT_EQ(matchKey("z", 0x1D), KeyMatch::WholeCaption);
}

} // namespace
} // namespace tavrix
