#include "editor/ChipAccessDialog.h"

#include "editor/DialogButtons.h"
#include "hid/UdevRule.h"
#include "platform/DialogRunner.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTextDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>

namespace tavrix {

namespace {

// pkexec's own statuses: the password dialog was dismissed, or the password
// refused.
constexpr int pkexecDismissed = 126;
constexpr int pkexecNotAuthorized = 127;

void tellFailure(QWidget* parent, const QString& why, const QString& detail) {
    platform::messageBoxes().information(parent, platform::applicationTitle(), why,
                                         platform::Icon::Warning, detail);
}

} // namespace

QString tableToolPath() {
    const QString tool = QStringLiteral("tavrix-table");
    QStringList places{QCoreApplication::applicationDirPath() + QLatin1Char('/') + tool};
#ifdef TAVRIX_TOOL_BUILD_PATH
    places << QStringLiteral(TAVRIX_TOOL_BUILD_PATH);
#endif
    for (const QString& place : places)
        if (const QFileInfo program(place); program.isFile() && program.isExecutable())
            return program.absoluteFilePath();
    return QStandardPaths::findExecutable(tool);
}

bool setUpChipAccess(QWidget* parent, std::uint16_t vendorId) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("chipAccessDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("ChipAccessDialog", "Set Up Chip Access"));
    const QString path = QStringLiteral("%1/%2").arg(QLatin1String(localUdevRulesDir),
                                                     QLatin1String(udevRuleFileName));
    auto* intro = new QLabel(
        QCoreApplication::translate(
            "ChipAccessDialog",
            "A Tavrix chip is attached that you may not open. This udev rule lets the user at "
            "the desk open the chips with vendor ID %1 and a product ID from 0x0100 to 0x01ff. "
            "Install writes it as %2, which needs the administrator's password; udev then "
            "applies it to the chips attached.")
            .arg(QStringLiteral("0x%1").arg(vendorId, 4, 16, QLatin1Char('0')), path),
        &dialog);
    intro->setWordWrap(true);
    auto* rule = new QPlainTextEdit(QString::fromStdString(udevRule(vendorId)), &dialog);
    rule->setObjectName(QStringLiteral("udevRule"));
    rule->setReadOnly(true);
    rule->setLineWrapMode(QPlainTextEdit::NoWrap);
    rule->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The rule is read whole before it is installed: the box fits it.
    const QFontMetrics metrics(rule->font());
    const QStringList lines = rule->toPlainText().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margins = 2 * (rule->frameWidth() + int(rule->document()->documentMargin()) + 2);
    rule->setMinimumSize(widest + margins, metrics.lineSpacing() * int(lines.size()) + margins);
    QPushButton* install = makeDialogButton(
        dialog, "install", QCoreApplication::translate("ChipAccessDialog", "&Install"));
    QPushButton* cancel = makeDialogButton(
        dialog, "cancel", QCoreApplication::translate("ChipAccessDialog", "Cancel"));
    layOutDialog(dialog, {intro, rule}, install, cancel);
    if (platform::dialogs().exec(dialog) != QDialog::Accepted)
        return false;

    const QString tool = tableToolPath();
    if (tool.isEmpty()) {
        tellFailure(parent,
                    QCoreApplication::translate(
                        "ChipAccessDialog",
                        "The rule was not installed: tavrix-table, which installs it, "
                        "was not found."),
                    {});
        return false;
    }
    QStringList arguments;
    for (const std::string& arg : pkexecInstallCommand(tool.toStdString(), vendorId))
        arguments << QString::fromStdString(arg);
    const QString program = arguments.takeFirst();
    const platform::ProgramResult result = platform::programs().run(program, arguments);
    if (!result.started) {
        tellFailure(parent,
                    QCoreApplication::translate(
                        "ChipAccessDialog",
                        "The rule was not installed: pkexec (polkit), which asks for the "
                        "administrator's password, could not be started."),
                    result.output);
        return false;
    }
    if (result.exitCode == pkexecDismissed || result.exitCode == pkexecNotAuthorized) {
        tellFailure(parent,
                    QCoreApplication::translate(
                        "ChipAccessDialog",
                        "The rule was not installed: the administrator's password was "
                        "not given."),
                    result.output);
        return false;
    }
    if (result.exitCode != 0) {
        tellFailure(
            parent,
            QCoreApplication::translate(
                "ChipAccessDialog", "The rule could not be installed, or udev did not take it."),
            result.output);
        return false;
    }
    platform::messageBoxes().information(
        parent, platform::applicationTitle(),
        QCoreApplication::translate(
            "ChipAccessDialog",
            "Chip access is set up: the chips attached are listed again. A chip still not "
            "listed takes the rule once it is plugged in again."),
        platform::Icon::Information);
    return true;
}

} // namespace tavrix
