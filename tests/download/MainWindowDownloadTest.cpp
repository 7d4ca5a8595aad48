#include "ScriptedMessageBoxes.h"
#include "download/DeviceList.h"
#include "download/RehearsalOption.h"
#include "editor/MainWindow.h"
#include "hid/VirtualChipController.h"
#include "hid/vendor/VendorId.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "FixedClock.h"
#include "ProgressSeen.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

// The window's Download menu, driven by a virtual controller.
TEST(MainWindowDownload, ShowingATableEnablesTheChipItemThatDownloadsTheImage) {
    test::FixedClock clock;
    platform::ScriptedMessageBoxes boxes;
    auto hidCtl = std::make_unique<VirtualHidController>();
    VirtualHidController& chips = *hidCtl;
    MainWindow window(clock, nullptr, std::move(hidCtl));
    auto chip = chips.plug({builtInVendorId(), 0x0100, 8});
    QMenu* download1 = window.downloadMenu();

    QCoreApplication::processEvents(); // the first listing
    ASSERT_EQ(download1->actions().size(), 1);
    EXPECT_EQ(download1->actions().at(0)->text(), QStringLiteral("Tavrix 0"));
    EXPECT_FALSE(download1->actions().at(0)->isEnabled()); // no table yet

    window.document().newTable({Chip::Bevra, Matrix::M8x8, false}, "/nonexistent/Untitled1.asm");
    window.document().table().bytes[191] = 0x29; // what the editor last wrote to the image
    window.showLoadedTable();
    ASSERT_TRUE(download1->actions().at(0)->isEnabled());

    test::ProgressSeen progress;
    test::watchProgress(&window, QStringLiteral("chipProgress"), progress);
    download1->actions().at(0)->trigger();
    EXPECT_TRUE(progress.found); // modal to the window, counting the table's 48 reports
    EXPECT_EQ(progress.modality, Qt::WindowModal);
    EXPECT_EQ(progress.maximum, 48);
    EXPECT_EQ(progress.highest, 48);
    EXPECT_EQ(chip->reports().size(), 48u);
    EXPECT_TRUE(std::equal(chip->memory().begin(), chip->memory().begin() + 192,
                           window.document().table().bytes.begin()));
    EXPECT_EQ(chip->memory()[191], 0x29);
    // The box names the chip that took the table.
    EXPECT_EQ(boxes.texts(), std::vector<QString>{QStringLiteral("Download complete: Tavrix 0 (%1)")
                                                      .arg(QString::fromStdString(chip->path()))});
    // The box offers to try the keys out; OK is the default.
    EXPECT_EQ(boxes.shown.back().buttons, (QStringList{"&Test Keys", "OK"}));
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("actionTestKeys"))->isChecked());
    boxes.choices = {0};
    download1->actions().at(0)->trigger();
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("actionTestKeys"))->isChecked());
    window.findChild<QAction*>(QStringLiteral("actionTestKeys"))->setChecked(false);

    chips.unplug(chip);
    QCoreApplication::processEvents();
    EXPECT_EQ(download1->actions().at(0)->text(), QStringLiteral("No chip attached"));
    EXPECT_TRUE(download1->menuAction()->isEnabled()); // it opens to say so
}

// tavrix-editor --virtual-chips N [--report-ms T]: what the editor starts
// with, or why it refuses to start.
TEST(EditorRehearsal, OptionValues) {
    // One command line and its result. An option that was not given is nullopt, shown as "(none)"
    // in the trace.
    struct Row {
        std::optional<QString> chips;
        std::optional<QString> reportMs;
        std::optional<std::size_t> wantChips; // nullopt: no rehearsal
        // Compared when a rehearsal comes back; in the refused rows the 0 is a filler.
        int wantReportMs;
        QString wantError;
    };
    using S = QString;
    const auto badChips = [](const char* value) {
        return S("--virtual-chips needs a number of chips from 0 to 128, not '%1'").arg(value);
    };
    const auto badMs = [](const char* value) {
        return S("--report-ms needs a number of milliseconds from 0 to 1000, not '%1'").arg(value);
    };
    // Both ends of each range are tried from inside, and 129 and 1001 from just outside. Zero
    // chips is still a rehearsal, unlike no option at all, which gives neither a rehearsal nor an
    // error. The twenty-digit number is too big for 64 bits and must be refused, not wrapped
    // round. " 5" and "-0" are refused although a lenient number parser would read them as 5 and
    // 0.
    const Row rows[] = {
        {{}, {}, {}, 0, {}},
        {S("3"), {}, 3, 0, {}},
        {S("0"), S("1000"), 0, 1000, {}},
        {S("128"), S("5"), 128, 5, {}},
        {S("129"), {}, {}, 0, badChips("129")},
        {S("-1"), {}, {}, 0, badChips("-1")},
        {S("3x"), {}, {}, 0, badChips("3x")},
        {S(""), {}, {}, 0, badChips("")},
        {S("99999999999999999999"), {}, {}, 0, badChips("99999999999999999999")},
        {S("3"), S("1001"), {}, 0, badMs("1001")},
        {S("3"), S(" 5"), {}, 0, badMs(" 5")},
        {S("3"), S("-0"), {}, 0, badMs("-0")},
        {{}, S("5"), {}, 0, S("--report-ms needs --virtual-chips")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chips.value_or("(none)").toStdString() + " / " +
                     row.reportMs.value_or("(none)").toStdString());
        // Filled beforehand so that the accepted rows prove the parser clears an old message.
        QString error = QStringLiteral("left over");
        const std::optional<Rehearsal> got = parseRehearsal(row.chips, row.reportMs, error);
        EXPECT_EQ(error, row.wantError);
        // Stops here on a mismatch, so wantChips is known to hold a value when it is dereferenced
        // below.
        ASSERT_EQ(got.has_value(), row.wantChips.has_value());
        if (got) {
            EXPECT_EQ(got->chips, *row.wantChips);
            EXPECT_EQ(got->reportMs, row.wantReportMs);
        }
    }
}

// The editor started with virtual chips lists them, as virtual, under the
// chip vendor ID it uses, and sends to them all.
TEST(EditorRehearsal, WindowListsTheVirtualChipsAndSendsToThemAll) {
    test::FixedClock clock;
    platform::ScriptedMessageBoxes boxes;
    auto hidCtl = rehearsalController({3, 0}, builtInVendorId());
    ASSERT_TRUE(hidCtl->isRehearsal());
    // Collected before the controller moves into the window; the shared pointers let the test read
    // each chip's memory afterwards. The static cast checks nothing at run time and relies on a
    // rehearsal controller holding VirtualChip objects.
    std::vector<std::shared_ptr<VirtualChip>> chips;
    for (const HidDevicePtr& device : hidCtl->devices())
        chips.push_back(std::static_pointer_cast<VirtualChip>(device));
    MainWindow window(clock, nullptr, std::move(hidCtl));
    QMenu* download = window.downloadMenu();
    QCoreApplication::processEvents(); // the first listing

    QStringList texts;
    for (const QAction* item : download->actions())
        texts << item->text();
    EXPECT_EQ(texts, (QStringList{"Tavrix 0 (virtual)", "Tavrix 1 (virtual)", "Tavrix 2 (virtual)",
                                  "All chips"}));

    window.document().newTable({Chip::Bevra, Matrix::M8x8, false}, "/nonexistent/Untitled1.asm");
    window.document().table().bytes[191] = 0x29;
    window.showLoadedTable();
    // Index 3 is "All chips", which follows the three single chips at 0 to 2.
    download->actions().at(3)->trigger();
    // One box reports on all three chips together. The check also guards the shown[0] access that
    // follows.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("3 of 3 chips ok\r\n\r\n")));
    for (const auto& chip : chips) {
        EXPECT_EQ(chip->productID(), 0x0100);
        EXPECT_EQ(chip->memory()[191], 0x29);
    }
}

} // namespace
} // namespace tavrix
