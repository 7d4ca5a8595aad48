/*
 * Runs downloadTable against a virtual chip and checks the exact bytes of the reports, the chip's
 * memory and the order of cursor changes and messages. Each report carries a leading 0, an address
 * and four image bytes; short tables use a one-byte address and long ones two bytes, low byte
 * first. Failures are injected at chosen reports to show that sending stops there. One log object
 * serves as both reporter and cursor, so a single list holds the order of events.
 */
#include "download/core/Download.h"
#include "hid/VirtualChipController.h"

#include "NumberedImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

// Records the cursor and the messages in the order they happen.
class DownloadLog final : public Reporter, public BusyCursor {
public:
    // The prefix keeps message texts apart from the cursor events in the same list.
    void showMessage(const std::string& text) override { events.push_back("message:" + text); }
    void show() override { events.push_back("wait cursor"); }
    void restore() override { events.push_back("default"); }
    std::vector<std::string> events;
};

class DownloadTableTest : public ::testing::Test {
protected:
    bool download(int length) { return downloadTable(*chip, image, length, log, log); }
    VirtualHidController hidController;
    // Uses hidController in its initializer, so it must be declared after it.
    std::shared_ptr<VirtualChip> chip = hidController.plug({0xFFF0, 0x0100, 8});
    TableImage image = numberedImage();
    DownloadLog log;
};

// The cursor is restored before the message appears, so the user does not meet the box under a
// wait cursor. A failed download keeps the same order.
const std::vector<std::string> completed = {"wait cursor", "default",
                                            std::string("message:") + downloadCompleteText};
const std::vector<std::string> failed = {"wait cursor", "default",
                                         std::string("message:") + downloadFailedText};

// reports is the length divided by 4, and lastAddress the length less 4: 192 gives 48 and 188.
struct LengthCase {
    int length;
    std::size_t reportSize;
    int reports;
    int lastAddress;
};

TEST_F(DownloadTableTest, EveryTableLengthGoesOutInFullInItsForm) {
    const LengthCase cases[] = {{192, 6, 48, 188},    {240, 6, 60, 236},    {256, 6, 64, 252},
                                {1536, 7, 384, 1532}, {1600, 7, 400, 1596}, {1888, 7, 472, 1884},
                                {1920, 7, 480, 1916}, {2048, 7, 512, 2044}};
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.length);
        // A new chip and log, hiding the fixture's, so that reports and events start empty for
        // each length.
        VirtualChip chip({0xFFF0, 0x0100, 8}, "test");
        DownloadLog log;
        ASSERT_TRUE(downloadTable(chip, image, c.length, log, log));
        EXPECT_EQ(log.events, completed);
        ASSERT_EQ(chip.reports().size(), static_cast<std::size_t>(c.reports));
        EXPECT_EQ(reportCount(c.length), c.reports);
        for (std::size_t i = 0; i < chip.reports().size(); ++i) {
            const auto& r = chip.reports()[i];
            ASSERT_EQ(r.size(), c.reportSize);
            EXPECT_EQ(r[0], 0);
            // The shift binds tighter than the |, so the long form reads as low byte plus 256
            // times high byte.
            const int address = c.reportSize == 6 ? r[1] : r[1] | r[2] << 8;
            EXPECT_EQ(address, static_cast<int>(4 * i));
        }
        const auto& last = chip.reports().back();
        const std::size_t a = static_cast<std::size_t>(c.lastAddress);
        std::vector<std::uint8_t> expected = {0, static_cast<std::uint8_t>(a & 0xFF)};
        if (c.reportSize == 7)
            expected.push_back(static_cast<std::uint8_t>(a >> 8));
        expected.insert(expected.end(), {image[a], image[a + 1], image[a + 2], image[a + 3]});
        EXPECT_EQ(last, expected);
        EXPECT_TRUE(std::equal(image.begin(), image.begin() + c.length, chip.memory().begin()));
    }
}

TEST_F(DownloadTableTest, LongFormLastReportOfA1536ByteTable) {
    ASSERT_TRUE(download(1536));
    // Address 1532 is 0x05FC, sent as 0xFC and then 0x05.
    const std::vector<std::uint8_t> expected = {0,           0xFC,        0x05,       image[1532],
                                                image[1533], image[1534], image[1535]};
    EXPECT_EQ(chip->reports().back(), expected);
}

TEST_F(DownloadTableTest, LengthNotAMultipleOf4FillsTheLastReportFromTheImage) {
    // Ten bytes need three reports, at 0, 4 and 8. The last one also carries bytes 10 and 11,
    // which lie past the table's length but inside the image.
    ASSERT_TRUE(download(10));
    ASSERT_EQ(chip->reports().size(), 3u);
    const std::vector<std::uint8_t> expected = {0, 8, image[8], image[9], image[10], image[11]};
    EXPECT_EQ(chip->reports().back(), expected);
    // At the end of the image the spare bytes still lie inside it.
    VirtualChip chip({0xFFF0, 0x0100, 8}, "end");
    // 4093 rounds up to 1024 reports. The last starts at 4092 and ends with byte 4095, at index 6
    // after the 0 and the two address bytes.
    ASSERT_TRUE(downloadTable(chip, image, 4093, log, log));
    EXPECT_EQ(chip.reports().back()[6], image[4095]);
}

TEST_F(DownloadTableTest, StopsAtTheFirstReportThatFails) {
    struct FailCase {
        const char* name;
        int failAt;
    };
    // 2048 bytes make 512 reports numbered from 0, so 511 is the last one.
    for (const FailCase c :
         {FailCase{"first", 0}, FailCase{"middle", 300}, FailCase{"last", 511}}) {
        SCOPED_TRACE(c.name);
        VirtualChip chip({0xFFF0, 0x0100, 8}, "test");
        DownloadLog log;
        chip.failAtReport(c.failAt);
        EXPECT_FALSE(downloadTable(chip, image, 2048, log, log));
        EXPECT_EQ(log.events, failed);
        // The failed send counts as an attempt but is not stored: failing at 300 gives 301
        // attempts and 300 reports.
        EXPECT_EQ(chip.sendAttempts(), c.failAt + 1); // nothing after the failed one
        EXPECT_EQ(chip.reports().size(), static_cast<std::size_t>(c.failAt));
    }
}

TEST_F(DownloadTableTest, ChipPulledOutMidwayEndsTheDownloadAsFailed) {
    chip->unplugAtReport(200);
    EXPECT_FALSE(download(2048));
    EXPECT_EQ(log.events, failed);
    // 200 reports arrived, and the next attempt found the chip gone.
    EXPECT_EQ(chip->sendAttempts(), 201);
    EXPECT_TRUE(hidController.devices().empty());
    // Started again on the pulled chip: fails at once.
    log.events.clear();
    // The fixture's pointer keeps the pulled chip usable. The new run makes one attempt, which
    // raises the count to 202.
    EXPECT_FALSE(download(2048));
    EXPECT_EQ(chip->sendAttempts(), 202);
}

TEST_F(DownloadTableTest, EmptyTableSendsNothingAndCompletes) {
    // A length of 0 is valid: the cursor and the completion message still appear, though nothing
    // is sent.
    EXPECT_TRUE(download(0));
    EXPECT_EQ(log.events, completed);
    EXPECT_EQ(chip->sendAttempts(), 0);
}

TEST_F(DownloadTableTest, LengthBeyondTheImageSendsNothingAndFails) {
    // -4 is a multiple of 4, so it is refused for its sign, not its alignment. 65536 would turn
    // into 0 if cut to 16 bits and would then pass as an empty table.
    for (int length : {-4, imageSize + 1, 65536}) {
        SCOPED_TRACE(length);
        log.events.clear();
        EXPECT_FALSE(download(length));
        EXPECT_EQ(log.events, failed);
    }
    // Checked after the loop, so it covers all three lengths: they are refused before the first
    // send.
    EXPECT_EQ(chip->sendAttempts(), 0);
}

} // namespace
} // namespace tavrix
