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

QString tooBig(int line) {
    return QStringLiteral("WARNING: number too big at %1:8 [\tdb 999]").arg(line + 3);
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
    const QStringList text = box.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(text.size(), platform::messagesInBoxText + 1);
    for (int i = 0; i < platform::messagesInBoxText; ++i)
        EXPECT_EQ(text[i], tooBig(i));
    EXPECT_EQ(text.last(), QStringLiteral("and %1 more")
                               .arg(QLocale().toString(numbers + 1 - platform::messagesInBoxText)));
    const QStringList detail = box.detail.split(QLatin1Char('\n'));
    ASSERT_EQ(detail.size(), numbers + 1);
    EXPECT_EQ(detail[192], tooBig(192));
    EXPECT_TRUE(detail[193].startsWith(QStringLiteral("WARNING: more than 192 bytes in table")))
        << detail[193].toStdString();
    EXPECT_EQ(detail.last(), tooBig(numbers - 1));
    EXPECT_EQ(window->document().fileName(), path.toStdString());
}

TEST_F(EditorTest, AnErrorAmongWarningsMakesTheBoxCritical) {
    const QString path = pathIn("broken.asm");
    writeFile(path, tooBigNumbers(3) + "\tdb $\r\n");
    files.paths = {path};
    trigger("actionOpen");

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Critical);
    EXPECT_EQ(boxes.shown[0].text.count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("ERROR: wrong number at 6:6 [\tdb $]")))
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
    ASSERT_EQ(detail.size(), platform::messagesInBoxDetails + 1);
    EXPECT_EQ(detail[0].size(), platform::maxMessageLength + 1);
    EXPECT_EQ(detail.last(), QStringLiteral("and %1 more not listed").arg(extra));
    // Once stopped, each message has a box of its own again.
    reporter.showMessage("Cannot read");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Cannot read"));
    EXPECT_TRUE(boxes.shown[1].detail.isEmpty());
}

} // namespace
} // namespace tavrix::test
