// parseToolArguments called directly, for what the tool's own main cannot
// show: the parser's answer may not depend on what its caller passes in.

#include "app/TableToolArgs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

// Found by fuzz_tool_args: a caller's non-empty error string made every
// command line whose FILE was right refused, with that string as the reason.
TEST(TableToolArgs, AnErrorTheCallerHoldsIsNoRefusal) {
    const std::vector<std::vector<std::string>> commandLines = {
        {"devices"},
        {"check", "a.asm"},
        {"new", "--chip", "sylvo", "--matrix", "8x8", "--combo", "-o", "n.asm"},
        {"download", "keys.asm", "--device", "1", "--dry-run"},
        {"render", "k.asm", "--layout", "l.json", "--level", "1", "-o", "k.pdf"},
        {"dump", "k.asm", "--json", "--all-macros"},
    };
    for (const std::vector<std::string>& args : commandLines) {
        SCOPED_TRACE(args.front());
        ToolOptions fresh, used;
        std::string none, stale = "stale error";
        ASSERT_TRUE(parseToolArguments(args, fresh, none)) << none;
        used.file = "old.asm";
        used.device = 9;
        used.force = true;
        used.layout = "old.json";
        used.level = 2;
        used.json = used.allMacros = true;
        EXPECT_TRUE(parseToolArguments(args, used, stale)) << stale;
        EXPECT_EQ(used.command, fresh.command);
        EXPECT_EQ(used.file, fresh.file);
        EXPECT_EQ(used.output, fresh.output);
        EXPECT_EQ(used.type, fresh.type);
        EXPECT_EQ(used.device, fresh.device);
        EXPECT_EQ(used.force, fresh.force);
        EXPECT_EQ(used.layout, fresh.layout);
        EXPECT_EQ(used.level, fresh.level);
        EXPECT_EQ(used.json, fresh.json);
        EXPECT_EQ(used.allMacros, fresh.allMacros);
    }
}

// Found by fuzz_tool_args: "check ''" was taken with an empty FILE, which
// ToolOptions keeps for the commands without one.
TEST(TableToolArgs, AnEmptyArgumentIsNoFile) {
    ToolOptions options;
    std::string error;
    EXPECT_FALSE(parseToolArguments({"dump", ""}, options, error));
    EXPECT_EQ(error, "dump needs a FILE, not ''");
    EXPECT_FALSE(parseToolArguments({"save", "a.asm", "-o", ""}, options, error));
    EXPECT_EQ(error, "-o needs a file name, not ''");
    // Behind "--" as well.
    EXPECT_FALSE(parseToolArguments({"download", "--", ""}, options, error));
    EXPECT_EQ(error, "download needs a FILE, not ''");
}

TEST(TableToolArgs, RenderTakesItsLayoutAndLevel) {
    ToolOptions options;
    std::string error;
    ASSERT_TRUE(parseToolArguments(
        {"render", "--level=0", "k.asm", "--layout", "-odd.json", "-o", "MAP.SVG"}, options, error))
        << error;
    EXPECT_EQ(options.command, ToolCommand::Render);
    EXPECT_EQ(options.file, "k.asm");
    EXPECT_EQ(options.layout, "-odd.json");
    EXPECT_EQ(options.level, 0);
    EXPECT_EQ(options.output, "MAP.SVG");
    ASSERT_TRUE(parseToolArguments({"render", "k.asm", "-o", "k.png"}, options, error));
    EXPECT_EQ(options.layout, std::nullopt);
    EXPECT_EQ(options.level, std::nullopt);
}

} // namespace
} // namespace tavrix
