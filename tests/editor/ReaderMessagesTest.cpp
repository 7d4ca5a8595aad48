// The reader's messages about one file come in one box, however many.

#include "EditorFixture.h"

#include "platform/MessageBoxReporter.h"

#include <QLocale>

namespace tavrix::test {
namespace {

// A Bevra 8x8 file whose every number is too big for its byte.
std::string tooBigNumbers(int lines) {
    std::string text = "; Tavrix Bevra\r\n; 8x8 Matrix\r\n";
    for (int i = 0; i < lines; ++i)
        text += "\tdb 999\r\n";
    return text;
}

// The message of the i-th number: its place as compilers name it, then its
// line, the tab shown as blanks.
QString tooBig(int i) {
    return QStringLiteral("keypad.asm:%1:8: warning: number too big\r\n    db 999").arg(i + 3);
}

TEST_F(EditorTest, ManyReaderMessagesComeInOneBox) {
    // 1,920 warnings, and the one that the table ends after 192 bytes.
    const int numbers = 1920;
    const QString path = pathIn("keypad.asm");
    writeFile(path, tooBigNumbers(numbers));
    files.paths = {path};
    trigger("actionOpen");

    ASSERT_EQ(boxes.shown.size(), 1u);
    const auto& box = boxes.shown[0];
    EXPECT_EQ(box.caption, QStringLiteral("Tavrix Table Editor - keypad.asm"));
    EXPECT_EQ(box.icon, platform::Icon::Warning);
    QStringList shownFirst;
    for (int i = 0; i < platform::messagesInBoxText; ++i)
        shownFirst << tooBig(i);
    EXPECT_EQ(box.text,
              shownFirst.join(QStringLiteral("\r\n")) +
                  QStringLiteral("\r\nand %1 more")
                      .arg(QLocale().toString(numbers + 1 - platform::messagesInBoxText)));
    // Two lines a message: where and what, then the line.
    const QStringList detail = box.detail.split(QLatin1Char('\n'));
    ASSERT_EQ(detail.size(), 2 * (numbers + 1));
    const auto detailOf = [&](int i) {
        return detail[2 * i] + QStringLiteral("\r\n") + detail[2 * i + 1];
    };
    EXPECT_EQ(detailOf(192), tooBig(192));
    EXPECT_EQ(detail[2 * 193],
              QStringLiteral("keypad.asm:195:8: warning: more than 192 bytes in table"));
    EXPECT_EQ(detailOf(numbers), tooBig(numbers - 1));
    EXPECT_EQ(window->document().fileName(), path.toStdString());
}

TEST_F(EditorTest, AnErrorAmongWarningsMakesTheBoxCritical) {
    const QString path = pathIn("broken.asm");
    writeFile(path, tooBigNumbers(3) + "\tdb $\r\n");
    files.paths = {path};
    trigger("actionOpen");

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Critical);
    EXPECT_EQ(boxes.shown[0].text.count(QStringLiteral("\r\n")), 7);
    EXPECT_TRUE(boxes.shown[0].text.endsWith(
        QStringLiteral("broken.asm:6:6: error: wrong number\r\n    db $")))
        << boxes.shown[0].text.toStdString();
    // A few messages are all in the text, with nothing more to list.
    EXPECT_TRUE(boxes.shown[0].detail.isEmpty());
    EXPECT_EQ(window->document().table().length, 0); // rejected
}

// A file can hold millions of faulty numbers on lines of any length: the
// box lists a bounded number of them, each cut short.
TEST(MessageBoxReporterTest, CollectedBoxStaysBounded) {
    platform::ScriptedMessageBoxes boxes;
    platform::MessageBoxReporter reporter;
    const std::string longLine(100000, '1');
    const int extra = 5;
    reporter.startCollecting();
    for (int i = 0; i < platform::messagesInBoxDetails + extra; ++i)
        reporter.showSourceMessage({"WARNING", "number too big", i + 1, 1, longLine});
    EXPECT_TRUE(boxes.shown.empty());
    reporter.stopCollecting();

    ASSERT_EQ(boxes.shown.size(), 1u);
    const QStringList detail = boxes.shown[0].detail.split(QLatin1Char('\n'));
    ASSERT_EQ(detail.size(), 2 * platform::messagesInBoxDetails + 1);
    EXPECT_EQ(detail[0], QStringLiteral("1:1: warning: number too big"));
    EXPECT_EQ(detail[0].size() + 2 + detail[1].size(), platform::maxMessageLength + 1);
    EXPECT_EQ(detail.last(), QStringLiteral("and %1 more not listed").arg(extra));
    // Once stopped, each message has a box of its own again.
    reporter.showMessage("Cannot read");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Cannot read"));
    EXPECT_TRUE(boxes.shown[1].detail.isEmpty());
}

// A number too big for its byte lands in a key: the box offers the line of
// the first such number and, chosen, shows its key. A number past the table
// names no key and offers nothing.
TEST_F(EditorTest, AWarningOffersToGoToItsKey) {
    const QString path = pathIn("keys.asm");
    writeFile(path, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 4, 5,\t999\r\n\tdb 300\r\n");
    files.paths = {path};
    boxes.choices = {0};
    trigger("actionOpen");

    ASSERT_EQ(boxes.shown.size(), 1u);
    const auto& box = boxes.shown[0];
    EXPECT_EQ(box.icon, platform::Icon::Warning);
    EXPECT_EQ(box.buttons, (QStringList{"&Go to Line 3", "OK"}));
    EXPECT_TRUE(box.text.startsWith(
        QStringLiteral("keys.asm:3:14: warning: number too big\r\n    db 4, 5,        999\r\n")))
        << box.text.toStdString();
    EXPECT_EQ(window->editor().currentPosition(), (KeyPosition{0, 1, 3}));

    std::string pastTheTable = "\tdd 0";
    for (int i = 1; i < 48; ++i)
        pastTheTable += ", 0";
    const QString longer = pathIn("longer.asm");
    writeFile(longer, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n" + pastTheTable + "\r\n\tdb 999\r\n");
    files.paths = {longer};
    trigger("actionOpen");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, platform::ScriptedMessageBoxes::Kind::Information);
}

// A translated message is UTF-8, the Latin-1 table line it quotes is not:
// each part keeps its own letters.
TEST(CoreTextTest, UtfEightAndLatinOneKeepTheirLetters) {
    const struct {
        std::string bytes;
        QString shown;
    } cases[] = {
        {"Zeile 3: ung\xC3\xBCltige Zahl", QStringLiteral("Zeile 3: ungültige Zahl")},
        {"ung\xC3\xBCltig: db 'gr\xFC\xDF'", QStringLiteral("ungültig: db 'grüß'")},
        {"\xE2\x82\xAC \xE2\x82", QStringLiteral("€ \u00E2\u0082")}, // cut short
        {"\xC0\xAF \xED\xA0\x80", QStringLiteral("\u00C0\u00AF \u00ED\u00A0\u0080")},
        {"\xF0\x9F\x98\x80", QStringLiteral("\U0001F600")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::fromCoreText(c.bytes), c.shown) << c.bytes;
}

} // namespace
} // namespace tavrix::test
