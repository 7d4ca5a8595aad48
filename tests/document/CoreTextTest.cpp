#include "document/CoreText.h"
#include "document/ConversionLosses.h"
#include "document/SourceScanner.h"
#include "document/TableKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tavrix {
namespace {

// Hooks as a program installs them, taken out again at the end of a test so
// that the other tests see the English texts.
class InstalledHooks {
public:
    InstalledHooks(TranslateHook translate, NumberHook number) {
        setCoreTextHooks(translate, number);
    }
    ~InstalledHooks() { setCoreTextHooks(nullptr, nullptr); }
    InstalledHooks(const InstalledHooks&) = delete;
    InstalledHooks& operator=(const InstalledHooks&) = delete;
};

// A catalogue of a language whose numbers group their thousands with a dot.
std::string groupedNumber(long long n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ".");
    return "<" + digits + ">";
}

std::string bracketedTranslation(const char* context, const char* text, const char*, int n) {
    std::string translated = std::string("[") + context + "] " + text;
    if (n >= 0)
        translated += " #" + std::to_string(n);
    return translated;
}

TEST(CoreText, WithoutHooksTheEnglishTextAndPlainDigitsComeBack) {
    EXPECT_EQ(coreText("Ctx", "wrong number"), "wrong number");
    EXPECT_EQ(coreNumber(123456), "123456");
    // The count as QCoreApplication::translate fills it where no catalogue
    // has the text.
    EXPECT_EQ(coreText("Ctx", "%n keys, %Ln positions, 100%", nullptr, 1234),
              "1234 keys, 1234 positions, 100%");
    EXPECT_EQ(coreText("Ctx", "%n keys", nullptr, -1), "%n keys");
}

TEST(CoreText, InstalledHooksTranslateAndWriteNumbers) {
    const InstalledHooks hooks(bracketedTranslation, groupedNumber);
    EXPECT_EQ(coreText("Ctx", "wrong number"), "[Ctx] wrong number");
    EXPECT_EQ(coreText("Ctx", "%n keys", nullptr, 3), "[Ctx] %n keys #3");
    EXPECT_EQ(coreNumber(1234567), "<1.234.567>");
}

// A small German catalogue; a text it lacks comes back as it is, as from a
// QTranslator.
std::string germanTranslation(const char* context, const char* text, const char*, int) {
    static const std::map<std::pair<std::string, std::string>, std::string> catalogue = {
        {{"SourceScanner", "ERROR"}, "FEHLER"},
        {{"SourceScanner", "%1: %2 at %3:%4 [%5]"}, "%1 in Zeile %3, Spalte %4: %2 [%5]"},
        {{"TableSource", "wrong number"}, "falsche Zahl"},
    };
    const auto found = catalogue.find({context, text});
    return found == catalogue.end() ? text : found->second;
}

TEST(CoreText, AReadersMessageIsShownInTheCataloguesOrder) {
    EXPECT_EQ(sourceMessageText("ERROR", "wrong number", 9, "\tdb $", 6),
              "ERROR: wrong number at 9:6 [\tdb $]");
    const InstalledHooks hooks(germanTranslation, groupedNumber);
    // The line and column are places, written as an editor shows them; the
    // line's own text is never taken for a placeholder.
    EXPECT_EQ(sourceMessageText("ERROR", coreText("TableSource", "wrong number"), 1234, "db %2", 6),
              "FEHLER in Zeile 1234, Spalte 6: falsche Zahl [db %2]");
    EXPECT_EQ(sourceMessageText("WARNING", "number too big", 0, {}, 0), "WARNING: number too big");
}

TEST(CoreText, ArgumentsGoWhereTheTextPutsThem) {
    struct Case {
        const char* pattern;
        std::string filled;
    };
    const Case cases[] = {
        {"%1 to %2", "8x8 to 16x8"},
        {"nach %2 von %1", "nach 16x8 von 8x8"},
        {"%1, %1 again", "8x8, 8x8 again"},
        // No third argument; a lone or trailing % and %0 are no placeholders.
        {"%3 stays, 100% and %0 too, %", "%3 stays, 100% and %0 too, %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(fillArguments(c.pattern, {"8x8", "16x8"}), c.filled);
    }
    // An argument that holds a placeholder itself is taken as it is.
    EXPECT_EQ(fillArguments("%1 and %2", {"%2", "b"}), "%2 and b");
}

// Positions in rows 1 to `count` of column 8 on FN1 holding sequences, which
// a Bevra table shortens to their first key.
KeyTable sylvoSequences(int count) {
    KeyTable table;
    setTableType(table, {Chip::Sylvo, Matrix::M16x8});
    for (int row = 1; row <= count; ++row)
        keyEdit::enterKeys(table, {1, row, 8}, {0x04, 0x05, 0x06});
    return table;
}

TEST(CoreText, ConversionLossesCountThroughTheHooks) {
    const KeyTable table = sylvoSequences(16);
    const std::vector<std::string> english = conversionLosses(table, Chip::Bevra);
    ASSERT_EQ(english.size(), 11U);
    EXPECT_EQ(english.back(), "6 more positions keep only their first key.");
    {
        const InstalledHooks hooks(nullptr, groupedNumber);
        const std::vector<std::string> numbered = conversionLosses(table, Chip::Bevra);
        EXPECT_EQ(numbered.back(), "<6> more positions keep only their first key.");
        EXPECT_EQ(numbered.front(), "FN1 row 0 col 7 keeps only the first of its <3> keys.");
    }
    const InstalledHooks hooks(bracketedTranslation, groupedNumber);
    const std::vector<std::string> translated = conversionLosses(table, Chip::Bevra);
    ASSERT_EQ(translated.size(), 11U);
    // The position's name is the dump's, never translated.
    EXPECT_NE(translated.front().find("FN1 row 0 col 7"), std::string::npos);
    EXPECT_EQ(translated.front().rfind("[ConversionLosses] ", 0), 0U) << translated.front();
    EXPECT_EQ(translated.back().rfind("[ConversionLosses] ", 0), 0U) << translated.back();
}

} // namespace
} // namespace tavrix
