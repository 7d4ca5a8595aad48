/*
 * Plugs and unplugs virtual chips around a ChipWatch and checks which of them it programs. Each
 * round asks the watch to start on the new arrivals and then collects one outcome for each chip
 * started. The watch remembers chips between rounds, so the order of plugging and rounds within a
 * test matters. The last test leaves the helper aside and polls the watch's file descriptor, as an
 * event loop would.
 */
#include "download/core/ChipWatch.h"
#include "hid/VirtualChipController.h"

#include <gtest/gtest.h>

#include <poll.h>

namespace tavrix {
namespace {

constexpr std::uint16_t vendor = 0xFFF0;
constexpr int tableLength = 64; // 16 reports

// Members are initialized in the order they are declared, and watch is built from bus and image,
// so it has to stay last.
class ChipWatchTest : public ::testing::Test {
protected:
    std::shared_ptr<VirtualChip> plug(std::uint16_t vendorId = vendor) {
        return bus.plug({vendorId, 0x0100, 8});
    }
    // Programs what has arrived and answers the outcomes, in the order the
    // chips finished.
    std::vector<ChipOutcome> programArrivals(std::size_t most = SIZE_MAX) {
        const std::size_t started = watch.programNewChips(most);
        std::vector<ChipOutcome> outcomes;
        // The wait gives an empty result once no started chip is left to report, which ends the
        // loop; the count is then compared with the number started.
        while (const auto outcome = watch.waitForOutcome())
            outcomes.push_back(*outcome);
        EXPECT_EQ(outcomes.size(), started);
        return outcomes;
    }

    VirtualHidController bus;
    TableImage image = [] {
        TableImage bytes{};
        // Neighbouring bytes differ, and because 5 is odd no value repeats within 256 bytes, so
        // data sent to the wrong address would show.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 5 + 1);
        return bytes;
    }();
    ChipWatch watch{bus, vendor, image, tableLength};
};

TEST_F(ChipWatchTest, AChipThatStaysIsProgrammedOnceAndOnePluggedInAgainIsNew) {
    const auto first = plug();
    auto outcomes = programArrivals();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].sent);
    EXPECT_EQ(outcomes[0].number, 0u);

    // The first chip stays; only the second is new.
    const auto second = plug();
    outcomes = programArrivals();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].path, second->path());
    EXPECT_EQ(outcomes[0].number, 1u);
    EXPECT_TRUE(programArrivals().empty());
    // 64 bytes at 4 per report make 16 sends. The first chip is still at 16 after three rounds, so
    // it was not written again.
    EXPECT_EQ(first->sendAttempts(), 16);
    EXPECT_EQ(second->sendAttempts(), 16);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + tableLength, second->memory().begin()));

    // Pulled out and plugged in again, the first is a new arrival.
    bus.unplug(first);
    // This round lets the watch see that the chip is gone before it comes back. Its return then
    // gets number 2: numbers count arrivals, not distinct chips.
    EXPECT_TRUE(programArrivals().empty());
    bus.replug(first);
    outcomes = programArrivals();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].number, 2u);
    // The same chip object counts on across the replug: 16 + 16.
    EXPECT_EQ(first->sendAttempts(), 32);
    EXPECT_EQ(second->sendAttempts(), 16);
}

TEST_F(ChipWatchTest, AChipThatFailedIsNotTriedAgainWhileItStays) {
    const auto chip = plug();
    // Reports are counted from 0, so 0, 1 and 2 go through and the fourth attempt fails. The count
    // of 4 at the end shows that the second round sent nothing.
    chip->failAtReport(3);
    auto outcomes = programArrivals();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].sent);
    EXPECT_EQ(outcomes[0].reason, "Broken pipe");
    EXPECT_TRUE(programArrivals().empty());
    EXPECT_EQ(chip->sendAttempts(), 4);
}

TEST_F(ChipWatchTest, TakesNoMoreChipsThanAskedAndNoOtherDevices) {
    // Plugged in first, so that it would use up one of the two places below if the limit counted
    // foreign devices.
    plug(0x1111); // another maker's device
    for (int k = 0; k < 3; ++k)
        plug();
    // The chip over the limit is not forgotten: the next round takes it, and the one after finds
    // nothing.
    EXPECT_EQ(programArrivals(2).size(), 2u);
    EXPECT_EQ(programArrivals().size(), 1u);
    EXPECT_TRUE(programArrivals().empty());
}

// The notice a poll loop waits on: readable exactly while an outcome waits.
TEST_F(ChipWatchTest, TheOutcomeNoticeIsReadableWhileAnOutcomeWaits) {
    const auto chip = plug();
    pollfd notice{watch.outcomeFd(), POLLIN, 0};
    // A timeout of 0 looks without waiting; the -1 further down blocks until the outcome is there.
    EXPECT_EQ(poll(&notice, 1, 0), 0);
    ASSERT_EQ(watch.programNewChips(), 1u);
    ASSERT_EQ(poll(&notice, 1, -1), 1);
    // A finished chip counts as in progress until its outcome is taken.
    EXPECT_EQ(watch.inProgress(), 1u);
    const auto outcome = watch.takeOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->serialNumber, chip->serialNumber());
    EXPECT_EQ(poll(&notice, 1, 0), 0);
    EXPECT_EQ(watch.inProgress(), 0u);
    EXPECT_FALSE(watch.takeOutcome());
    // With nothing in progress the waiting call returns empty too, instead of blocking.
    EXPECT_FALSE(watch.waitForOutcome());
}

} // namespace
} // namespace tavrix
