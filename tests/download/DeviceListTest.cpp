#include "download/DeviceList.h"
#include "ScriptedMessageBoxes.h"
#include "download/core/Download.h"
#include "hid/VirtualChipController.h"
#include "hid/vendor/VendorId.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

#include "ProgressSeen.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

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
    // The result box's text for the chip listed `number`.
    static QString result(const char* outcome, int number, const VirtualChip& chip) {
        return QStringLiteral("%1: Tavrix %2 (%3)")
            .arg(QLatin1String(outcome))
            .arg(number)
            .arg(QString::fromStdString(chip.path()));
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
    QAction* allChipsItem() const {
        for (QAction* item : menuDownload.actions())
            if (item->objectName() == QLatin1String("AllChips"))
                return item;
        return nullptr;
    }
    // The table as the chips hold it after a whole download.
    bool holdsTable(const VirtualChip& chip) const {
        return std::equal(table.bytes.begin(), table.bytes.begin() + table.length,
                          chip.memory().begin());
    }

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
    EXPECT_EQ(boxes.shown[0].text, result("Download complete", 1, *second));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tavrix Table Editor"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The chip is written from a worker behind a progress dialog: held midway,
// it leaves the window to take events. The chip gets the table as it stood
// when the item was chosen, the menu starts no second download, and a chip
// that arrives is listed once the download is over.
TEST_F(DeviceListTest, ChipDownloadRunsOnAWorkerBehindAProgressDialog) {
    auto chip = plugChip();
    auto other = plugChip();
    runEventLoopOnce();
    loadTable({Chip::Sylvo, Matrix::M16x8, false});
    const TableImage chosen = table.bytes;
    test::HeldReport held;
    chip->pauseAtReport(100, held.pause());

    test::ProgressSeen progress;
    bool reached = false;
    std::size_t reportsMidway = 0;
    std::size_t boxesMidway = 0;
    QStringList captionsMidway;
    std::shared_ptr<VirtualChip> newcomer;
    test::watchProgress(&menuDownload, QStringLiteral("chipProgress"), progress, [&] {
        reached = held.waitUntilReached();
        reportsMidway = chip->reports().size();
        boxesMidway = boxes.shown.size();
        table.bytes.fill(0xEE);
        newcomer = plugChip();
        hidController->handleEvents(); // the arrival notice, as the loop hands it on
        captionsMidway = captions();
        item(0)->trigger();
        item(1)->trigger();
        allChipsItem()->trigger();
        held.resume();
    });
    item(0)->trigger();

    EXPECT_TRUE(reached);
    EXPECT_EQ(reportsMidway, 100u);
    EXPECT_EQ(boxesMidway, 0u);
    ASSERT_TRUE(progress.found);
    EXPECT_EQ(progress.label, QStringLiteral("Downloading to Tavrix 0..."));
    EXPECT_EQ(progress.maximum, 512);
    EXPECT_EQ(progress.highest, 512);
    EXPECT_EQ(progress.modality, Qt::WindowModal);

    ASSERT_EQ(chip->reports().size(), 512u);
    EXPECT_TRUE(std::equal(chosen.begin(), chosen.begin() + 2048, chip->memory().begin()));
    EXPECT_TRUE(other->reports().empty());
    EXPECT_TRUE(newcomer->reports().empty());
    EXPECT_EQ(boxes.texts(), std::vector<QString>{result("Download complete", 0, *chip)});
    EXPECT_EQ(boxes.shown[0].detail, QString());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(menuDownload.findChild<QProgressDialog*>(), nullptr);

    EXPECT_EQ(captionsMidway, (QStringList{"Tavrix 0", "Tavrix 1"}));
    EXPECT_EQ(captions(), (QStringList{"Tavrix 0", "Tavrix 1", "Tavrix 2"}));
    EXPECT_EQ(list->heldDevices().at(2), newcomer);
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
                           "Set Up Chip Access...", "Why is a chip not listed?..."}));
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
    EXPECT_TRUE(why.contains(QStringLiteral("Options, Chip Vendor ID...")));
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

// "Download failed" keeps its text; the box's detail tells a chip that
// refused from one pulled out, with the report reached.
// The status bar says what each item does while the pointer is over it:
// items of one kind share a tip, items of different kinds do not.
TEST_F(DeviceListTest, EveryItemHasATipOfItsOwnKind) {
    const auto tipsByKind = [this] {
        std::map<QString, QSet<QString>> tips;
        for (const QAction* item : menuDownload.actions()) {
            EXPECT_FALSE(item->statusTip().isEmpty()) << item->objectName().toStdString();
            const QString kind = item->objectName().startsWith(QLatin1String("Tavrix"))
                                     ? QStringLiteral("chip")
                                     : item->objectName();
            tips[kind].insert(item->statusTip());
        }
        QSet<QString> all;
        for (const auto& [kind, texts] : tips) {
            EXPECT_EQ(texts.size(), 1) << kind.toStdString();
            all.unite(texts);
        }
        EXPECT_EQ(all.size(), qsizetype(tips.size()));
        return tips.size();
    };
    runEventLoopOnce();
    EXPECT_EQ(tipsByKind(), 2u); // no chip attached, and why
    auto first = plugChip();
    auto second = plugChip();
    runEventLoopOnce();
    loadTable({Chip::Sylvo, Matrix::M16x8, false});
    EXPECT_EQ(tipsByKind(), 2u); // the chips, and all of them
}

TEST_F(DeviceListTest, FailedDownloadTellsTheReason) {
    const struct {
        bool unplug;
        const char* detail;
    } cases[] = {
        {false, "the chip refused report 4 of 48: Broken pipe"},
        {true, "unplugged after report 3 of 48: the chip holds a part of the table; plug it in "
               "and download again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        boxes.shown.clear();
        auto chip = plugChip();
        runEventLoopOnce();
        loadTable({Chip::Bevra, Matrix::M8x8, false});
        if (c.unplug)
            chip->unplugAtReport(3);
        else
            chip->failAtReport(3);
        item(0)->trigger();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, result("Download failed", 0, *chip));
        EXPECT_EQ(boxes.shown[0].detail, QString::fromUtf8(c.detail));
        if (!c.unplug)
            hidController->unplug(chip);
        runEventLoopOnce();
    }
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
    platform::Answer saveDiscardCancel(QWidget*, const QString&, const QString&, platform::Icon,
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
    int choose(QWidget*, const QString&, const QString&, platform::Icon,
               const std::vector<platform::Choice>&, int choice, const QString&) override {
        return choice;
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
    EXPECT_EQ(boxes.texts, QStringList{result("Download failed", 0, *chip)});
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
    EXPECT_EQ(boxes.texts(), std::vector<QString>{result("Download failed", 0, *chip)});
}

TEST_F(DeviceListTest, AllChipsIsOfferedAfterTheChipsWhenThereAreTwoOrMore) {
    auto first = plugChip();
    runEventLoopOnce();
    EXPECT_EQ(allChipsItem(), nullptr);

    plugChip();
    runEventLoopOnce();
    QAction* all = allChipsItem();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->text(), QStringLiteral("All chips"));
    EXPECT_EQ(menuDownload.actions().indexOf(all), 2);
    EXPECT_FALSE(all->isEnabled()); // no table yet

    loadTable({Chip::Bevra, Matrix::M8x8, false});
    ASSERT_NE(allChipsItem(), nullptr);
    EXPECT_TRUE(allChipsItem()->isEnabled());

    hidController->unplug(first);
    runEventLoopOnce();
    EXPECT_EQ(allChipsItem(), nullptr);
}

// Each chip is written on a thread of its own; a chip that fails leaves the
// others to finish, and one box tells of every chip in the menu's order.
TEST_F(DeviceListTest, AllChipsSendsToEveryChipAndTellsOfEachInOneBox) {
    const auto gauge = std::make_shared<SendsInFlight>();
    std::vector<std::shared_ptr<VirtualChip>> chips;
    for (int k = 0; k < 3; ++k) {
        chips.push_back(plugChip());
        chips.back()->setReportTime(std::chrono::milliseconds(1));
        chips.back()->countSendsIn(gauge);
    }
    chips[1]->failAtReport(5);
    runEventLoopOnce();
    loadTable({Chip::Bevra, Matrix::M8x8, false});

    allChipsItem()->trigger();
    EXPECT_TRUE(holdsTable(*chips[0]));
    EXPECT_TRUE(holdsTable(*chips[2]));
    EXPECT_EQ(chips[1]->sendAttempts(), 6); // it stopped at the refused report
    EXPECT_GT(gauge->most.load(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(menuDownload.findChild<QProgressDialog*>(), nullptr);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tavrix Table Editor"));
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Warning);
    const QStringList lines = boxes.shown[0].text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("2 of 3 chips ok, 1 failed"));
    EXPECT_EQ(lines[1], QString());
    const QRegularExpression ok(QStringLiteral("^Tavrix (\\d) \\(virtual:\\1\\): ok in \\d+ ms$"));
    EXPECT_TRUE(ok.match(lines[2]).hasMatch()) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("Tavrix 1 (virtual:1): failed: the chip refused report 6 "
                                       "of 48: %1")
                            .arg(QString::fromStdString(chips[1]->lastError())));
    EXPECT_FALSE(chips[1]->lastError().empty());
    EXPECT_TRUE(ok.match(lines[4]).hasMatch()) << lines[4].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Tavrix 2 ")));
}

// While the workers write, a chip that arrives must not rebuild the menu,
// which would close the chips under them, and the menu must not start a
// second download; the rebuild comes once the run is over. What is queued
// before the item is chosen runs in the run's own event loop, before the
// workers' notice that they are done.
TEST_F(DeviceListTest, DuringAllChipsTheMenuWaitsAndTakesNoSecondDownload) {
    std::vector<std::shared_ptr<VirtualChip>> chips{plugChip(), plugChip(), plugChip()};
    runEventLoopOnce();
    loadTable({Chip::Sylvo, Matrix::M16x8, false});

    QStringList captionsDuringRun;
    QString progressLabel;
    int progressMaximum = 0;
    std::shared_ptr<VirtualChip> newcomer;
    QMetaObject::invokeMethod(
        &menuDownload,
        [&] {
            newcomer = plugChip();
            hidController->handleEvents(); // the arrival notice, as the loop hands it on
            captionsDuringRun = captions();
            if (const auto* progress =
                    menuDownload.findChild<QProgressDialog*>(QStringLiteral("allChipsProgress"))) {
                progressLabel = progress->labelText();
                progressMaximum = progress->maximum();
            }
            allChipsItem()->trigger();
            item(0)->trigger();
        },
        Qt::QueuedConnection);
    allChipsItem()->trigger();

    EXPECT_EQ(captionsDuringRun, (QStringList{"Tavrix 0", "Tavrix 1", "Tavrix 2"}));
    EXPECT_EQ(progressLabel, QStringLiteral("Downloading to 3 chips..."));
    EXPECT_EQ(progressMaximum, 3 * 512);
    for (const auto& chip : chips) {
        EXPECT_EQ(chip->reports().size(), 512u);
        EXPECT_TRUE(holdsTable(*chip));
    }
    EXPECT_TRUE(newcomer->reports().empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("3 of 3 chips ok\r\n\r\n")));
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::None);

    EXPECT_EQ(captions(), (QStringList{"Tavrix 0", "Tavrix 1", "Tavrix 2", "Tavrix 3"}));
    EXPECT_EQ(list->heldDevices().at(3), newcomer);
    ASSERT_NE(allChipsItem(), nullptr);
    EXPECT_TRUE(allChipsItem()->isEnabled());
}

// A rehearsal the user asked for names its chips as virtual; the controller
// tests stand in for the system's lists them as chips.
TEST_F(DeviceListTest, RehearsalChipsAreListedAsVirtual) {
    plugChip();
    plugChip();
    hidController->markAsRehearsal();
    runEventLoopOnce();
    EXPECT_EQ(captions(), (QStringList{"Tavrix 0 (virtual)", "Tavrix 1 (virtual)"}));
    EXPECT_EQ(item(1)->objectName(), QStringLiteral("Tavrix1"));
    EXPECT_EQ(allChipsItem()->text(), QStringLiteral("All chips"));
}

} // namespace
} // namespace tavrix
