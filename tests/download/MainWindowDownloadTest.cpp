#include "DeviceList.h"
#include "KeyTableMain.h"
#include "ScriptedMessageBoxes.h"
#include "VendorId.h"
#include "VirtualChipController.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace tavrix {
namespace {

class TFixedClock final : public TClock {
public:
    TDateTime Now() const override { return {2024, 5, 6, 7, 8, 9}; }
};

// The window's Download menu, driven by a virtual controller.
TEST(MainWindowDownload, ShowingATableEnablesTheMenuAndItsItemDownloadsTheImage) {
    TFixedClock clock;
    Ui::TScriptedMessageBoxes boxes;
    auto hidCtl = std::make_unique<TVirtualHidController>();
    TVirtualHidController& chips = *hidCtl;
    TKeyMain window(clock, nullptr, std::move(hidCtl));
    auto chip = chips.Plug({TavrixVendorId(), 0x0100, 8});
    QMenu* download1 = window.DownloadMenu();

    QCoreApplication::processEvents(); // the first listing
    ASSERT_EQ(download1->actions().size(), 1);
    EXPECT_EQ(download1->actions().at(0)->text(), QStringLiteral("Tavrix 0"));
    EXPECT_FALSE(download1->menuAction()->isEnabled());

    window.Document().New({txcBevra, txm8x8, false}, "/nonexistent/Untitled1.asm");
    window.Document().Table().Bytes[191] = 0x29; // what the editor last wrote to the image
    window.ShowLoadedTable();
    ASSERT_TRUE(download1->menuAction()->isEnabled());

    download1->actions().at(0)->trigger();
    EXPECT_EQ(chip->Reports().size(), 48u);
    EXPECT_EQ(chip->Memory()[191], 0x29);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{QStringLiteral("      Download complete      ")});

    chips.Unplug(chip);
    QCoreApplication::processEvents();
    EXPECT_TRUE(download1->actions().isEmpty());
    EXPECT_FALSE(download1->menuAction()->isEnabled());
}

} // namespace
} // namespace tavrix
