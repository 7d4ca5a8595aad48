#include "Download.h"
#include "VirtualChipController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

// Records the cursor and the messages in the order they happen.
class TDownloadLog final : public TReporter, public TBusyCursor {
public:
    void ShowMessage(const std::string& text) override { Events.push_back("message:" + text); }
    void Show() override { Events.push_back("hourglass"); }
    void Restore() override { Events.push_back("default"); }
    std::vector<std::string> Events;
};

TImage NumberedImage() {
    TImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    return image;
}

class DownloadTableTest : public ::testing::Test {
protected:
    bool Download(int length) { return DownloadTable(*Chip, Image, length, Log, Log); }
    TVirtualHidController HidCtl;
    std::shared_ptr<TVirtualChip> Chip = HidCtl.Plug({0xFFF0, 0x0100, 8});
    TImage Image = NumberedImage();
    TDownloadLog Log;
};

const std::vector<std::string> Completed = {"hourglass", "default",
                                            std::string("message:") + DownloadCompleteText};
const std::vector<std::string> Failed = {"hourglass", "default",
                                         std::string("message:") + DownloadFailedText};

struct TLengthCase {
    int Length;
    std::size_t ReportSize;
    int Reports;
    int LastAddress;
};

TEST_F(DownloadTableTest, EveryTableLengthGoesOutInFullInItsForm) {
    const TLengthCase cases[] = {{192, 6, 48, 188},    {240, 6, 60, 236},    {256, 6, 64, 252},
                                 {1536, 7, 384, 1532}, {1600, 7, 400, 1596}, {1888, 7, 472, 1884},
                                 {1920, 7, 480, 1916}, {2048, 7, 512, 2044}};
    for (const TLengthCase& c : cases) {
        SCOPED_TRACE(c.Length);
        TVirtualChip chip({0xFFF0, 0x0100, 8}, "test");
        TDownloadLog log;
        ASSERT_TRUE(DownloadTable(chip, Image, c.Length, log, log));
        EXPECT_EQ(log.Events, Completed);
        ASSERT_EQ(chip.Reports().size(), static_cast<std::size_t>(c.Reports));
        EXPECT_EQ(ReportCount(c.Length), c.Reports);
        for (std::size_t i = 0; i < chip.Reports().size(); ++i) {
            const auto& r = chip.Reports()[i];
            ASSERT_EQ(r.size(), c.ReportSize);
            EXPECT_EQ(r[0], 0);
            const int address = c.ReportSize == 6 ? r[1] : r[1] | r[2] << 8;
            EXPECT_EQ(address, static_cast<int>(4 * i));
        }
        const auto& last = chip.Reports().back();
        const std::size_t a = static_cast<std::size_t>(c.LastAddress);
        std::vector<std::uint8_t> expected = {0, static_cast<std::uint8_t>(a & 0xFF)};
        if (c.ReportSize == 7)
            expected.push_back(static_cast<std::uint8_t>(a >> 8));
        expected.insert(expected.end(), {Image[a], Image[a + 1], Image[a + 2], Image[a + 3]});
        EXPECT_EQ(last, expected);
        EXPECT_TRUE(std::equal(Image.begin(), Image.begin() + c.Length, chip.Memory().begin()));
    }
}

TEST_F(DownloadTableTest, LongFormLastReportOfA1536ByteTable) {
    ASSERT_TRUE(Download(1536));
    const std::vector<std::uint8_t> expected = {0,           0xFC,        0x05,       Image[1532],
                                                Image[1533], Image[1534], Image[1535]};
    EXPECT_EQ(Chip->Reports().back(), expected);
}

TEST_F(DownloadTableTest, LengthNotAMultipleOf4FillsTheLastReportFromTheImage) {
    ASSERT_TRUE(Download(10));
    ASSERT_EQ(Chip->Reports().size(), 3u);
    const std::vector<std::uint8_t> expected = {0, 8, Image[8], Image[9], Image[10], Image[11]};
    EXPECT_EQ(Chip->Reports().back(), expected);
    // At the end of the image the spare bytes still lie inside it.
    TVirtualChip chip({0xFFF0, 0x0100, 8}, "end");
    ASSERT_TRUE(DownloadTable(chip, Image, 4093, Log, Log));
    EXPECT_EQ(chip.Reports().back()[6], Image[4095]);
}

TEST_F(DownloadTableTest, StopsAtTheFirstReportThatFails) {
    struct TFailCase {
        const char* Name;
        int FailAt;
    };
    for (const TFailCase c :
         {TFailCase{"first", 0}, TFailCase{"middle", 300}, TFailCase{"last", 511}}) {
        SCOPED_TRACE(c.Name);
        TVirtualChip chip({0xFFF0, 0x0100, 8}, "test");
        TDownloadLog log;
        chip.FailAtReport(c.FailAt);
        EXPECT_FALSE(DownloadTable(chip, Image, 2048, log, log));
        EXPECT_EQ(log.Events, Failed);
        EXPECT_EQ(chip.SendAttempts(), c.FailAt + 1); // nothing after the failed one
        EXPECT_EQ(chip.Reports().size(), static_cast<std::size_t>(c.FailAt));
    }
}

TEST_F(DownloadTableTest, ChipPulledOutMidwayEndsTheDownloadAsFailed) {
    Chip->UnplugAtReport(200);
    EXPECT_FALSE(Download(2048));
    EXPECT_EQ(Log.Events, Failed);
    EXPECT_EQ(Chip->SendAttempts(), 201);
    EXPECT_TRUE(HidCtl.Devices().empty());
    // Started again on the pulled chip: fails at once.
    Log.Events.clear();
    EXPECT_FALSE(Download(2048));
    EXPECT_EQ(Chip->SendAttempts(), 202);
}

TEST_F(DownloadTableTest, EmptyTableSendsNothingAndCompletes) {
    EXPECT_TRUE(Download(0));
    EXPECT_EQ(Log.Events, Completed);
    EXPECT_EQ(Chip->SendAttempts(), 0);
}

TEST_F(DownloadTableTest, LengthBeyondTheImageSendsNothingAndFails) {
    for (int length : {-4, ImageSize + 1, 65536}) {
        SCOPED_TRACE(length);
        Log.Events.clear();
        EXPECT_FALSE(Download(length));
        EXPECT_EQ(Log.Events, Failed);
    }
    EXPECT_EQ(Chip->SendAttempts(), 0);
}

} // namespace
} // namespace tavrix
