#include "download/DeviceList.h"
#include "ScriptedMessageBoxes.h"
#include "download/Download.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"
#include "platform/VendorId.h"
#include "platform/VirtualChipController.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace tavrix {
namespace {

class DeviceListTest : public ::testing::Test {
protected:
    DeviceListTest() {
        menuDownload.menuAction()->setEnabled(false);
        auto hidCtl = std::make_unique<VirtualHidController>();
        hidController = hidCtl.get();
        list = std::make_unique<DeviceList>(&menuDownload, std::move(hidCtl),
                                            [this]() -> const KeyTable& { return table; });
    }

    std::shared_ptr<VirtualChip> plugChip(std::uint16_t productId = 0x0100) {
        return hidController->plug({builtInVendorId(), productId, 8});
    }
    void loadTable(TableType type) {
        setTableType(table, type);
        for (int i = 0; i < imageSize; ++i)
            table.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 13);
        list->refresh(); // what the window does when it shows a table
    }
    // Runs what is queued: the first listing, arrival and removal notices.
    static void runEventLoopOnce() { QCoreApplication::processEvents(); }

    // The chips' items; the menu's other items say why there are none.
    QStringList captions() const {
        QStringList captions;
        for (const QAction* item : menuDownload.actions())
            if (item->objectName().startsWith(QLatin1String("Tavrix")))
                captions << item->text();
        return captions;
    }
    QStringList otherCaptions() const {
        QStringList captions;
        for (const QAction* item : menuDownload.actions())
            if (!item->objectName().startsWith(QLatin1String("Tavrix")))
                captions << item->text();
        return captions;
    }
    // Whether the chips' items can be chosen.
    bool enabled() const {
        const QList<QAction*> items = menuDownload.actions();
        return !items.isEmpty() &&
               items.first()->objectName().startsWith(QLatin1String("Tavrix")) &&
               items.first()->isEnabled();
    }
    QAction* item(int tag) const { return menuDownload.actions().at(tag); }

    QMenu menuDownload{QStringLiteral("Download")};
    platform::ScriptedMessageBoxes boxes;
    KeyTable table;
    VirtualHidController* hidController = nullptr;
    std::unique_ptr<DeviceList> list;
};

TEST_F(DeviceListTest, FirstListingWaitsForTheLoopAndStaysDisabledWithoutATable) {
    plugChip();
    hidController->plug(
        {static_cast<std::uint16_t>(builtInVendorId() ^ 1), 0x0100, 8}); // not a chip
    plugChip(0x01FF);
    EXPECT_TRUE(captions().isEmpty());

    runEventLoopOnce();
    EXPECT_EQ(captions(), (QStringList{"Tavrix 0", "Tavrix 1"}));
    EXPECT_EQ(item(1)->data().toInt(), 1);
    EXPECT_FALSE(enabled()); // no table loaded

    loadTable({Chip::Bevra, Matrix::M8x8, false});
    EXPECT_EQ(captions(), (QStringList{"Tavrix 0", "Tavrix 1"}));
    EXPECT_TRUE(enabled());
}

TEST_F(DeviceListTest, NoChipLeavesTheMenuEmptyAndDisabledWithATable) {
    runEventLoopOnce();
    loadTable({Chip::Sylvo, Matrix::M16x8, false});
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_FALSE(enabled());
}

TEST_F(DeviceListTest, NumbersFollowTheListOrderWhenChipsComeAndGo) {
    auto first = plugChip();
    auto second = plugChip();
    runEventLoopOnce();
    loadTable({Chip::Bevra, Matrix::M16x8, false});
    ASSERT_EQ(list->heldDevices().at(0), first);

    hidController->unplug(first);
    runEventLoopOnce();
    EXPECT_EQ(captions(), QStringList{"Tavrix 0"});
    EXPECT_EQ(list->heldDevices().at(0), second);
    EXPECT_FALSE(first->acquired());

    hidController->replug(first);
    runEventLoopOnce();
    EXPECT_EQ(captions(), (QStringList{"Tavrix 0", "Tavrix 1"}));
    EXPECT_EQ(list->heldDevices().at(1), first);

    hidController->unplug(first);
    hidController->unplug(second);
    runEventLoopOnce();
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_FALSE(enabled());
}

TEST_F(DeviceListTest, EveryRebuildReleasesFirstSoEachChipIsHeldOnce) {
    auto a = plugChip();
    auto b = plugChip();
    runEventLoopOnce();
    for (int i = 0; i < 3; ++i)
        list->refresh();
    EXPECT_EQ(list->heldDevices().count(), 2u);
    EXPECT_EQ(captions().size(), 2);
    EXPECT_TRUE(a->acquired() && b->acquired());
}

TEST_F(DeviceListTest, ChoosingAnItemDownloadsTheTableToThatChip) {
    auto first = plugChip();
    auto second = plugChip();
    runEventLoopOnce();
    loadTable({Chip::Sylvo, Matrix::M16x8, false});

    item(1)->trigger();
    EXPECT_TRUE(first->reports().empty());
    ASSERT_EQ(second->reports().size(), 512u);
    EXPECT_TRUE(
        std::equal(table.bytes.begin(), table.bytes.begin() + 2048, second->memory().begin()));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("      Download complete      "));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tavrix Table Editor"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A chip the user may not open is named with the reason, and the menu says
// how to give access; without any chip it says so. The menu always opens.
TEST_F(DeviceListTest, SaysWhyAChipIsMissing) {
    runEventLoopOnce();
    EXPECT_TRUE(menuDownload.menuAction()->isEnabled());
    EXPECT_EQ(otherCaptions(), (QStringList{"No chip attached", "Why is a chip not listed?..."}));
    EXPECT_FALSE(menuDownload.actions().at(0)->isEnabled());

    auto locked = plugChip();
    locked->denyAccess("Permission denied");
    plugChip();
    list->refresh();
    EXPECT_EQ(captions(), QStringList{"Tavrix 0"});
    EXPECT_EQ(otherCaptions(),
              (QStringList{QStringLiteral("%1: cannot be opened (Permission denied)")
                               .arg(QString::fromStdString(locked->path())),
                           "Why is a chip not listed?..."}));
    menuDownload.actions().last()->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("udev rule 70-tavrix.rules")));
}

// Another vendor ID takes effect at once: the old ID's chips are let go and
// the new one's listed. Without a usable ID nothing is a chip, and the
// explanation gives the reason and the ways to set one.
TEST_F(DeviceListTest, FollowsTheChipVendorIdInForce) {
    auto builtIn = plugChip();
    auto other = hidController->plug({0x1234, 0x0100, 8});
    runEventLoopOnce();
    loadTable({Chip::Bevra, Matrix::M8x8, false});
    ASSERT_EQ(list->heldDevices().at(0), builtIn);

    list->setChipVendor({0x1234, "the setting", {}});
    EXPECT_EQ(captions(), QStringList{"Tavrix 0"});
    EXPECT_EQ(list->heldDevices().at(0), other);
    EXPECT_FALSE(builtIn->acquired());
    EXPECT_TRUE(enabled());

    list->setChipVendor({0, {}, "TAVRIX_VENDOR_ID: 'x' is not a USB vendor ID"});
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_FALSE(other->acquired());
    EXPECT_EQ(otherCaptions(),
              (QStringList{"No valid chip vendor ID", "Why is a chip not listed?..."}));
    menuDownload.actions().last()->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString& why = boxes.shown[0].text;
    EXPECT_TRUE(why.contains(QStringLiteral("TAVRIX_VENDOR_ID: 'x' is not a USB vendor ID")))
        << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("Options, Chip vendor ID...")));
    EXPECT_TRUE(why.contains(QStringLiteral("/etc/tavrix/tavrix.conf")));

    list->setChipVendor({0x1234, "the setting", {}});
    EXPECT_EQ(captions(), QStringList{"Tavrix 0"});
    hidController->unplug(other);
    runEventLoopOnce();
    menuDownload.actions().last()->trigger();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(
        boxes.shown[1].text.contains(QStringLiteral("USB vendor ID is 0x1234 (from the setting)")))
        << boxes.shown[1].text.toStdString();
}

// "Download failed" keeps its text; the box's detail says why.
TEST_F(DeviceListTest, FailedDownloadTellsTheReason) {
    auto chip = plugChip();
    runEventLoopOnce();
    loadTable({Chip::Bevra, Matrix::M8x8, false});
    chip->failAtReport(3);
    item(0)->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("      Download failed      "));
    EXPECT_EQ(boxes.shown[0].detail, QString::fromStdString(chip->lastError()));
    EXPECT_FALSE(boxes.shown[0].detail.isEmpty());
}

// The result box runs its own event loop: a removal noticed there rebuilds
// the menu while the item that started the download is still on the stack.
class PumpingBoxes final : public platform::MessageBoxes {
public:
    PumpingBoxes() : previous(platform::setMessageBoxes(this)) {}
    ~PumpingBoxes() override { platform::setMessageBoxes(previous); }
    void information(QWidget*, const QString&, const QString& text, platform::Icon,
                     const QString&) override {
        texts << text;
        QCoreApplication::processEvents();
    }
    platform::Answer yesNoCancel(QWidget*, const QString&, const QString&, platform::Icon,
                                 platform::Answer answer) override {
        return answer;
    }
    platform::Answer yesNo(QWidget*, const QString&, const QString&, platform::Icon,
                           platform::Answer answer) override {
        return answer;
    }
    bool confirm(QWidget*, const QString&, const QString&, platform::Icon, const QString&,
                 const QString&) override {
        return false;
    }
    QStringList texts;

private:
    platform::MessageBoxes* previous;
};

TEST_F(DeviceListTest, ChipPulledOutMidDownloadFailsAndDropsOutOfTheMenu) {
    auto chip = plugChip();
    auto other = plugChip();
    runEventLoopOnce();
    loadTable({Chip::Sylvo, Matrix::M16x8, false});
    chip->unplugAtReport(100);

    PumpingBoxes boxes;
    item(0)->trigger();
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("      Download failed      ")});
    EXPECT_EQ(chip->sendAttempts(), 101);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Rebuilt while the result showed: only the other chip is left.
    EXPECT_EQ(captions(), QStringList{"Tavrix 0"});
    EXPECT_EQ(list->heldDevices().at(0), other);
    EXPECT_TRUE(enabled());
}

TEST_F(DeviceListTest, FailedFirstReportSendsNothingMore) {
    auto chip = plugChip();
    runEventLoopOnce();
    loadTable({Chip::Bevra, Matrix::M8x8, false});
    chip->failAtReport(0);
    item(0)->trigger();
    EXPECT_EQ(chip->sendAttempts(), 1);
    EXPECT_TRUE(chip->reports().empty());
    EXPECT_EQ(boxes.texts(), std::vector<QString>{QStringLiteral("      Download failed      ")});
}

} // namespace
} // namespace tavrix
