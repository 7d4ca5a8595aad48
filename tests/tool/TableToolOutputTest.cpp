// What the writing commands write to: a regular file or a name not taken
// yet, through a symbolic link to the file it names; a table that can only
// be written in place, only behind a backup of its old text; and the
// backups an interrupted save leaves, told by check.

#include "ToolRunner.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrix::test {
namespace {

namespace fs = std::filesystem;

class TableToolOutput : public ToolTest {
protected:
    void writeBevra(const std::string& name) {
        write(name, crlf({"; Tavrix Bevra", "; 8x8 Matrix", "\tdb 4, 5"}));
    }
};

// Every command that writes a file, with OUT where its output goes.
std::vector<std::vector<std::string>> writingCommands(const std::string& out) {
    return {
        {"save", "keys.asm", "-o", out},
        {"convert", "keys.asm", "--to", "pentra", "-o", out},
        {"new", "--chip", "bevra", "--matrix", "8x8", "--force", "-o", out},
        {"render", "keys.asm", "-o", out},
        {"download", "keys.asm", "--dry-run", "--log", out},
    };
}

// A device, a FIFO or a folder would be replaced by a file, block the
// writer, or take it in; each is refused before anything is written.
TEST_F(TableToolOutput, AnOutputThatIsNoRegularFileIsRefused) {
    writeBevra("keys.asm");
    ASSERT_EQ(::mkfifo((dir / "fifo.svg").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir / "null.svg");
    fs::create_directory(dir / "folder.svg");
    for (const std::string out : {"/dev/null", "fifo.svg", "null.svg", "folder.svg"})
        for (const std::vector<std::string>& args : writingCommands(out)) {
            // render takes its format from the name; /dev/null has none.
            if (args[0] == "render" && out == "/dev/null")
                continue;
            SCOPED_TRACE(args[0] + " " + out);
            const ToolRun run = runTool(args);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "tavrix-table: " + out + ": not a regular file\n");
            EXPECT_EQ(run.out, "");
        }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.svg"));
    EXPECT_TRUE(fs::is_symlink(dir / "null.svg"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_empty(dir / "folder.svg"));
}

// The link is the user's way to keep the file elsewhere: it stays a link,
// and the file it names gets the output.
TEST_F(TableToolOutput, AnOutputThroughASymbolicLinkKeepsTheLink) {
    writeBevra("keys.asm");
    for (const std::string out : {"out.asm", "out.svg", "out.csv"})
        for (const std::vector<std::string>& args : writingCommands("link-" + out)) {
            const bool fits = (args[0] == "render") == (out == "out.svg") &&
                              (args[0] == "download") == (out == "out.csv");
            if (!fits)
                continue;
            SCOPED_TRACE(args[0]);
            fs::create_directory(dir / "real");
            write("real/" + out, "");
            fs::create_symlink("real/" + out, dir / ("link-" + out));
            const ToolRun run = runTool(args);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(fs::is_symlink(dir / ("link-" + out)));
            EXPECT_EQ(fs::read_symlink(dir / ("link-" + out)), "real/" + out);
            EXPECT_GT(fs::file_size(dir / "real" / out), 0u);
            fs::remove_all(dir / "real");
            fs::remove(dir / ("link-" + out));
        }
    // A table saved in place through its link, too.
    fs::create_directory(dir / "real");
    writeBevra("real/keys.asm");
    fs::create_symlink("real/keys.asm", dir / "link.asm");
    EXPECT_EQ(runTool({"convert", "link.asm", "--to", "sylvo"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "link.asm"));
    EXPECT_NE(read("real/keys.asm").find("; Tavrix Sylvo"), std::string::npos);
}

// A folder that takes no new files leaves only a write in place; with no
// backup of the old text possible anywhere, that waits for --no-backup.
TEST_F(TableToolOutput, AnInPlaceWriteWithoutABackupNeedsNoBackup) {
    fs::create_directory(dir / "locked");
    writeBevra("locked/keys.asm");
    const std::string old = read("locked/keys.asm");
    const std::string locked = (dir / "locked").string();
    if (std::system(("chattr +i " + quote(locked) + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no immutable folders here";
    struct Unlock {
        std::string folder;
        ~Unlock() {
            [[maybe_unused]] const int ignored =
                std::system(("chattr -i " + quote(folder)).c_str());
            ::unsetenv("XDG_CACHE_HOME");
        }
    } unlock{locked};
    ::setenv("XDG_CACHE_HOME", "/dev/null/cache", 1);

    const std::vector<std::string> commands[] = {
        {"save", "locked/keys.asm"},
        {"convert", "locked/keys.asm", "--to", "sylvo"},
        {"new", "--chip", "bevra", "--matrix", "8x8", "--force", "-o", "locked/keys.asm"},
    };
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(args[0]);
        const ToolRun refused = runTool(args);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.err.find("no backup copy of its old text can be made"), std::string::npos)
            << refused.err;
        EXPECT_NE(refused.err.find("--no-backup"), std::string::npos) << refused.err;
        EXPECT_EQ(read("locked/keys.asm"), old);
    }
    std::vector<std::string> save = commands[0];
    save.push_back("--no-backup");
    const ToolRun saved = runTool(save);
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(read("locked/keys.asm").find("; Modified: "), std::string::npos);
}

// The warning comes before the table is read: a torn file that fails to
// read is when the old text is wanted most.
TEST_F(TableToolOutput, CheckTellsOfTheOldTextAnInterruptedSaveLeft) {
    write("keys.asm", crlf({"; Tavrix Bevra", "; 8x8 Matrix", "\tdb 4,,"}));
    // Left by a process that is gone: no PID is that large.
    write(".keys.asm.backup-2147483646-0", crlf({"; Tavrix Bevra", "; 8x8 Matrix", "\tdb 4"}));
    const ToolRun run = runTool({"check", "keys.asm"});
    EXPECT_EQ(run.status, 1);
    const std::string warning = "tavrix-table: warning: keys.asm: an interrupted save left the "
                                "old text in \"" +
                                (fs::canonical(dir) / ".keys.asm.backup-2147483646-0").string() +
                                "\"; move it over the file to restore it\n";
    EXPECT_EQ(run.err.substr(0, warning.size()), warning) << run.err;

    // Nothing else takes the file as whole while the old text waits.
    const std::string table = read("keys.asm");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"save", "keys.asm"},
          {"convert", "keys.asm", "--to", "pentra", "--force"},
          {"download", "keys.asm", "--dry-run"}}) {
        SCOPED_TRACE(args[0]);
        const ToolRun refused = runTool(args);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.err.find("keys.asm may be torn: an interrupted save left its old text"),
                  std::string::npos)
            << refused.err;
        EXPECT_EQ(read("keys.asm"), table);
    }

    fs::remove(dir / ".keys.asm.backup-2147483646-0");
    EXPECT_EQ(runTool({"check", "keys.asm"}).err.find("interrupted"), std::string::npos);
}

// A name, or a path a table's text names, may hold terminal escapes: they
// are shown as "\x1b", never sent to the terminal.
TEST_F(TableToolOutput, ControlCharactersOfNamesAreShownEscaped) {
    const std::string name = "k\x1b]0;owned\x07\nok.asm";
    const std::string shown = "k\\x1b]0;owned\\x07\\x0aok.asm";
    writeBevra(name);
    write("layout.asm", crlf({"; Tavrix Bevra", "; 8x8 Matrix", "; Layout: \x1b[2Jgone.json",
                              "\tdb 4, 5"}));
    const struct {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {{"check", name}, shown},
        {{"check", "missing\x1b[31m.asm"}, "missing\\x1b[31m.asm"},
        {{"render", "layout.asm", "-o", "out.png"}, "\\x1b[2Jgone.json"},
        {{"diff", name, "layout.asm"}, "\\x1b[2Jgone.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ToolRun run = runTool(c.args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(all.find('\x1b'), std::string::npos) << all;
        EXPECT_EQ(all.find('\x07'), std::string::npos) << all;
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
}

} // namespace
} // namespace tavrix::test
