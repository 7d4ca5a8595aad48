#include "legends/MoCatalogue.h"
#include "legends/LayoutRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace tavrix {
namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

// A catalogue as msgfmt writes one: header, the tables of originals and of
// translations, then the strings.
std::string moFile(const Messages& messages, bool bigEndian = false) {
    std::string bytes;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    };
    const auto count = static_cast<std::uint32_t>(messages.size());
    const std::uint32_t originals = 28, translations = originals + 8 * count;
    word(0x950412de);
    word(0);
    word(count);
    word(originals);
    word(translations);
    word(0);
    word(0);
    std::uint32_t at = translations + 8 * count;
    std::string strings;
    for (const bool translated : {false, true})
        for (const auto& [original, translation] : messages) {
            const std::string& text = translated ? translation : original;
            word(static_cast<std::uint32_t>(text.size()));
            word(at);
            strings += text + '\0';
            at += static_cast<std::uint32_t>(text.size() + 1);
        }
    return bytes + strings;
}

const Messages sample = {{"", "Content-Type: text/plain; charset=UTF-8\n"},
                         {"French", "Französisch"},
                         {std::string("key\0keys", 8), std::string("Taste\0Tasten", 12)},
                         {"Untranslated", ""}};

TEST(MoCatalogue, ReadsEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian);
        std::string error;
        const auto catalogue = MoCatalogue::parse(moFile(sample, bigEndian), error);
        ASSERT_TRUE(catalogue) << error;
        ASSERT_NE(catalogue->find("French"), nullptr);
        EXPECT_EQ(*catalogue->find("French"), "Französisch");
        // A message with plural forms by its first form.
        ASSERT_NE(catalogue->find("key"), nullptr);
        EXPECT_EQ(*catalogue->find("key"), "Taste");
        EXPECT_EQ(catalogue->find("Untranslated"), nullptr);
        EXPECT_EQ(catalogue->find(""), nullptr);
    }
}

void setWord(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

TEST(MoCatalogue, RefusesWhatIsNoSoundCatalogue) {
    const std::string good = moFile(sample);
    std::string badMagic = good;
    badMagic[0] = 'x';
    std::string hugeCount = good;
    setWord(hugeCount, 8, 0x10000000);
    std::string tableOutside = good;
    setWord(tableOutside, 12, static_cast<std::uint32_t>(good.size()) + 4);
    std::string stringOutside = good;
    setWord(stringOutside, 28 + 8 + 4, 0xFFFFFFF0); // the offset of "French"
    std::string longString = good;
    setWord(longString, 28 + 8, 0xFFFFFFF0); // the length of "French"
    std::string newRevision = good;
    setWord(newRevision, 4, 0x00010000);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"shorter than its header", good.substr(0, 20)},
        {"no catalogue's magic number", badMagic},
        {"more messages than the file holds", hugeCount},
        {"a table past the end", tableOutside},
        {"a string past the end", stringOutside},
        {"a string longer than the file", longString},
        {"an unknown revision", newRevision},
        {"not UTF-8", moFile({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}})},
        {"cut short", good.substr(0, good.size() - 12)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(MoCatalogue::parse(bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

// The XKB data's own catalogues name the layouts in German and French; a
// language with no catalogue, or a name that would be a path, finds none.
TEST(MoCatalogue, TheXkbDataTranslatesTheLayouts) {
    const std::pair<const char*, const char*> languages[] = {{"de_DE", "Deutsch"},
                                                             {"fr", "Allemand"}};
    for (const auto& [language, german] : languages) {
        SCOPED_TRACE(language);
        const auto catalogue = findMoCatalogue(xkbDescriptionDomain, {language});
        ASSERT_TRUE(catalogue);
        ASSERT_NE(catalogue->find("German"), nullptr);
        EXPECT_EQ(*catalogue->find("German"), german);
    }
    EXPECT_FALSE(findMoCatalogue(xkbDescriptionDomain, {"xx"}));
    EXPECT_FALSE(findMoCatalogue(xkbDescriptionDomain, {"../de"}));
    EXPECT_FALSE(findMoCatalogue(xkbDescriptionDomain, {"de/../de"}));
}

TEST(LayoutRegistry, DescriptionsAreTranslatedAndSortedAsShown) {
    std::string error;
    const auto catalogue =
        MoCatalogue::parse(moFile({{"", "charset=UTF-8"},
                                   {"German", "Deutsch"},
                                   {"English (US)", "Englisch (US)"},
                                   {"German (no dead keys)", "Deutsch (ohne Akzenttasten)"}}),
                           error);
    ASSERT_TRUE(catalogue) << error;
    std::vector<KnownLayout> layouts = {
        {"de", "German", {}, {{"nodeadkeys", "German (no dead keys)", {}}, {"x", "A", {}}}},
        {"us", "English (US)", {}, {}},
        {"zz", "Zebra", {}, {}}};
    translateDescriptions(layouts, *catalogue);
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_EQ(layouts[0].name, "de");
    EXPECT_EQ(layouts[0].translated, "Deutsch");
    EXPECT_EQ(layouts[1].name, "us");
    EXPECT_EQ(layouts[2].translated, "");
    EXPECT_EQ(layouts[0].variants[0].name, "x");
    EXPECT_EQ(layoutDescription(layouts, "de"), "Deutsch");
    EXPECT_EQ(layoutDescription(layouts, "de(nodeadkeys)"), "Deutsch (ohne Akzenttasten)");
    EXPECT_EQ(layoutDescription(layouts, "zz"), "Zebra");
    EXPECT_EQ(layoutDescription(layouts, "de(none)"), "");
    EXPECT_EQ(layoutDescription(layouts, "qq"), "");
}

} // namespace
} // namespace tavrix
