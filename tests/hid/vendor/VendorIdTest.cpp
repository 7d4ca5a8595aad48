/*
 * Checks how a USB vendor ID is read from text, chosen among several sources and written back as
 * text. A choice walks from the command-line option through the environment variable and the
 * setting to the system file, and falls back to the built-in ID when none of them holds a value.
 * The outcome carries either an ID with the name of its origin or an error that names the source.
 * The file-based tests work on a real file in a scratch directory, so they can also put a
 * directory, a FIFO or a link in its place.
 */
#include "hid/vendor/VendorId.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tavrix {
namespace {

TEST(ParseVendorId, HexAndDecimalUpTo0xffffAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<std::uint16_t> id;
    };
    // The limit is on the value, not on the number of digits: 0x00001234 is 4660 and passes, while
    // 65536 is one too many. Signs and leading blanks are refused even though C's strtoul() would
    // take them at the start of a number.
    const Case cases[] = {
        {"0x1234", 0x1234},
        {"0X12aB", 0x12AB},
        {"4660", 0x1234},
        {"0", 0},
        {"0x0000", 0},
        {"65535", 0xFFFF},
        {"0xffff", 0xFFFF},
        {"0x00001234", 0x1234},
        {"010", 10}, // decimal, not octal
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"x12", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"0x-1", std::nullopt},
        {"0x+1", std::nullopt},
        {"65536", std::nullopt},
        {"0x10000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"0x1234 ", std::nullopt},
        {" 0x1234", std::nullopt},
        {"12ab", std::nullopt},
        {"0x12g4", std::nullopt},
        {"1e3", std::nullopt},
        {"4660,", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes make leading and trailing blanks visible in a failure message.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(parseVendorId(c.text), c.id);
    }
}

class ResolveVendorId : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID keeps test processes that run side by side out of each other's directory,
        // which TearDown() deletes whole.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("tavrix-vendor-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        systemFile = (dir / "tavrix.conf").string();
        std::filesystem::remove(systemFile);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void writeSystemFile(const std::string& text) const {
        // Binary mode lets the CR LF cases reach the file unchanged. The temporary stream closes
        // at the end of the statement, so the text is written out before the resolver opens the
        // file.
        std::ofstream(systemFile, std::ios::binary) << text;
    }

    std::filesystem::path dir;
    std::string systemFile;
};

// The first source that holds a value decides: a value it cannot use is
// refused, not passed over for the next source; the sources after it are
// not even read.
TEST_F(ResolveVendorId, TheFirstSourceWithAValueDecides) {
    const VendorIdValue option{"0x1111", "--vendor-id"};
    const VendorIdValue variable{"0x2222", "TAVRIX_VENDOR_ID"};
    const VendorIdValue setting{"0x3333", "the setting"};
    const VendorIdValue bad{"0x10000", "bad source"};
    const std::string inFile = "vendor-id = 0x4444\n";
    const std::string builtIn = "the built-in default";
    const std::string fileLine = systemFile + ", line 1";
    struct Case {
        const char* what;
        std::optional<VendorIdValue> option, environment, setting;
        std::string systemText; // empty: no file
        std::uint16_t id;
        std::string origin;
        std::string error; // when refused
    };
    // A variable that is set but empty counts as a value and is refused, so the good setting after
    // it is not used. The 0 in a refused row is a filler that is not compared.
    const Case cases[] = {
        {"all", option, variable, setting, inFile, 0x1111, "--vendor-id", {}},
        {"no option", {}, variable, setting, inFile, 0x2222, "TAVRIX_VENDOR_ID", {}},
        {"setting", {}, {}, setting, inFile, 0x3333, "the setting", {}},
        {"system file", {}, {}, {}, inFile, 0x4444, fileLine, {}},
        {"nothing", {}, {}, {}, {}, builtInVendorId(), builtIn, {}},
        {"bad option", bad, variable, setting, inFile, 0, {}, "bad source: '0x10000'"},
        {"bad variable", {}, bad, setting, inFile, 0, {}, "bad source: '0x10000'"},
        {"empty variable",
         {},
         VendorIdValue{"", "TAVRIX_VENDOR_ID"},
         setting,
         inFile,
         0,
         {},
         "TAVRIX_VENDOR_ID: ''"},
        {"bad setting", {}, {}, bad, inFile, 0, {}, "bad source: '0x10000'"},
        {"bad file line", {}, {}, {}, "vendor-id = -1\n", 0, {}, fileLine + ": '-1'"},
        // A broken file behind a source that decides is never read.
        {"option over bad file", option, {}, {}, "junk\n", 0x1111, "--vendor-id", {}},
        {"setting over bad file", {}, {}, setting, "junk\n", 0x3333, "the setting", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the previous row would otherwise decide the rows that expect none.
        std::filesystem::remove(systemFile);
        if (!c.systemText.empty())
            writeSystemFile(c.systemText);
        const VendorIdChoice choice =
            resolveVendorId({c.option, c.environment, c.setting, systemFile});
        if (c.error.empty()) {
            EXPECT_TRUE(choice.ok()) << choice.error;
            EXPECT_EQ(choice.id, c.id);
            EXPECT_EQ(choice.origin, c.origin);
        } else {
            EXPECT_FALSE(choice.ok());
            // rfind() from position 0 can match only at the start, so this asks whether the error
            // begins with the expected text.
            EXPECT_EQ(choice.error.rfind(c.error, 0), 0u) << choice.error;
            EXPECT_NE(choice.error.find("is not a USB vendor ID"), std::string::npos)
                << choice.error;
        }
    }
}

TEST_F(ResolveVendorId, SystemFileLinesAndWhatItRefuses) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::uint16_t> id; // nullopt: the built-in default
        std::string errorStart;          // when refused
    };
    const Case cases[] = {
        {"plain", "vendor-id = 0x1234\n", 0x1234, {}},
        {"tight, decimal, no newline", "vendor-id=4660", 0x1234, {}},
        {"comments, blanks, CR LF, other names",
         "# chips of our shop\r\n\r\n; older note\r\nmodel = x\r\n\tvendor-id\t= 0xABCD \r\n",
         0xABCD,
         {}},
        {"no vendor-id line", "# nothing yet\nother = 1\n", std::nullopt, {}},
        {"empty file", "", std::nullopt, {}},
        {"not a name = value line", "\nvendor-id 0x1234\n", {}, systemFile + ", line 2: "},
        {"given twice", "vendor-id = 1\nvendor-id = 1\n", {}, systemFile + ", line 2: "},
        {"empty value", "vendor-id =\n", {}, systemFile + ", line 1: ''"},
        {"trailing junk", "vendor-id = 0x1234 # ours\n", {}, systemFile + ", line 1: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSystemFile(c.text);
        const VendorIdChoice choice = resolveVendorId({{}, {}, {}, systemFile});
        if (!c.errorStart.empty()) {
            EXPECT_FALSE(choice.ok());
            EXPECT_EQ(choice.error.rfind(c.errorStart, 0), 0u) << choice.error;
        } else {
            ASSERT_TRUE(choice.ok()) << choice.error;
            EXPECT_EQ(choice.id, c.id.value_or(builtInVendorId()));
        }
    }
}

// A file that is there but cannot be read is named, rather than passed over
// for the built-in default, which would look for chips nobody has.
TEST_F(ResolveVendorId, AnUnreadableSystemFileIsRefused) {
    std::filesystem::create_directory(systemFile);
    VendorIdChoice choice = resolveVendorId({{}, {}, {}, systemFile});
    EXPECT_EQ(choice.error, "cannot read " + systemFile + ": not a regular file");
    std::filesystem::remove(systemFile);

    writeSystemFile("vendor-id = 0x1234\n");
    ::chmod(systemFile.c_str(), 0);
    // Root can read a file of mode 0, which would make the refusal below impossible to provoke.
    if (::access(systemFile.c_str(), R_OK) == 0)
        GTEST_SKIP() << "the file stays readable to this user";
    choice = resolveVendorId({{}, {}, {}, systemFile});
    EXPECT_FALSE(choice.ok());
    EXPECT_EQ(choice.error.rfind("cannot read " + systemFile + ": ", 0), 0u) << choice.error;
}

// The file is read whole: one that is no settings file must be refused
// before that, and a FIFO or a device without waiting on it.
TEST_F(ResolveVendorId, AFileThatCannotBeSettingsIsRefusedWithoutReadingIt) {
    const std::string line = "vendor-id = 0x1234\n";
    // The line has 19 bytes, so 65517 fillers bring the file to exactly 65536, the largest size
    // taken. One more '#' below tips it over. The fillers form a single comment line and leave the
    // ID alone.
    const std::string limit(64 * 1024 - line.size(), '#');
    writeSystemFile(line + limit);
    VendorIdChoice choice = resolveVendorId({{}, {}, {}, systemFile});
    ASSERT_TRUE(choice.ok()) << choice.error;
    EXPECT_EQ(choice.id, 0x1234);

    writeSystemFile(line + limit + "#");
    choice = resolveVendorId({{}, {}, {}, systemFile});
    EXPECT_EQ(choice.error, "cannot read " + systemFile +
                                ": larger than 64 KiB, too large to be a settings file");
    std::filesystem::remove(systemFile);

    // Opening a FIFO for reading normally blocks until a writer comes, so a resolver that simply
    // opened it would hang the test here.
    ASSERT_EQ(::mkfifo(systemFile.c_str(), 0600), 0);
    choice = resolveVendorId({{}, {}, {}, systemFile});
    EXPECT_EQ(choice.error, "cannot read " + systemFile + ": not a regular file");
    std::filesystem::remove(systemFile);

    // The link is followed to its target, a device whose data never ends, so a read to the end of
    // the file would not return.
    std::filesystem::create_symlink("/dev/zero", systemFile);
    choice = resolveVendorId({{}, {}, {}, systemFile});
    EXPECT_EQ(choice.error, "cannot read " + systemFile + ": not a regular file");
    std::filesystem::remove(systemFile);
}

TEST(VendorIdText, FourLowerCaseHexDigits) {
    EXPECT_EQ(vendorIdText(0x00AB), "0x00ab");
    EXPECT_EQ(vendorIdText(0xFFFF), "0xffff");
    EXPECT_EQ(parseVendorId(vendorIdText(0xBEEF)), 0xBEEF);
}

} // namespace
} // namespace tavrix
