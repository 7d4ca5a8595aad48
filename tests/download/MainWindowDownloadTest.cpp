#include "ScriptedMessageBoxes.h"
#include "download/DeviceList.h"
#include "editor/MainWindow.h"
#include "platform/VendorId.h"
#include "platform/VirtualChipController.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "FixedClock.h"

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

    download1->actions().at(0)->trigger();
    EXPECT_EQ(chip->reports().size(), 48u);
    EXPECT_EQ(chip->memory()[191], 0x29);
    EXPECT_EQ(boxes.texts(), std::vector<QString>{QStringLiteral("      Download complete      ")});

    chips.unplug(chip);
    QCoreApplication::processEvents();
    EXPECT_EQ(download1->actions().at(0)->text(), QStringLiteral("No chip attached"));
    EXPECT_TRUE(download1->menuAction()->isEnabled()); // it opens to say so
}

} // namespace
} // namespace tavrix
