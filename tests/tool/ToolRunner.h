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

struct ToolRun {
    int status = -1;
    std::string out, err;
};

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tavrix-tool-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // 5 Mar 2007 14:03:09 UTC: every written date is this one.
        ::setenv("SOURCE_DATE_EPOCH", "1173103389", 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string quote(const std::string& arg) {
        std::string quoted = "'";
        for (char c : arg)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }

    ToolRun runTool(const std::vector<std::string>& args) {
        // A tool that blocks (on a FIFO, say) fails its test instead of
        // holding up the run.
        std::string command =
            "cd " + quote(dir.string()) + " && timeout 60 " + quote(TAVRIX_TABLE_TOOL);
        for (const std::string& arg : args)
            command += " " + quote(arg);
        command += " >" + quote((dir / ".out").string()) + " 2>" + quote((dir / ".err").string());
        const int raw = std::system(command.c_str());
        ToolRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = read(".out");
        run.err = read(".err");
        std::filesystem::remove(dir / ".out");
        std::filesystem::remove(dir / ".err");
        return run;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(dir / name); }

    std::filesystem::path dir;
};

// Lines joined with CR LF behind each, as the program writes a file.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

inline const char* const separator = ";=================================================";
inline const char* const toolDate = "5 Mar 2007 14:03:09";

// The header block a save puts on top of a table, and the empty line below
// it: the type's lines and the dates between two separators.
inline std::vector<std::string> headerLines(const std::string& chipLine,
                                            const std::string& matrixLine,
                                            const std::string& created = toolDate,
                                            const std::string& modified = toolDate) {
    return {separator, chipLine, matrixLine, "; Created: " + created, "; Modified: " + modified,
            separator, ""};
}

inline std::vector<std::string> concat(std::vector<std::string> a,
                                       const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace tavrix::test
