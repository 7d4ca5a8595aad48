// check --json and dump --json, read back as a script would.

#include "TableFixtures.h"
#include "ToolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace tavrix::test {
namespace {

// Runs check and dump with --json on small table files and compares what they print with objects
// built by hand. A test writes its source file, runs the tool, and where an object is due hands
// the run to parsed, which checks the output's form before returning it. The helpers type, message
// and key build the nested parts of the expected values. Where whole objects are compared, a field
// that is added, dropped or renamed fails the test. The exit status separates a table that was
// read (0), one that was rejected (1) and no table at all (2).
class TableToolJson : public ToolTest {
protected:
    // The one object on the one line of stdout.
    static QJsonObject parsed(const ToolRun& run) {
        // The first newline must also be the last character. With empty output both sides are npos
        // and this check passes, so the parse below is what fails then.
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
        // These stay EXPECT because a function that returns a value cannot use ASSERT. After a
        // failure the caller gets an empty object and its own comparisons fail too.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        EXPECT_TRUE(document.isObject()) << run.out;
        return document.object();
    }
};

QJsonObject type(const char* chip, const char* matrix, bool combo) {
    return {{"chip", chip}, {"matrix", matrix}, {"combo", combo}};
}

// Line and column count from 1. A message about the whole file has null in line, column and
// lineText, so it cannot be built here and is written out where it is expected.
QJsonObject message(const char* severity, const char* text, int line, int column,
                    const char* lineText) {
    return {{"severity", severity},
            {"text", text},
            {"line", line},
            {"column", column},
            {"lineText", lineText}};
}

QJsonObject key(int code, const char* caption) {
    // A null caption has to become JSON null. Passed straight to QJsonValue, a null char pointer
    // would give an empty string instead, which does not compare equal.
    return {{"code", code}, {"caption", caption ? QJsonValue(caption) : QJsonValue()}};
}

// Four values in a table of 1536 bytes, the last of them above 255, so that reading it gives two
// different warnings and still succeeds.
const std::string sylvoCombo =
    crlf({"; Tavrix Sylvo Combo", "; 8x8 Matrix", "t:  db 4, 5 ; A B", "    db %101, 0x0203"});

TEST_F(TableToolJson, CheckGivesTheTableAndTheReadersMessages) {
    write("keys.asm", sylvoCombo);
    const ToolRun run = runTool({"check", "--json", "keys.asm"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty()) << run.err; // the messages are in the object
    // The length is 1536 bytes for 3 levels of 64 positions, or 8 bytes per position, which agrees
    // with the four bytes given counting as one position in use. The macro count is null, not 0,
    // for a table that has no macros. Column 20 is the one just past 0x0203, which fills columns
    // 14 to 19.
    const QJsonObject expected = {
        {"file", "keys.asm"},
        {"type", type("sylvo", "8x8", true)},
        {"length", 1536},
        {"levels", 3},
        {"positionsInUse", 1},
        {"macrosInUse", QJsonValue()},
        {"messages",
         QJsonArray{message("warning", "number too big", 4, 20, "    db %101, 0x0203"),
                    QJsonObject{{"severity", "warning"},
                                {"text", "the file holds 4 of 1536 bytes; the rest reads as "
                                         "empty and a save appends it"},
                                {"line", QJsonValue()},
                                {"column", QJsonValue()},
                                {"lineText", QJsonValue()}}}},
    };
    EXPECT_EQ(parsed(run), expected);
}

TEST_F(TableToolJson, DumpGivesPositionsAndMacros) {
    write("macros.asm", tableFile("; Tavrix Pentra", "; 16x8 Matrix", pentraWithMacros()));
    const ToolRun run = runTool({"dump", "macros.asm", "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty()) << run.err;
    const QJsonObject dump = parsed(run);
    EXPECT_EQ(dump["file"], "macros.asm");
    EXPECT_EQ(dump["type"], type("pentra", "16x8", false));
    EXPECT_EQ(dump["length"], 1920);
    EXPECT_EQ(dump["positionsInUse"], 6);
    EXPECT_EQ(dump["macrosInUse"], 2);
    EXPECT_EQ(dump["messages"], QJsonArray());

    // An empty pair of braces for macro gives JSON null, a position that calls no macro; for keys
    // it gives an empty array.
    const auto position = [](int level, const char* name, int row, int column, QJsonArray keys,
                             QJsonValue macro) {
        return QJsonObject{{"level", level},   {"levelName", name}, {"row", row},
                           {"column", column}, {"keys", keys},      {"macro", macro}};
    };
    const QJsonArray macro1Keys = {key(0xE1, "L-Shift"), key(0x04, "A"), key(0x58, "Num-Enter")};
    // A position that calls a macro lists the macro's keys as its own and adds the number: col 0
    // shows the three keys of macro 1. Col 2 calls macro 2, which holds no key, and is still
    // listed. Code 0xA7 has no name, so its caption is null.
    const QJsonArray positions = {
        position(0, "Normal", 0, 0, macro1Keys, 1),
        position(0, "Normal", 0, 1, {key(0x04, "A")}, {}),
        position(0, "Normal", 0, 2, {}, 2),
        position(0, "Normal", 0, 3, {key(0xFF, "FN1")}, {}),
        position(0, "Normal", 0, 4, {key(0x58, "Num-Enter")}, {}),
        position(1, "FN1", 15, 7, {key(0xA7, nullptr)}, {}),
    };
    EXPECT_EQ(dump["positions"], positions);
    // Being in use depends on a position calling the macro, not on its content: macro 2 is empty
    // yet in use, while macro 5 below holds B and is not.
    const QJsonArray macros = {
        QJsonObject{{"number", 1}, {"inUse", true}, {"mode", "typing"}, {"keys", macro1Keys}},
        QJsonObject{{"number", 2}, {"inUse", true}, {"mode", "stable"}, {"keys", QJsonArray()}},
    };
    EXPECT_EQ(dump["macros"], macros);

    const ToolRun all = runTool({"dump", "macros.asm", "--json", "--all-macros"});
    EXPECT_EQ(all.status, 0);
    const QJsonArray allMacros = parsed(all)["macros"].toArray();
    // The size must hold before the elements are read by index. Macro numbers start at 1, so index
    // 1 is macro 2 and index 4 is macro 5.
    ASSERT_EQ(allMacros.size(), 48);
    EXPECT_EQ(allMacros[1], macros[1]);
    EXPECT_EQ(allMacros[4], (QJsonObject{{"number", 5},
                                         {"inUse", false},
                                         {"mode", "stable"},
                                         {"keys", QJsonArray{key(0x05, "B")}}}));
}

TEST_F(TableToolJson, ATableWithoutMacrosHasAnEmptyMacroList) {
    write("keys.asm", sylvoCombo);
    const QJsonObject dump = parsed(runTool({"dump", "--json", "keys.asm"}));
    // The list is empty rather than null, unlike the count that check gives for the same table.
    EXPECT_EQ(dump["macros"], QJsonArray());
    EXPECT_EQ(dump["positions"].toArray().size(), 1);
}

// A rejected file still gives its type and the reason, with the status of
// the text output.
TEST_F(TableToolJson, ARejectedFileGivesItsTypeAndMessages) {
    write("bad.asm", crlf({"; Tavrix Bevra", "\tdb 1", "org 0", "\tdb 2"}));
    // The object stops at the messages: there is no length, level or position count for a table
    // that was not read. The matrix is given as 8x8 although the file has no matrix line.
    const QJsonObject expected = {
        {"file", "bad.asm"},
        {"type", type("bevra", "8x8", false)},
        {"messages", QJsonArray{message("error", "unknown Size", 3, 1, "org 0")}},
    };
    for (const char* command : {"check", "dump"}) {
        SCOPED_TRACE(command);
        const ToolRun run = runTool({command, "bad.asm", "--json"});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.empty()) << run.err;
        EXPECT_EQ(parsed(run), expected);
    }
}

// Status 2 is no table at all: the reason goes to stderr, as without --json,
// and stdout stays empty.
TEST_F(TableToolJson, NoObjectWhenThereIsNoTable) {
    // Data without a header line naming the table, so the file exists but has no type to report.
    write("plain.asm", crlf({"\tdb 4, 5"}));
    for (const char* command : {"check", "dump"})
        for (const char* file : {"missing.asm", "plain.asm"}) {
            SCOPED_TRACE(std::string(command) + " " + file);
            const ToolRun run = runTool({command, "--json", file});
            EXPECT_EQ(run.status, 2);
            EXPECT_TRUE(run.out.empty()) << run.out;
            EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
        }
}

// File names and source lines are bytes: JSON's own characters are escaped,
// UTF-8 is kept, and a byte that is not UTF-8 is read as Latin-1.
TEST_F(TableToolJson, StringsKeepEveryByteOfTheFile) {
    // After the ASCII characters and a valid two-byte letter come the ill-formed cases: a lead
    // byte without its continuation, an overlong form, a surrogate, and a sequence cut off by the
    // end of the line. A valid four-byte character stands between the last two, to show that
    // decoding recovers.
    const std::string tail = "\"q\" \\ \t\x01 \xC3\xBC \xE9 \xC0\xAF \xED\xA0\x80 \xF0\x9F\x98\x80 "
                             "\xE2\x82";
    // The value 300 does not fit a byte; the warning it causes is what brings the line into the
    // output.
    const std::string line = "\tdb 300 ; " + tail;
    const std::string name = "odd \"name\".asm";
    write(name, crlf({"; Tavrix Bevra", "; 8x8 Matrix", line}));
    const ToolRun run = runTool({"check", "--json", name});
    EXPECT_EQ(run.status, 0);
    const QJsonObject check = parsed(run);
    EXPECT_EQ(check["file"].toString().toStdString(), name);
    // Joined from pieces because fromUtf8 would turn the ill-formed bytes into replacement
    // characters. Those pieces go through fromLatin1, which gives one character per byte.
    const QString expectedLine = QString::fromUtf8("\tdb 300 ; \"q\" \\ \t\x01 \xC3\xBC ") +
                                 QString::fromLatin1("\xE9 \xC0\xAF \xED\xA0\x80 ") +
                                 QString::fromUtf8("\xF0\x9F\x98\x80 ") +
                                 QString::fromLatin1("\xE2\x82");
    const QJsonArray messages = check["messages"].toArray();
    ASSERT_EQ(messages.size(), 2); // and that the table is short
    EXPECT_EQ(messages[0]["text"], "number too big");
    EXPECT_EQ(messages[0]["lineText"].toString(), expectedLine);
    // Nothing raw that a JSON reader could trip over.
    EXPECT_EQ(run.out.find('\t'), std::string::npos);
    EXPECT_EQ(run.out.find('\x01'), std::string::npos);
}

} // namespace
} // namespace tavrix::test
