// Download, Set Up Chip Access...: offered for a chip that cannot be opened;
// shows the rule, installs it through pkexec and lists the chips again.

#include "FixedClock.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessageBoxes.h"
#include "editor/ChipAccessDialog.h"
#include "editor/MainWindow.h"
#include "hid/UdevRule.h"
#include "hid/VirtualChipController.h"
#include "hid/vendor/VendorId.h"
#include "platform/ProgramRunner.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>

#include <gtest/gtest.h>

namespace tavrix::test {
namespace {

// Answers for pkexec: records what it was asked to run, and runs `effect`
// as the install would.
class ScriptedPrograms final : public platform::ProgramRunner {
public:
    ScriptedPrograms() : previous(platform::setPrograms(this)) {}
    ~ScriptedPrograms() override { platform::setPrograms(previous); }
    ScriptedPrograms(const ScriptedPrograms&) = delete;
    ScriptedPrograms& operator=(const ScriptedPrograms&) = delete;

    platform::ProgramResult run(const QString& program, const QStringList& arguments) override {
        runs.push_back(QStringList{program} + arguments);
        if (effect)
            effect();
        return answer;
    }

    platform::ProgramResult answer{true, 0, {}};
    std::function<void()> effect;
    std::vector<QStringList> runs;

private:
    platform::ProgramRunner* previous;
};

class ChipAccessCommand : public ::testing::Test {
protected:
    ChipAccessCommand() {
        QSettings().clear();
        auto hidCtl = std::make_unique<VirtualHidController>();
        chips = hidCtl.get();
        window = std::make_unique<MainWindow>(clock, nullptr, std::move(hidCtl));
        locked = chips->plug({builtInVendorId(), 0x0100, 8});
        locked->denyAccess("Permission denied");
        QCoreApplication::processEvents(); // the first listing
    }
    ~ChipAccessCommand() override {
        window.reset();
        QSettings().clear();
    }

    QAction* item(const char* name) const {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }

    FixedClock clock;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDialogs dialogs;
    ScriptedPrograms programs;
    VirtualHidController* chips = nullptr;
    std::unique_ptr<MainWindow> window;
    std::shared_ptr<VirtualChip> locked;
};

TEST_F(ChipAccessCommand, InstallShowsTheRuleRunsPkexecAndListsTheChipAgain) {
    ASSERT_NE(item("chipAccess"), nullptr);
    EXPECT_EQ(item("chipAccess")->text(), QStringLiteral("Set Up Chip Access..."));
    QString ruleShown;
    dialogs.handlers.push_back([&](QDialog& dialog) {
        ruleShown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("udevRule"))->toPlainText();
        return static_cast<int>(QDialog::Accepted);
    });
    // The rule gives the user access, as udev would on the chip's node.
    programs.effect = [this] { locked->denyAccess({}); };
    item("chipAccess")->trigger();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].objectName, QStringLiteral("chipAccessDialog"));
    EXPECT_EQ(ruleShown, QString::fromStdString(udevRule(builtInVendorId())));
    ASSERT_EQ(programs.runs.size(), 1u);
    QStringList expected;
    for (const std::string& arg :
         pkexecInstallCommand(tableToolPath().toStdString(), builtInVendorId()))
        expected << QString::fromStdString(arg);
    EXPECT_EQ(programs.runs[0], expected);
    EXPECT_FALSE(tableToolPath().isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Chip access is set up")));
    // Listed again: the chip is 'Tavrix 0' and access is no longer offered.
    EXPECT_TRUE(locked->acquired());
    QStringList captions;
    for (const QAction* action :
         window->findChild<QMenu*>(QStringLiteral("menuDownload"))->actions())
        captions << action->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Tavrix 0"))) << captions.join(',').toStdString();
    EXPECT_FALSE(captions.contains(QStringLiteral("Set Up Chip Access...")));
}

TEST_F(ChipAccessCommand, CancelRunsNothing) {
    dialogs.handlers.push_back(platform::ScriptedDialogs::reject());
    item("chipAccess")->trigger();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(programs.runs.empty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(locked->acquired());
}

// Another vendor ID installs nothing by itself; the rule set up afterwards
// is for the ID in force.
TEST_F(ChipAccessCommand, TheRuleIsForTheVendorIdInForceWhenTheUserAsks) {
    auto other = chips->plug({0x1234, 0x01ff, 8});
    other->denyAccess("Permission denied");
    dialogs.handlers.push_back([](QDialog& dialog) {
        qobject_cast<QInputDialog*>(&dialog)->setTextValue(QStringLiteral("0x1234"));
        return static_cast<int>(QDialog::Accepted);
    });
    window->findChild<QAction*>(QStringLiteral("actionChipVendor"))->trigger();
    EXPECT_TRUE(programs.runs.empty());

    QString ruleShown;
    dialogs.handlers.push_back([&](QDialog& dialog) {
        ruleShown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("udevRule"))->toPlainText();
        return static_cast<int>(QDialog::Accepted);
    });
    item("chipAccess")->trigger();
    EXPECT_EQ(ruleShown, QString::fromStdString(udevRule(0x1234)));
    ASSERT_EQ(programs.runs.size(), 1u);
    EXPECT_TRUE(programs.runs[0].contains(QStringLiteral("0x1234")));
}

TEST_F(ChipAccessCommand, AFailedInstallSaysWhyAndListsNothingNew) {
    const struct {
        platform::ProgramResult result;
        const char* says;
    } cases[] = {
        {{false, -1, QStringLiteral("No such file or directory")}, "could not be started"},
        {{true, 126, {}}, "the administrator's password was not given"},
        {{true, 1, QStringLiteral("udevadm failed")}, "udev did not take it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        boxes.shown.clear();
        programs.answer = c.result;
        dialogs.handlers.push_back(platform::ScriptedDialogs::accept());
        EXPECT_FALSE(setUpChipAccess(window.get(), builtInVendorId()));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromLatin1(c.says)))
            << boxes.shown[0].text.toStdString();
        EXPECT_EQ(boxes.shown[0].detail, c.result.output);
    }
    EXPECT_FALSE(locked->acquired());
}

} // namespace
} // namespace tavrix::test
