#pragma once

// Every modal message and question of the program goes through MessageBoxes,
// so that tests can answer them from a script (see tests/support/ScriptedMessageBoxes.h).
// platform::messageBoxes() is the implementation in force: the real boxes unless a
// test has installed another.

#include <QCoreApplication>
#include <QString>

#include <vector>

class QWidget;

namespace tavrix::platform {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Answer { Ok, Yes, No, Cancel };

// A button of a box that offers more than yes and no. The platform orders
// the buttons by their role; Escape and closing the box choose the one that
// rejects.
struct Choice {
    enum class Role { Accept, Destroy, Reject };
    QString text;
    Role role;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message with an OK button.
    // `detail`, when given, is shown on request under the text.
    virtual void information(QWidget* parent, const QString& caption, const QString& text,
                             Icon icon, const QString& detail = {}) = 0;
    // Save, Discard and Cancel, as the desktop words and orders them: Save
    // answers Yes, Discard No; closing the box answers Cancel.
    virtual Answer saveDiscardCancel(QWidget* parent, const QString& caption, const QString& text,
                                     Icon icon, Answer defaultAnswer) = 0;
    // Yes and No; closing the box answers No.
    virtual Answer yesNo(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                         Answer defaultAnswer) = 0;
    // A button named `action` and Cancel, Cancel the default; Escape and
    // closing the box cancel. True when the user chose the action. `detail`,
    // when given, is shown on request under the text.
    virtual bool confirm(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                         const QString& action, const QString& detail = {}) = 0;
    // A button for each of `choices`, `defaultChoice` the default; answers
    // the index of the one chosen. `detail` as for information.
    virtual int choose(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                       const std::vector<Choice>& choices, int defaultChoice,
                       const QString& detail = {}) = 0;
};

// The implementation in force. Without setMessageBoxes, the real boxes.
MessageBoxes& messageBoxes();
// Installs `boxes` (not owned; nullptr brings back the real boxes) and
// returns the one it replaces.
MessageBoxes* setMessageBoxes(MessageBoxes* boxes);

// What the About box says of the program's licence; its makers decide it.
inline QString applicationLicence() {
    return QCoreApplication::translate("MessageBoxes", "All rights reserved.");
}

// The title every message of the program carries.
inline QString applicationTitle() {
    return QStringLiteral("Tavrix Table Editor");
}

} // namespace tavrix::platform
