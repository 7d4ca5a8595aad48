// The tool in the user's language: its messages from the German catalogue,
// the data it writes for scripts as it is in every language.

#include "ToolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <optional>
#include <utility>

namespace tavrix::test {
namespace {

// A German session for the tool run inside it: LANG names the language, and
// neither LC_ALL (which the tests set to C) nor LANGUAGE overrides it. The
// test's own environment comes back afterwards.
class GermanSession {
public:
    GermanSession() {
        set("LANG", "de_DE.UTF-8");
        set("LANGUAGE", "");
        set("LC_ALL", std::nullopt);
        set("LC_MESSAGES", std::nullopt);
    }
    ~GermanSession() {
        for (const auto& [name, value] : m_saved)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }
    GermanSession(const GermanSession&) = delete;
    GermanSession& operator=(const GermanSession&) = delete;

private:
    void set(const char* name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

class TableToolLanguage : public ToolTest {
protected:
    ToolRun runInGerman(const std::vector<std::string>& args) {
        const GermanSession german;
        return runTool(args);
    }
};

const std::string eight = "\tdb 1, 2, 3, 4, 5, 6, 7, 8";

TEST_F(TableToolLanguage, MessagesComeFromTheUsersCatalogue) {
    // A reader's error: the kind stays as compilers write it, for the
    // editors that jump to the place.
    write("t.asm", crlf({"; Tavrix Bevra", "; 8x8 Matrix", "\tdb $07, $, $08"}));
    const ToolRun wrong = runInGerman({"check", "t.asm"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "t.asm:3:11: error: falsche Zahl\n"
                         " 3 |         db $07, $, $08\n"
                         "   |                  ^\n");

    // A count picks the plural form, and the arguments go where German
    // puts them.
    write("uneven.asm", crlf({"; Tavrix Bevra", "; 8x8 Matrix", eight, "\tdb 1, 2, 3, 4, 5, 6, 7",
                              eight, "\tdb 1", eight, eight}));
    const ToolRun uneven = runInGerman({"check", "uneven.asm"});
    EXPECT_EQ(uneven.status, 0);
    EXPECT_NE(uneven.err.find("uneven.asm:4:5: warning: In Zeile 4 stehen 7 Zahlen, in den "
                              "Zeilen 3 und 5 je 8\n"),
              std::string::npos)
        << uneven.err;
    EXPECT_NE(uneven.err.find("uneven.asm:6:5: warning: In Zeile 6 steht 1 Zahl, in den Zeilen "
                              "5 und 7 je 8\n"),
              std::string::npos)
        << uneven.err;

    // The command line's refusal, made again once the catalogue is in.
    const ToolRun usage = runInGerman({"frobnicate"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err, "tavrix-table: unbekannter Befehl 'frobnicate'\n"
                         "Siehe 'tavrix-table --help'.\n");
}

// A template's description comes from its own file, in the user's language
// where it has one; its name and type stay as new --template takes them.
TEST_F(TableToolLanguage, TemplatesAreDescribedInTheUsersLanguage) {
    const ToolRun listed = runInGerman({"templates"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find("numpad-17     bevra 8x8          Ein Ziffernblock mit 17 Tasten: "
                              "Ziffern, Rechenzeichen, Enter, Num Lock\n"),
              std::string::npos)
        << listed.out;
}

TEST_F(TableToolLanguage, DataForScriptsStaysAsItIs) {
    write("t.asm", crlf({"; Tavrix Bevra", "; 8x8 Matrix", "\tdb 0, 4, $, 0"}));
    // check --json carries the reader's messages: in English, as the shape
    // that --help gives names them.
    const ToolRun json = runInGerman({"check", "t.asm", "--json"});
    EXPECT_EQ(json.status, 1);
    const QJsonArray messages =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object()["messages"].toArray();
    ASSERT_EQ(messages.size(), 1) << json.out;
    EXPECT_EQ(messages[0].toObject()["text"].toString().toStdString(), "wrong number");

    write("a.asm", crlf({"; Tavrix Bevra", "; 8x8 Matrix", "\tdb 0, 4"}));
    const ToolRun dump = runInGerman({"dump", "a.asm"});
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, runTool({"dump", "a.asm"}).out);
    EXPECT_NE(dump.out.find("Normal row 0 col 1: A\n"), std::string::npos) << dump.out;
}

} // namespace
} // namespace tavrix::test
