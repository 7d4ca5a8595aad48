// Options, Chip Vendor ID...: the user's setting, and the Download menu that
// follows it.

#include "FixedClock.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessageBoxes.h"
#include "editor/MainWindow.h"
#include "hid/VirtualChipController.h"
#include "hid/vendor/VendorId.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

namespace tavrix::test {
namespace {

// Two virtual chips of different vendors are plugged in, and acquired() on each tells which of
// them the window's current vendor ID selects.
class ChipVendorCommand : public ::testing::Test {
protected:
    // Settings left by an earlier run would change the vendor ID, so they go before the window is
    // built. The raw pointer is taken before the move, since the window then owns the controller
    // and the tests still need to plug chips into it.
    ChipVendorCommand() {
        QSettings().clear();
        auto hidCtl = std::make_unique<VirtualHidController>();
        chips = hidCtl.get();
        window = std::make_unique<MainWindow>(clock, nullptr, std::move(hidCtl));
        builtInChip = chips->plug({builtInVendorId(), 0x0100, 8});
        otherChip = chips->plug({0x1234, 0x0101, 8});
        QCoreApplication::processEvents(); // the first listing
    }
    // The window goes first, so that whatever it may store while closing is cleared too. The
    // variable is process-wide and would otherwise reach the next test.
    ~ChipVendorCommand() override {
        window.reset();
        QSettings().clear();
        qunsetenv("TAVRIX_VENDOR_ID");
    }

    // Answers the dialog with `text` typed into it and OK.
    static platform::ScriptedDialogs::Handler answer(const QString& text) {
        // The text is captured by value because the handler runs later, from the queue. A dialog
        // of another kind is reported but still accepted, so the command can finish.
        return [text](QDialog& dialog) {
            auto* input = qobject_cast<QInputDialog*>(&dialog);
            EXPECT_NE(input, nullptr);
            if (input)
                input->setTextValue(text);
            dialog.accept();
            return static_cast<int>(QDialog::Accepted);
        };
    }
    // The handler must be queued before the trigger, because the dialog runs inside it.
    void choose(platform::ScriptedDialogs::Handler handler) {
        dialogs.handlers.push_back(std::move(handler));
        window->findChild<QAction*>(QStringLiteral("actionChipVendor"))->trigger();
    }
    // An invalid QVariant means that the key is absent, which is how a test tells no setting from
    // a stored one.
    static QVariant stored() { return QSettings().value(QStringLiteral("chipVendorId")); }

    FixedClock clock;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDialogs dialogs;
    // Not owned: valid only while the window lives.
    VirtualHidController* chips = nullptr;
    std::unique_ptr<MainWindow> window;
    std::shared_ptr<VirtualChip> builtInChip, otherChip;
};

TEST_F(ChipVendorCommand, AnIdIsStoredAndTheDownloadMenuListsItsChips) {
    EXPECT_TRUE(builtInChip->acquired());
    EXPECT_FALSE(otherChip->acquired());

    // Decimal with blanks around it: 4660 is 0x1234, and the setting is stored in the hexadecimal
    // form.
    choose(answer(QStringLiteral(" 4660 ")));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].objectName, QStringLiteral("chipVendorDialog"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(stored(), QVariant(QStringLiteral("0x1234")));
    EXPECT_TRUE(otherChip->acquired());
    EXPECT_FALSE(builtInChip->acquired());

    // The dialog offers the setting as it stands; Cancel keeps it.
    dialogs.handlers.push_back([](QDialog& dialog) {
        EXPECT_EQ(qobject_cast<QInputDialog*>(&dialog)->textValue(), QStringLiteral("0x1234"));
        EXPECT_TRUE(qobject_cast<QInputDialog*>(&dialog)->labelText().contains(
            QStringLiteral("Now 0x1234, from the setting chipVendorId")));
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    window->findChild<QAction*>(QStringLiteral("actionChipVendor"))->trigger();
    EXPECT_EQ(stored(), QVariant(QStringLiteral("0x1234")));

    // Empty gives the choice back to the system: here the built-in ID.
    choose(answer(QString()));
    EXPECT_FALSE(stored().isValid());
    EXPECT_TRUE(builtInChip->acquired());
    EXPECT_FALSE(otherChip->acquired());
}

TEST_F(ChipVendorCommand, WhatIsNoVendorIdIsRefusedAndNotStored) {
    choose(answer(QStringLiteral("0x1234")));
    // In turn: more than 16 bits, a negative number, hex digits without the 0x prefix, a prefix
    // without digits, and a valid ID with text after it. The setting made above must survive each
    // of them.
    for (const char* bad : {"0x12345", "-1", "12ab", "0x", "0x1234 ours"}) {
        SCOPED_TRACE(bad);
        boxes.shown.clear();
        choose(answer(QString::fromLatin1(bad)));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Warning);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(
            QStringLiteral("Chip vendor ID: '%1' is not a USB vendor ID").arg(bad)))
            << boxes.shown[0].text.toStdString();
        EXPECT_EQ(stored(), QVariant(QStringLiteral("0x1234")));
        EXPECT_TRUE(otherChip->acquired());
    }
}

// The environment variable outranks the setting: the setting is kept, and
// the user is told why the menu does not follow it.
TEST_F(ChipVendorCommand, TheEnvironmentVariableOutranksTheSettingAndSaysSo) {
    // Set after the window was built, so it must be read again when the command runs. No chip has
    // the vendor 0x5678, so the other chip can be acquired only through the variable.
    qputenv("TAVRIX_VENDOR_ID", "0x1234");
    choose(answer(QStringLiteral("0x5678")));
    EXPECT_EQ(stored(), QVariant(QStringLiteral("0x5678")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("TAVRIX_VENDOR_ID")));
    EXPECT_TRUE(otherChip->acquired());
    EXPECT_FALSE(builtInChip->acquired());
}

} // namespace
} // namespace tavrix::test
