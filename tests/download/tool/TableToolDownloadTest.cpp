/*
 * Runs the table tool as a child process and checks what it prints and how it exits. The tests
 * build an argument string, hand it to runTool, and compare the exit status and the captured lines
 * with what the command should give. writeSylvoTable puts the input table into the test's
 * temporary folder and returns its path for the command line.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolResult {
    int status = -1;
    std::vector<std::string> lines; // stdout
};

// The shell splits `args`, so a path with a blank would arrive as two arguments. The pipe is read
// to its end before pclose, which closes it and waits for the exit status. The status stays -1 if
// popen fails or the command does not exit normally.
ToolResult runTool(const std::string& args) {
    ToolResult run;
    const std::string command = std::string(TAVRIX_TABLE_TOOL) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::string out;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(line);
    return run;
}

// A Sylvo 8x8 table whose first key position holds 0x04, 0, 0x05: saved, it
// becomes 0x04, 0x05, 0, 0.
std::string writeSylvoTable() {
    const std::string path = ::testing::TempDir() + "download-sylvo.asm";
    std::ofstream file(path, std::ios::binary);
    file << ";=================================================\r\n"
            "; Tavrix Sylvo\r\n"
            "; 8x8 Matrix\r\n"
            ";=================================================\r\n"
            "\tdb $04, $00, $05, $00, 0, 0, 0, 0\r\n"
            "\tdb 1, 2, 3, 4, 5, 6, 7, 8\r\n";
    return path;
}

TEST(TableToolDownload, DryRunPrintsEveryReportOfTheTableAsSaved) {
    const ToolResult run = runTool("download --dry-run " + writeSylvoTable());
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 385u); // 1536 bytes: 384 reports and the result
    EXPECT_EQ(run.lines[0], "00 00 00 04 05 00 00");
    // Report 2 starts at byte 2 * 4 = 8, the second key position.
    EXPECT_EQ(run.lines[2], "00 08 00 01 02 03 04");
    // Report 383 starts at byte 383 * 4 = 1532 = 0x05FC, written low byte first as fc 05.
    EXPECT_EQ(run.lines[383], "00 fc 05 00 00 00 00");
    EXPECT_EQ(run.lines[384], "      Download complete      ");
}

TEST(TableToolDownload, UsageFileAndChipErrorsExitWith2AndSendNothing) {
    const std::string table = writeSylvoTable();
    const std::vector<std::string> cases = {
        "download",
        "download --dry-run " + ::testing::TempDir() + "no-such-table.asm",
        "download --dry-run --device 1 " + table, // the dry run has one chip
        "download --dry-run --device x " + table,
        "download --dry-run -o out.asm " + table,
        "devices " + table,
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const ToolResult run = runTool(args);
        EXPECT_EQ(run.status, 2);
        // Only stdout is captured, so this proves that no report was printed.
        EXPECT_TRUE(run.lines.empty());
    }
}

// Passes with or without a chip attached.
TEST(TableToolDownload, DevicesListsWhatIsAttached) {
    const ToolResult run = runTool("devices");
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.lines.empty()); // the chips, or a line saying there are none
}

} // namespace
