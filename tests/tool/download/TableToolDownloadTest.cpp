#include "hid/vendor/VendorId.h"

#include "ToolRunner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <csignal>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ToolResult {
    int status = -1;
    std::vector<std::string> lines; // stdout
    std::string err;
};

std::string builtInVendorText() {
    return tavrix::vendorIdText(tavrix::builtInVendorId());
}

// A folder of the test's own, for the settings and the system-wide file.
std::string scratchFolder() {
    static const std::string folder = [] {
        const auto path = std::filesystem::path(::testing::TempDir()) /
                          ("tavrix-download-tool-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

// Runs the tool with the vendor ID sources of the machine and the user out
// of the way: no TAVRIX_VENDOR_ID, settings and system-wide file in the
// scratch folder. `env` sets variables of the test's own ("NAME=value ...").
ToolResult runTool(const std::string& args, const std::string& env = {}) {
    ToolResult run;
    const std::string errFile = scratchFolder() + "/stderr";
    const std::string command = "env -u TAVRIX_VENDOR_ID XDG_CONFIG_HOME='" + scratchFolder() +
                                "/config' TAVRIX_CONFIG='" + scratchFolder() + "/tavrix.conf' " +
                                env + " " + TAVRIX_TABLE_TOOL + " " + args + " 2>" + errFile;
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
    std::ifstream err(errFile);
    std::getline(err, run.err, '\0');
    return run;
}

// A Sylvo 8x8 table whose first key position holds 0x04, 0, 0x05 (a save
// would pack it to 0x04, 0x05, 0, 0).
std::string writeSylvoTable() {
    const std::string path = ::testing::TempDir() + "download-sylvo.asm";
    std::ofstream file(path, std::ios::binary);
    file << tavrix::test::crlf({tavrix::test::separator, "; Tavrix Sylvo", "; 8x8 Matrix",
                                tavrix::test::separator, "\tdb $04, $00, $05, $00, 0, 0, 0, 0",
                                "\tdb 1, 2, 3, 4, 5, 6, 7, 8"});
    return path;
}

TEST(TableToolDownload, DryRunPrintsEveryReportOfTheTableAsTheFileHoldsIt) {
    const ToolResult run = runTool("download --dry-run " + writeSylvoTable());
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 385u); // 1536 bytes: 384 reports and the result
    EXPECT_EQ(run.lines[0], "00 00 00 04 00 05 00");
    EXPECT_EQ(run.lines[2], "00 08 00 01 02 03 04");
    EXPECT_EQ(run.lines[383], "00 fc 05 00 00 00 00");
    EXPECT_EQ(run.lines[384], "Download complete"); // without the message box's padding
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
        "download --dry-run --chips 0 " + table,
        "download --all --dry-run --chips 0 " + table, // no chip attached
        "download --all --device 0 --dry-run " + table,
        "download --all --chips 2 " + table, // only virtual chips can be counted out
        "download --dry-run --report-ms 1 --all " + table + " --chips 129",
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const ToolResult run = runTool(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.lines.empty());
    }
}

TEST(TableToolDownload, AllSendsToEveryChipAndCountsThem) {
    const ToolResult run =
        runTool("download --all --dry-run --chips 8 --report-ms 0 " + writeSylvoTable());
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 9u); // no reports in hex: a line a chip and the count
    std::vector<bool> seen(8);
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(run.lines[k]);
        unsigned number = 0, inner = 0, ms = 0;
        char rest = 0;
        ASSERT_EQ(std::sscanf(run.lines[k].c_str(), "Tavrix %u (virtual:%u): ok in %u m%c", &number,
                              &inner, &ms, &rest),
                  4);
        ASSERT_LT(number, 8u);
        EXPECT_EQ(number, inner);
        EXPECT_FALSE(seen[number]);
        seen[number] = true;
    }
    EXPECT_EQ(run.lines[8], "8 of 8 chips ok");
}

TEST(TableToolDownload, AllAndTheRehearsalOptionsAreRefusedOutOfPlace) {
    const std::string table = writeSylvoTable();
    const std::pair<std::string, std::string> cases[] = {
        {"--all --device 1 --dry-run", "--all and --device exclude each other"},
        {"--chips 2", "--chips needs --dry-run"},
        {"--report-ms 5", "--report-ms needs --dry-run"},
        {"--dry-run --chips 129", "--chips needs a number of chips from 0 to 128, not '129'"},
        {"--dry-run --report-ms 1001",
         "--report-ms needs a number of milliseconds from 0 to 1000, not '1001'"},
        {"--all --dry-run --chips 0", "no Tavrix chip attached"},
        {"--watch --all --dry-run", "--watch and --all exclude each other"},
        {"--watch --device 0", "--watch and --device exclude each other"},
        {"--count 3", "--count needs --watch"},
        {"--watch --count 0", "--count needs a number of chips from 1 up, not '0'"},
        {"--all --fail-chip 0:3", "--fail-chip needs --dry-run"},
        {"--dry-run --chips 3 --fail-chip 3:0", "--fail-chip names chip 3, and the dry run has 3"},
        {"--dry-run --fail-chip 0", "--fail-chip needs a chip and a report number as N:K"},
        {"--dry-run --log ''", "--log needs a file name, not ''"},
        {"--all --dry-run --log /nonexistent/folder/log.csv",
         "cannot open the log \"/nonexistent/folder/log.csv\": No such file or directory"},
    };
    for (const auto& [options, refusal] : cases) {
        SCOPED_TRACE(options);
        const ToolResult run = runTool("download " + options + " " + table);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(refusal), std::string::npos) << run.err;
    }
}

TEST(TableToolDownload, AFailingChipFailsAloneAndTheExitStatusSaysSo) {
    const ToolResult run =
        runTool("download --all --dry-run --chips 3 --fail-chip 1:20 " + writeSylvoTable());
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.lines.size(), 4u);
    int failed = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        if (run.lines[k] ==
            "Tavrix 1 (virtual:1): failed: the chip refused report 21 of 384: Broken pipe")
            ++failed;
        else
            EXPECT_NE(run.lines[k].find("): ok in "), std::string::npos) << run.lines[k];
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(run.lines[3], "2 of 3 chips ok, 1 failed");
}

std::vector<std::vector<std::string>> readCsv(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        if (line.ends_with(','))
            fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}

TEST(TableToolDownload, WatchProgramsEachChipOnceUpToTheCountAndLogsARowEach) {
    const std::string table = writeSylvoTable();
    const std::string log = scratchFolder() + "/bench.csv";
    std::filesystem::remove(log);
    const ToolResult watch =
        runTool("download --watch --count 3 --dry-run --chips 5 --log " + log + " " + table);
    EXPECT_EQ(watch.status, 0);
    // The virtual chips arrive one after the other and stay: each is
    // programmed once, and the count ends the watch before the fourth.
    ASSERT_EQ(watch.lines.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(watch.lines[k].starts_with("Tavrix " + std::to_string(k) + " (virtual:" +
                                               std::to_string(k) + "): ok in "))
            << watch.lines[k];
    EXPECT_EQ(watch.lines[3], "3 of 3 chips ok");

    // A second run appends a failed chip's row to the same log.
    const ToolResult all = runTool("download --all --dry-run --chips 1 --fail-chip 0:0 --log " +
                                   log + " " + table);
    EXPECT_EQ(all.status, 1);

    const auto rows = readCsv(log);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"time", "node", "serial", "table_file",
                                                 "image_sha256", "result", "reason"}));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(rows[r].size(), 7u);
        // ISO 8601: 2026-12-16T09:29:44Z or ...+01:00
        EXPECT_EQ(rows[r][0].size() >= 20 ? rows[r][0][10] : ' ', 'T') << rows[r][0];
        EXPECT_EQ(rows[r][3], table);
        EXPECT_EQ(rows[r][4].size(), 64u);
        EXPECT_EQ(rows[r][4], rows[1][4]); // one table, one image
    }
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(rows[k + 1][1], "virtual:" + std::to_string(k));
        EXPECT_EQ(rows[k + 1][2], "VIRTUAL-" + std::to_string(k));
        EXPECT_EQ(rows[k + 1][5], "ok");
        EXPECT_EQ(rows[k + 1][6], "");
    }
    EXPECT_EQ(rows[4][5], "failed");
    EXPECT_EQ(rows[4][6], "Broken pipe");
}

// Runs the tool as runTool does, inside `shell` where "TOOL" stands for the
// tool's command line; answers the shell's exit status.
int runInShell(const std::string& shell) {
    const std::string tool = "env -u TAVRIX_VENDOR_ID XDG_CONFIG_HOME='" + scratchFolder() +
                             "/config' TAVRIX_CONFIG='" + scratchFolder() + "/tavrix.conf' " +
                             TAVRIX_TABLE_TOOL;
    std::string command = shell;
    command.replace(command.find("TOOL"), 4, tool);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string text;
    std::getline(file, text, '\0');
    return text;
}

TEST(TableToolDownload, AReaderThatGoesAwayLosesNoRowOfAChipProgrammed) {
    const std::string table = writeSylvoTable();
    const std::string folder = scratchFolder();
    const std::string log = folder + "/gone.csv";
    std::filesystem::remove(log);
    // head takes the first chip's line and leaves; the second chip, 384
    // reports of 1 ms later, is still programmed and must get its row.
    EXPECT_EQ(runInShell("( TOOL download --watch --count 2 --dry-run --chips 2 --report-ms 1 "
                         "--log " +
                         log + " " + table + " 2>" + folder + "/gone.err; echo $? >" + folder +
                         "/gone.status ) | head -1 >" + folder + "/gone.out"),
              0);
    EXPECT_TRUE(readWhole(folder + "/gone.out").starts_with("Tavrix 0 (virtual:0): ok in "));
    const auto rows = readCsv(log);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][5], "ok");
    EXPECT_EQ(rows[2][1], "virtual:1");
    EXPECT_EQ(rows[2][5], "ok");
    // The run ends of itself and says that its output was lost.
    EXPECT_EQ(readWhole(folder + "/gone.status"), "2\n");
    EXPECT_NE(readWhole(folder + "/gone.err").find("cannot write to standard output"),
              std::string::npos);
}

TEST(TableToolDownload, ClosedStandardDescriptorsLeaveTheLogToItsRows) {
    const std::string table = writeSylvoTable();
    // A watch writes a line to stderr first thing, a download its lines to
    // stdout: with those closed, none of it may land in the log.
    const std::string runs[] = {
        "download --watch --count 1 --dry-run --log LOG TABLE <&- >&- 2>&-",
        "download --all --dry-run --chips 2 --log LOG TABLE >&-",
        "download --watch --count 1 --dry-run --log LOG TABLE 2>&-",
    };
    for (std::string run : runs) {
        SCOPED_TRACE(run);
        const std::string log = scratchFolder() + "/closed.csv";
        std::filesystem::remove(log);
        run.replace(run.find("LOG"), 3, log);
        run.replace(run.find("TABLE"), 5, table);
        EXPECT_EQ(runInShell("TOOL " + run), 0);
        const auto rows = readCsv(log);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0][0], "time");
        for (std::size_t r = 1; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), 7u) << r;
            EXPECT_EQ(rows[r][5], "ok");
        }
    }
}

TEST(TableToolDownload, CtrlCEndsTheWatchWithASummaryOfTheChipsDone) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const std::string table = writeSylvoTable();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        unsetenv("TAVRIX_VENDOR_ID");
        setenv("TAVRIX_CONFIG", (scratchFolder() + "/tavrix.conf").c_str(), 1);
        execl(TAVRIX_TABLE_TOOL, TAVRIX_TABLE_TOOL, "download", "--watch", "--dry-run",
              "--chips", "2", table.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    ASSERT_NE(lines, nullptr);
    // Both virtual chips are done, and the watch waits for a third.
    std::vector<std::string> seen;
    char buffer[256];
    while (seen.size() < 2 && fgets(buffer, sizeof buffer, lines))
        seen.emplace_back(buffer);
    ASSERT_EQ(seen.size(), 2u);
    kill(pid, SIGINT);
    while (fgets(buffer, sizeof buffer, lines))
        seen.emplace_back(buffer);
    fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], "2 of 2 chips ok\n");
}

TEST(TableToolDownload, ADryRunWithoutAllStillPrintsTheReportsOfOneChip) {
    const ToolResult run =
        runTool("download --dry-run --chips 3 --device 2 --report-ms 0 " + writeSylvoTable());
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 385u);
    EXPECT_EQ(run.lines[0], "00 00 00 04 00 05 00");
    EXPECT_EQ(run.lines[384], "Download complete");
}

TEST(TableToolDownload, DevicesListsWhatIsAttached) {
    const ToolResult run = runTool("devices");
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.lines.empty()); // the chips, or a line saying there are none
}

// Where the editor keeps its settings, under XDG_CONFIG_HOME; and the
// system-wide file. Each test writes what it needs and removes the rest.
void writeSourceFiles(const std::string& setting, const std::string& systemLine) {
    const std::filesystem::path config = scratchFolder() + "/config/Tavrix";
    std::filesystem::create_directories(config);
    const std::filesystem::path settings = config / "Tavrix Table Editor.conf";
    const std::filesystem::path system = scratchFolder() + "/tavrix.conf";
    std::filesystem::remove(settings);
    std::filesystem::remove(system);
    if (!setting.empty())
        std::ofstream(settings) << "[General]\nchipVendorId=" << setting << "\n";
    if (!systemLine.empty())
        std::ofstream(system) << "# this machine's chips\n" << systemLine << "\n";
}

// The dry run's virtual chip carries the vendor ID in force, and devices
// finds it only when it looks for that ID: so the line shows the ID the tool
// looked for, whichever source gave it.
TEST(TableToolVendorId, DevicesLooksForTheVendorIdInForceInItsOrder) {
    struct Case {
        const char* what;
        std::string args, env, setting, systemLine;
        std::string vendor;
    };
    const Case cases[] = {
        {"built-in", "", "", "", "", ""},
        {"system file", "", "", "", "vendor-id = 0x5555", "0x5555"},
        {"setting", "", "", "0x3333", "vendor-id = 0x5555", "0x3333"},
        {"variable", "", "TAVRIX_VENDOR_ID=0x1234", "0x3333", "vendor-id = 0x5555", "0x1234"},
        {"option", "--vendor-id 4660", "TAVRIX_VENDOR_ID=0x4321", "0x3333", "vendor-id = 0x5555",
         "0x1234"},
        {"option with =", "--vendor-id=0XABCD", "", "", "", "0xabcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSourceFiles(c.setting, c.systemLine);
        const ToolResult run = runTool("devices --dry-run " + c.args, c.env);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string vendor = c.vendor.empty() ? builtInVendorText() : c.vendor;
        EXPECT_EQ(run.lines, std::vector<std::string>{"Tavrix 0: vendor " + vendor +
                                                      ", product 0x0100, virtual:0"});
        // A download's dry run finds the same chip.
        const ToolResult sent =
            runTool("download --dry-run " + c.args + " " + writeSylvoTable(), c.env);
        EXPECT_EQ(sent.status, 0) << sent.err;
        ASSERT_FALSE(sent.lines.empty());
        EXPECT_EQ(sent.lines.back(), "Download complete");
    }
    writeSourceFiles("", "");
}

// A value that is no vendor ID stops the device commands with a usage error
// that names where it came from, even where a later source holds a good one.
TEST(TableToolVendorId, AValueThatIsNoVendorIdIsAUsageErrorNamingItsSource) {
    const std::string table = writeSylvoTable();
    const std::string settingFile = scratchFolder() + "/config/Tavrix/Tavrix Table Editor.conf";
    const std::string systemFile = scratchFolder() + "/tavrix.conf";
    const std::string notAnId =
        "' is not a USB vendor ID (a number from 0 to 0xffff, such as 0x1234 or 4660)\n";
    struct Case {
        std::string args, env, setting, systemLine;
        std::string err;
    };
    const Case cases[] = {
        {"devices --vendor-id 0x10000", "", "", "",
         "tavrix-table: --vendor-id needs a USB vendor ID from 0 to 0xffff such as 0x1234 or 4660, "
         "not '0x10000'\nTry 'tavrix-table --help'.\n"},
        {"udev-rule --vendor-id=-1", "", "", "",
         "tavrix-table: --vendor-id needs a USB vendor ID from 0 to 0xffff such as 0x1234 or 4660, "
         "not '-1'\nTry 'tavrix-table --help'.\n"},
        {"devices", "TAVRIX_VENDOR_ID=0x12345", "0x3333", "",
         "tavrix-table: TAVRIX_VENDOR_ID: '0x12345" + notAnId},
        {"download --dry-run " + table, "TAVRIX_VENDOR_ID=", "", "",
         "tavrix-table: TAVRIX_VENDOR_ID: '" + notAnId},
        {"udev-rule", "", "12ab", "vendor-id = 0x5555",
         "tavrix-table: the setting chipVendorId in " + settingFile + ": '12ab" + notAnId},
        {"devices --dry-run", "", "", "vendor-id = 0x1234 # ours",
         "tavrix-table: " + systemFile + ", line 2: '0x1234 # ours" + notAnId},
        {"devices", "", "", "vendor 0x1234",
         "tavrix-table: " + systemFile + ", line 2: 'vendor 0x1234' is no 'name = value' line\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env + " " + c.args);
        writeSourceFiles(c.setting, c.systemLine);
        const ToolResult run = runTool(c.args, c.env);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_EQ(run.err, c.err);
    }
    writeSourceFiles("", "");
}

// The system-wide file is read whole: what cannot be a settings file is
// refused at once, not read for a minute or waited on.
TEST(TableToolVendorId, ASystemFileThatCannotBeSettingsIsAUsageError) {
    writeSourceFiles("", "");
    const std::string systemFile = scratchFolder() + "/tavrix.conf";
    std::ofstream(systemFile) << "vendor-id = 0x1234\n" << std::string(64 * 1024, '#');
    ToolResult run = runTool("devices --dry-run");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tavrix-table: cannot read " + systemFile +
                           ": larger than 64 KiB, too large to be a settings file\n");
    std::filesystem::remove(systemFile);
    ASSERT_EQ(::mkfifo(systemFile.c_str(), 0600), 0);
    run = runTool("devices --dry-run");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tavrix-table: cannot read " + systemFile + ": not a regular file\n");
    writeSourceFiles("", "");
}

// Without a chip of the ID in force, devices says which ID it looked for,
// from where, and how to look for another. Chips of that ID are attached to
// no test machine one expects; where one is, there is nothing to show.
TEST(TableToolVendorId, NoChipNamesTheVendorIdAndHowToSetAnother) {
    const ToolResult run = runTool("devices", "TAVRIX_VENDOR_ID=0xfff1");
    ASSERT_EQ(run.status, 0);
    if (!run.lines.empty() && run.lines.front().starts_with("Tavrix 0:"))
        GTEST_SKIP() << "a device with vendor ID 0xfff1 is attached";
    ASSERT_GE(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0], "no Tavrix chip attached (vendor 0xfff1 from TAVRIX_VENDOR_ID, "
                            "products 0x0100 to 0x01ff)");
    EXPECT_EQ(run.lines[1], "  hint: to look for another vendor ID, give --vendor-id ID, set "
                            "TAVRIX_VENDOR_ID, choose Options, Chip Vendor ID... in the editor, "
                            "or write 'vendor-id = ID' in " +
                                scratchFolder() + "/tavrix.conf");
}

// udev-rule prints the rule the build installs, for the ID in force: with
// the built-in ID the very same text.
TEST(TableToolVendorId, UdevRuleIsTheInstalledRuleForTheIdInForce) {
    std::ifstream installed(TAVRIX_BUILT_UDEV_RULE);
    std::string rule;
    std::getline(installed, rule, '\0');
    ASSERT_FALSE(rule.empty());

    const ToolResult builtIn = runTool("udev-rule");
    EXPECT_EQ(builtIn.status, 0) << builtIn.err;
    std::string printed;
    for (const std::string& line : builtIn.lines)
        printed += line + "\n";
    EXPECT_EQ(printed, rule);

    std::string builtInDigits = builtInVendorText().substr(2);
    for (char& digit : builtInDigits)
        digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    const std::string match = "KERNELS==\"*:" + builtInDigits + ":01??.*\"";
    ASSERT_NE(rule.find(match), std::string::npos);
    std::string expected = rule;
    expected.replace(expected.find(match), match.size(), "KERNELS==\"*:0ABC:01??.*\"");
    for (const std::string& env : {std::string("TAVRIX_VENDOR_ID=0xABC"), std::string()}) {
        const ToolResult other =
            runTool(env.empty() ? "udev-rule --vendor-id 2748" : "udev-rule", env);
        EXPECT_EQ(other.status, 0) << other.err;
        std::string text;
        for (const std::string& line : other.lines)
            text += line + "\n";
        EXPECT_EQ(text, expected);
    }
}

// --group: the package's rule with the group's access in place of the desk
// user's; a name that could be more than a name is refused and nothing
// printed.
TEST(TableToolVendorId, UdevRuleGroupGivesTheGroupTheSameChips) {
    std::ifstream installed(TAVRIX_BUILT_UDEV_RULE);
    std::string rule;
    std::getline(installed, rule, '\0');
    const std::string uaccess = "TAG+=\"uaccess\"\n";
    ASSERT_NE(rule.find(uaccess), std::string::npos);
    const std::string match = rule.substr(0, rule.find(uaccess));
    const std::string matchLine = match.substr(match.rfind('\n') + 1);

    const ToolResult group = runTool("udev-rule --group plugdev");
    EXPECT_EQ(group.status, 0) << group.err;
    ASSERT_FALSE(group.lines.empty());
    EXPECT_EQ(group.lines.back(), matchLine + "GROUP=\"plugdev\", MODE=\"0660\"");

    for (const char* bad : {"Plugdev", "x,MODE=0666", "1bench"}) {
        const ToolResult refused = runTool(std::string("udev-rule --group ") + bad);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_TRUE(refused.lines.empty()) << bad;
        EXPECT_NE(refused.err.find("is no group name"), std::string::npos) << refused.err;
    }
}

} // namespace
