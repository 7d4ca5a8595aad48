#include "DeviceList.h"
#include "Download.h"
#include "MessageBoxReporter.h"
#include "MessageBoxes.h"
#include "ScriptedMessageBoxes.h"
#include "VendorId.h"
#include "VirtualChipController.h"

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
        Download1.menuAction()->setEnabled(false);
        auto hidCtl = std::make_unique<TVirtualHidController>();
        HidCtl = hidCtl.get();
        List = std::make_unique<TDeviceList>(
            &Download1, std::move(hidCtl), [this]() -> const TKeyTable& { return Table; },
            Reporter);
    }

    std::shared_ptr<TVirtualChip> PlugChip(std::uint16_t productId = 0x0100) {
        return HidCtl->Plug({TavrixVendorId(), productId, 8});
    }
    void LoadTable(TTableType type) {
        SetTableType(Table, type);
        for (int i = 0; i < ImageSize; ++i)
            Table.Bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 13);
        List->DeviceChange(); // what the window does when it shows a table
    }
    // Runs what is queued: the first listing, arrival and removal notices.
    static void RunEventLoopOnce() { QCoreApplication::processEvents(); }

    QStringList Captions() const {
        QStringList captions;
        for (const QAction* item : Download1.actions())
            captions << item->text();
        return captions;
    }
    bool Enabled() const { return Download1.menuAction()->isEnabled(); }
    QAction* Item(int tag) const { return Download1.actions().at(tag); }

    QMenu Download1{QStringLiteral("Download")};
    Ui::TScriptedMessageBoxes Boxes;
    Ui::TMessageBoxReporter Reporter;
    TKeyTable Table;
    TVirtualHidController* HidCtl = nullptr;
    std::unique_ptr<TDeviceList> List;
};

TEST_F(DeviceListTest, FirstListingWaitsForTheLoopAndStaysDisabledWithoutATable) {
    PlugChip();
    HidCtl->Plug({static_cast<std::uint16_t>(TavrixVendorId() ^ 1), 0x0100, 8}); // not a chip
    PlugChip(0x01FF);
    EXPECT_TRUE(Captions().isEmpty());

    RunEventLoopOnce();
    EXPECT_EQ(Captions(), (QStringList{"Tavrix 0", "Tavrix 1"}));
    EXPECT_EQ(Item(1)->data().toInt(), 1);
    EXPECT_FALSE(Enabled()); // no table loaded

    LoadTable({txcBevra, txm8x8, false});
    EXPECT_EQ(Captions(), (QStringList{"Tavrix 0", "Tavrix 1"}));
    EXPECT_TRUE(Enabled());
}

TEST_F(DeviceListTest, NoChipLeavesTheMenuEmptyAndDisabledWithATable) {
    RunEventLoopOnce();
    LoadTable({txcSylvo, txm16x8, false});
    EXPECT_TRUE(Captions().isEmpty());
    EXPECT_FALSE(Enabled());
}

TEST_F(DeviceListTest, NumbersFollowTheListOrderWhenChipsComeAndGo) {
    auto first = PlugChip();
    auto second = PlugChip();
    RunEventLoopOnce();
    LoadTable({txcBevra, txm16x8, false});
    ASSERT_EQ(List->HeldDevices().At(0), first);

    HidCtl->Unplug(first);
    RunEventLoopOnce();
    EXPECT_EQ(Captions(), QStringList{"Tavrix 0"});
    EXPECT_EQ(List->HeldDevices().At(0), second);
    EXPECT_FALSE(first->Acquired());

    HidCtl->Replug(first);
    RunEventLoopOnce();
    EXPECT_EQ(Captions(), (QStringList{"Tavrix 0", "Tavrix 1"}));
    EXPECT_EQ(List->HeldDevices().At(1), first);

    HidCtl->Unplug(first);
    HidCtl->Unplug(second);
    RunEventLoopOnce();
    EXPECT_TRUE(Captions().isEmpty());
    EXPECT_FALSE(Enabled());
}

TEST_F(DeviceListTest, EveryRebuildReleasesFirstSoEachChipIsHeldOnce) {
    auto a = PlugChip();
    auto b = PlugChip();
    RunEventLoopOnce();
    for (int i = 0; i < 3; ++i)
        List->DeviceChange();
    EXPECT_EQ(List->HeldDevices().Count(), 2u);
    EXPECT_EQ(Captions().size(), 2);
    EXPECT_TRUE(a->Acquired() && b->Acquired());
}

TEST_F(DeviceListTest, ChoosingAnItemDownloadsTheTableToThatChip) {
    auto first = PlugChip();
    auto second = PlugChip();
    RunEventLoopOnce();
    LoadTable({txcSylvo, txm16x8, false});

    Item(1)->trigger();
    EXPECT_TRUE(first->Reports().empty());
    ASSERT_EQ(second->Reports().size(), 512u);
    EXPECT_TRUE(
        std::equal(Table.Bytes.begin(), Table.Bytes.begin() + 2048, second->Memory().begin()));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, QStringLiteral("      Download complete      "));
    EXPECT_EQ(Boxes.Shown[0].Caption, QStringLiteral("Tavrix Table Editor"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The result box runs its own event loop: a removal noticed there rebuilds
// the menu while the item that started the download is still on the stack.
class TPumpingBoxes final : public Ui::TMessageBoxes {
public:
    TPumpingBoxes() : Previous(Ui::SetMessageBoxes(this)) {}
    ~TPumpingBoxes() override { Ui::SetMessageBoxes(Previous); }
    void Information(QWidget*, const QString&, const QString& text, Ui::TIcon) override {
        Texts << text;
        QCoreApplication::processEvents();
    }
    Ui::TAnswer YesNoCancel(QWidget*, const QString&, const QString&, Ui::TIcon,
                            Ui::TAnswer answer) override {
        return answer;
    }
    Ui::TAnswer YesNo(QWidget*, const QString&, const QString&, Ui::TIcon,
                      Ui::TAnswer answer) override {
        return answer;
    }
    QStringList Texts;

private:
    Ui::TMessageBoxes* Previous;
};

TEST_F(DeviceListTest, ChipPulledOutMidDownloadFailsAndDropsOutOfTheMenu) {
    auto chip = PlugChip();
    auto other = PlugChip();
    RunEventLoopOnce();
    LoadTable({txcSylvo, txm16x8, false});
    chip->UnplugAtReport(100);

    TPumpingBoxes boxes;
    Item(0)->trigger();
    EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("      Download failed      ")});
    EXPECT_EQ(chip->SendAttempts(), 101);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Rebuilt while the result showed: only the other chip is left.
    EXPECT_EQ(Captions(), QStringList{"Tavrix 0"});
    EXPECT_EQ(List->HeldDevices().At(0), other);
    EXPECT_TRUE(Enabled());
}

TEST_F(DeviceListTest, FailedFirstReportSendsNothingMore) {
    auto chip = PlugChip();
    RunEventLoopOnce();
    LoadTable({txcBevra, txm8x8, false});
    chip->FailAtReport(0);
    Item(0)->trigger();
    EXPECT_EQ(chip->SendAttempts(), 1);
    EXPECT_TRUE(chip->Reports().empty());
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("      Download failed      ")});
}

} // namespace
} // namespace tavrix
