#include "download/core/DownloadAll.h"
#include "hid/VirtualChipController.h"

#include "NumberedImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavrix {
namespace {

class DownloadAllTest : public ::testing::Test {
protected:
    void plugChips(int count) {
        for (int k = 0; k < count; ++k)
            chips.push_back(hidController.plug({0xFFF0, 0x0100, 8}));
    }
    std::size_t sendToAll(int length) {
        const std::vector<HidDevicePtr> devices(chips.begin(), chips.end());
        // Both callbacks append to plain vectors without a lock, so calls to the same one must not
        // overlap. The result is the number of chips that got the whole table.
        return sendTableToAll(
            devices, image, length,
            [this](const ChipOutcome& outcome) { outcomes.push_back(outcome); },
            [this](std::size_t sent, std::size_t total) { progress.emplace_back(sent, total); });
    }
    // Chips may finish in any order, so an outcome is found by its number, not its position. The
    // number must be present, which is why the callers first assert the count of outcomes.
    const ChipOutcome& outcomeOf(std::size_t number) const {
        return *std::find_if(outcomes.begin(), outcomes.end(),
                             [&](const ChipOutcome& o) { return o.number == number; });
    }

    VirtualHidController hidController;
    std::vector<std::shared_ptr<VirtualChip>> chips;
    TableImage image = numberedImage();
    std::vector<ChipOutcome> outcomes;
    std::vector<std::pair<std::size_t, std::size_t>> progress;
};

TEST_F(DownloadAllTest, EveryChipGetsTheWholeTable) {
    plugChips(8);
    EXPECT_EQ(sendToAll(1536), 8u);
    ASSERT_EQ(outcomes.size(), 8u);
    for (std::size_t k = 0; k < chips.size(); ++k) {
        SCOPED_TRACE(k);
        const ChipOutcome& outcome = outcomeOf(k);
        EXPECT_TRUE(outcome.sent);
        EXPECT_EQ(outcome.path, "virtual:" + std::to_string(k));
        EXPECT_EQ(chips[k]->reports().size(), 384u);
        EXPECT_TRUE(std::equal(image.begin(), image.begin() + 1536, chips[k]->memory().begin()));
    }
    // A step for every report, counted over all chips.
    ASSERT_EQ(progress.size(), 8u * 384u);
    // The steps form one unbroken run from 1 to 3072 (8 chips times 384 reports), whichever chip
    // each report went to.
    for (std::size_t i = 0; i < progress.size(); ++i)
        ASSERT_EQ(progress[i], std::make_pair(i + 1, std::size_t{8 * 384}));
}

TEST_F(DownloadAllTest, AChipThatFailsOrIsPulledOutStopsAloneAndSaysWhy) {
    plugChips(8);
    chips[3]->failAtReport(5);
    chips[5]->unplugAtReport(7);
    EXPECT_EQ(sendToAll(1536), 6u);
    ASSERT_EQ(outcomes.size(), 8u);
    EXPECT_EQ(outcomeLine(outcomeOf(3)),
              "Tavrix 3 (virtual:3): failed: the chip refused report 6 of 384: Broken pipe");
    EXPECT_EQ(chips[3]->sendAttempts(), 6);
    EXPECT_EQ(outcomeLine(outcomeOf(5)),
              "Tavrix 5 (virtual:5): failed: unplugged after report 7 of 384: the chip holds a "
              "part of the table; plug it in and download again");
    // The production log keeps the system's reason.
    EXPECT_EQ(outcomeOf(3).reason, "Broken pipe");
    EXPECT_EQ(outcomeOf(5).reason, "No such device");
    EXPECT_EQ(chips[5]->reports().size(), 7u);
    EXPECT_EQ(hidController.devices().size(), 7u);
    for (std::size_t k = 0; k < chips.size(); ++k)
        if (k != 3 && k != 5) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(outcomeOf(k).sent);
            EXPECT_EQ(chips[k]->reports().size(), 384u);
        }
}

// No clock in the test: the chips count the sends under way at once, which
// only threads of their own can make more than one.
TEST_F(DownloadAllTest, TheChipsAreWrittenToAtOnce) {
    plugChips(8);
    const auto gauge = std::make_shared<SendsInFlight>();
    for (const auto& chip : chips) {
        // Gives each send a length, so sends on different threads have time to overlap. At 256
        // bytes each chip has 64 of them.
        chip->setReportTime(std::chrono::milliseconds(1));
        chip->countSendsIn(gauge);
    }
    EXPECT_EQ(sendToAll(256), 8u);
    // More than one is all that is asked, since the scheduler need not run all eight together.
    EXPECT_GT(gauge->most.load(), 1);
    EXPECT_EQ(gauge->now.load(), 0);
}

TEST_F(DownloadAllTest, NoChipsNoOutcomes) {
    EXPECT_EQ(sendToAll(1536), 0u);
    EXPECT_TRUE(outcomes.empty());
}

TEST(DownloadAllLines, SayWhatHappened) {
    ChipOutcome ok{2, "/dev/hidraw5", true, {}, std::chrono::milliseconds(412), {}};
    EXPECT_EQ(outcomeLine(ok), "Tavrix 2 (/dev/hidraw5): ok in 412 ms");
    ChipOutcome gone{0, "/dev/hidraw1", false, "No such device", {}, {}};
    EXPECT_EQ(outcomeLine(gone), "Tavrix 0 (/dev/hidraw1): failed: No such device");
    ChipOutcome goneFirst{0, "/dev/hidraw1", false, "Input/output error", {}, {}, 0, 480, true};
    EXPECT_EQ(failureText(goneFirst), "unplugged before report 1 of 480: nothing reached the "
                                      "chip; plug it in and download again");

    struct Case {
        std::size_t sent, total;
        const char* line;
    };
    const Case cases[] = {
        {3, 3, "3 of 3 chips ok"},
        {2, 3, "2 of 3 chips ok, 1 failed"},
        {1, 1, "1 of 1 chip ok"},
        {0, 2, "0 of 2 chips ok, 2 failed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(summaryLine(c.sent, c.total), c.line);
}

} // namespace
} // namespace tavrix
