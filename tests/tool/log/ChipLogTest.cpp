/*
 * These tests drive the chip log through a real file in the temp directory and read it back byte
 * for byte, then check the CSV, time, hash and progress texts on their own. The fixture removes
 * the file before and after each test, so a test starts without a log. A log is opened, rows are
 * appended, and a failure comes back as a false result with its text in the caller's error string.
 */
#include "tool/log/ChipLog.h"
#include "tool/log/ProgressLine.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace tavrix {
namespace {

std::string readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ChipLogTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(path); }
    void TearDown() override { std::filesystem::remove(path); }

    // The process id keeps test processes that run at the same time off each other's file.
    std::string path = ::testing::TempDir() + "chip-log-" + std::to_string(getpid()) + ".csv";
    ChipLogRow row{"2026-12-16T10:31:07+01:00", "/dev/hidraw3", "A1", "/bench/keys.asm",
                   "ab12", true, ""};
};

TEST_F(ChipLogTest, ANewLogGetsItsHeadingOnceAndEveryRowAfterIt) {
    std::string error;
    {
        const auto log = ChipLog::open(path, error);
        ASSERT_TRUE(log) << error;
        ASSERT_TRUE(log->append(row, error)) << error;
    }
    // The first log went out of scope above, so this open meets a file that already has a heading
    // and one row.
    const auto again = ChipLog::open(path, error);
    ASSERT_TRUE(again) << error;
    row.ok = false;
    row.reason = "Broken pipe, \"twice\"";
    ASSERT_TRUE(again->append(row, error)) << error;
    EXPECT_EQ(readAll(path),
              "time,node,serial,table_file,image_sha256,result,reason\n"
              "2026-12-16T10:31:07+01:00,/dev/hidraw3,A1,/bench/keys.asm,ab12,ok,\n"
              "2026-12-16T10:31:07+01:00,/dev/hidraw3,A1,/bench/keys.asm,ab12,failed,"
              "\"Broken pipe, \"\"twice\"\"\"\n");
}

// A full disk stands in as a file-size limit, in a child process of its own.
TEST_F(ChipLogTest, ARowThatDoesNotFitIsTakenOutAgain) {
    std::string error;
    {
        const auto log = ChipLog::open(path, error);
        ASSERT_TRUE(log) << error;
        ASSERT_TRUE(log->append(row, error)) << error;
    }
    // Taken after a complete heading and row, so the child's failed append must leave exactly
    // these bytes.
    const std::string before = readAll(path);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Without this the signal's default action would kill the child at the limit; ignored, the
        // write fails with EFBIG and append can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The row takes 67 bytes with its newline, so 10 spare bytes let a write begin but not
        // finish.
        const rlimit limit{static_cast<rlim_t>(before.size() + 10),
                           static_cast<rlim_t>(before.size() + 10)};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string failure;
        const auto log = ChipLog::open(path, failure);
        const bool refused = log && !log->append(row, failure) &&
                             failure.find("File too large") != std::string::npos;
        // Leaves without running the fixture's TearDown, which would delete the file the parent
        // still has to compare.
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readAll(path), before);
}

TEST_F(ChipLogTest, OnlyARegularFileIsALog) {
    // Opening a FIFO for writing normally blocks until a reader comes, so a blocking open would
    // hang here.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(ChipLog::open(path, error)); // at once, with no reader
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(ChipLog::open(::testing::TempDir(), error));
    EXPECT_NE(error.find("cannot open the log"), std::string::npos) << error;
}

TEST(ChipLogFields, AreQuotedWhereCsvNeedsIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(csvField(text), field) << text;
}

TEST(ChipLogFields, TimeAndHashHaveTheirForms) {
    EXPECT_TRUE(std::regex_match(logTimeNow(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d))")))
        << logTimeNow();
    TableImage image{};
    // The SHA-256 of no bytes, and of the bytes 00 00 00 00.
    EXPECT_EQ(imageHash(image, 0),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(imageHash(image, 4),
              "df3f619804a92fdb4057192dc43dd748ea778adc52bc498ce80524c014b81119");
}

TEST(ProgressLine, IsDrawnInPlaceOnATerminalAndNotAtAllElsewhere) {
    for (const bool terminal : {true, false}) {
        std::ostringstream out;
        ProgressLine line(out, terminal);
        line.show(progressText(3, 45, 100));
        // The same text again adds no output, and neither does the second clear: the expected
        // string holds each only once.
        line.show(progressText(3, 45, 100));
        line.show(progressText(1, 100, 100));
        line.clear();
        line.clear();
        EXPECT_EQ(out.str(), terminal ? "\r\033[Kprogramming 3 chips: 45 %"
                                        "\r\033[Kprogramming 1 chip: 100 %\r\033[K"
                                      : "");
    }
}

} // namespace
} // namespace tavrix
