/*
 * Gives each test that drives the command-line tool a folder of its own, emptied and created
 * before the test and deleted after it. Run builds one shell command, sends both output streams to
 * hidden files in that folder, reads them back into the result and deletes them. Read, Write and
 * Exists take names relative to the same folder, so a test can lay out input, run the tool and
 * look at what it left.
 */
#pragma once

// Runs the built tavrix-table in a folder of its own and catches what it
// prints, its exit status and the files it leaves.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tavrix::test {

struct TToolRun {
    int Status = -1;
    std::string Out, Err;
};

class TToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The PID keeps test processes running side by side apart, the test name keeps the tests
        // of one process apart.
        Dir = std::filesystem::temp_directory_path() /
              ("tavrix-tool-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
        // 5 Mar 2007 14:03:09 UTC: every written date is this one.
        ::setenv("SOURCE_DATE_EPOCH", "1173103389", 1);
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    // Single quotes stop the shell from expanding anything; a quote inside closes, escapes and
    // reopens, so it's becomes 'it'\''s'.
    static std::string Quote(const std::string& arg) {
        std::string quoted = "'";
        for (char c : arg)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }

    TToolRun Run(const std::vector<std::string>& args) {
        std::string command = "cd " + Quote(Dir.string()) + " && " + Quote(TAVRIX_TABLE_TOOL);
        for (const std::string& arg : args)
            command += " " + Quote(arg);
        command += " >" + Quote((Dir / ".out").string()) + " 2>" + Quote((Dir / ".err").string());
        const int raw = std::system(command.c_str());
        TToolRun run;
        // A shell that did not exit normally, killed by a signal for instance, gives -1.
        run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.Out = Read(".out");
        run.Err = Read(".err");
        std::filesystem::remove(Dir / ".out");
        std::filesystem::remove(Dir / ".err");
        return run;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(Dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Dir / name, std::ios::binary) << bytes;
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(Dir / name); }

    std::filesystem::path Dir;
};

// Lines joined with CR LF behind each, as the program writes a file.
inline std::string Crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

inline const char* const Separator = ";=================================================";
inline const char* const ToolDate = "5 Mar 2007 14:03:09";

} // namespace tavrix::test
