#include "hid/UdevRule.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavrix {
namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class UdevRuleInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavrix-udev-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Records each command and answers `status` for the one at `failing`.
    CommandRunner recorder(int failing = -1, int status = 1) {
        return [this, failing, status](const std::vector<std::string>& argv, std::string& error) {
            const int index = static_cast<int>(commands.size());
            commands.push_back(argv);
            if (index != failing)
                return 0;
            error = "udevadm failed";
            return status;
        };
    }

    std::filesystem::path dir;
    std::vector<std::vector<std::string>> commands;
};

TEST(UdevRule, NamesTheChipsByTheirHidDeviceAndTheDeskUser) {
    const std::string rule = udevRule(0xabc);
    EXPECT_NE(rule.find("SUBSYSTEM==\"hidraw\", KERNELS==\"*:0ABC:01??.*\", TAG+=\"uaccess\"\n"),
              std::string::npos)
        << rule;
    EXPECT_EQ(rule.find('@'), std::string::npos) << rule;
}

TEST(UdevRule, AGroupRuleMatchesTheSameChipsAndGivesTheGroupAccessInstead) {
    const std::string rule = udevGroupRule(0xfff0, "plugdev");
    EXPECT_NE(rule.find("SUBSYSTEM==\"hidraw\", KERNELS==\"*:FFF0:01??.*\", GROUP=\"plugdev\", "
                        "MODE=\"0660\"\n"),
              std::string::npos)
        << rule;
    EXPECT_EQ(rule.find("uaccess"), std::string::npos) << rule;
    // Every line but the rule itself is a comment.
    std::istringstream lines(rule);
    int rules = 0;
    for (std::string line; std::getline(lines, line);)
        rules += line.empty() || line[0] == '#' ? 0 : 1;
    EXPECT_EQ(rules, 1);
}

TEST(UdevRule, OnlyPlainNamesPassAsGroups) {
    for (const char* name : {"plugdev", "_bench", "tavrix-bench2", "a"})
        EXPECT_TRUE(isGroupName(name)) << name;
    for (const char* name : {"", "Plugdev", "2bench", "plug dev", "x\",MODE=\"0666", "a\nb", "../x",
                             "abcdefghijklmnopqrstuvwxyz0123456"})
        EXPECT_FALSE(isGroupName(name)) << name;
}

TEST(UdevRule, PkexecRunsTheToolWithTheVendorIdAndTheGroup) {
    EXPECT_EQ(pkexecInstallCommand("/usr/bin/tavrix-table", 0xabc),
              (std::vector<std::string>{"pkexec", "/usr/bin/tavrix-table", "udev-rule", "--install",
                                        "--vendor-id", "0x0abc"}));
    EXPECT_EQ(pkexecInstallCommand("/opt/t", 0xfff0, "plugdev"),
              (std::vector<std::string>{"pkexec", "/opt/t", "udev-rule", "--install", "--vendor-id",
                                        "0xfff0", "--group", "plugdev"}));
}

TEST_F(UdevRuleInstallTest, WritesTheRuleThenReloadsAndRetriggersTheHidrawDevices) {
    const std::string rule = udevRule(0xfff0);
    const UdevRuleInstall install = installUdevRule(rule, dir.string(), recorder());
    EXPECT_TRUE(install.written);
    EXPECT_EQ(install.error, "");
    EXPECT_EQ(install.path, (dir / "70-tavrix.rules").string());
    EXPECT_EQ(readAll(dir / "70-tavrix.rules"), rule);
    struct stat info {};
    ASSERT_EQ(stat(install.path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_EQ(commands, (std::vector<std::vector<std::string>>{
                            {"udevadm", "control", "--reload"},
                            {"udevadm", "trigger", "--action=change", "--subsystem-match=hidraw"},
                            {"udevadm", "settle", "--timeout=10"}}));
    // Nothing is left beside the rule.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(UdevRuleInstallTest, ARuleThereIsReplacedWhole) {
    std::ofstream(dir / "70-tavrix.rules") << "an older, longer rule for another vendor ID\n";
    const std::string rule = udevGroupRule(0x1234, "plugdev");
    EXPECT_TRUE(installUdevRule(rule, dir.string(), recorder()).written);
    EXPECT_EQ(readAll(dir / "70-tavrix.rules"), rule);
}

TEST_F(UdevRuleInstallTest, AFailedUdevCommandStopsTheRestAndSaysSoWithTheRuleInPlace) {
    const UdevRuleInstall install = installUdevRule(udevRule(0xfff0), dir.string(), recorder(0));
    EXPECT_TRUE(install.written);
    EXPECT_EQ(install.error, "udevadm failed");
    EXPECT_EQ(commands.size(), 1u);
}

TEST_F(UdevRuleInstallTest, AFolderThatCannotBeWrittenRunsNoCommand) {
    const UdevRuleInstall install =
        installUdevRule(udevRule(0xfff0), (dir / "missing").string(), recorder());
    EXPECT_FALSE(install.written);
    EXPECT_NE(install.error.find("No such file or directory"), std::string::npos) << install.error;
    EXPECT_TRUE(commands.empty());
}

TEST(UdevRuleCommand, RunsTheArgumentsAsGivenAndTellsTheStatus) {
    std::string error;
    // A shell's special characters reach the program as they are.
    EXPECT_EQ(runCommand({"test", "a;b", "=", "a;b"}, error), 0);
    EXPECT_EQ(error, "");
    EXPECT_EQ(runCommand({"false"}, error), 1);
    EXPECT_EQ(error, "'false' ended with status 1");
    EXPECT_EQ(runCommand({"tavrix-no-such-program"}, error), -1);
    EXPECT_NE(error.find("tavrix-no-such-program: "), std::string::npos) << error;
}

} // namespace
} // namespace tavrix
