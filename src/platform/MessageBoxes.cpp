/*
 * Puts the program's modal messages and questions on screen as QMessageBoxes and turns the button
 * pressed into an Answer, a bool or an index. Callers come in through messageBoxes(), which hands
 * out what the seam holds. Boxes made up of OK, Yes and No go through run(); the others build
 * their own box, since their buttons either have no Answer of the same name or carry the caller's
 * words. Every box is a local object whose exec() blocks in a nested event loop, so the result is
 * read before the box is destroyed.
 */
#include "platform/MessageBoxes.h"

#include "platform/Seam.h"

#include <QMessageBox>
#include <QPushButton>

namespace tavrix::platform {

namespace {

// Shows real QMessageBoxes with the given caption, text, icon, buttons and
// default button, raised above the other windows.
class QtMessageBoxes final : public MessageBoxes {
public:
    void information(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                     const QString& detail) override;
    Answer saveDiscardCancel(QWidget* parent, const QString& caption, const QString& text,
                             Icon icon, Answer defaultAnswer) override;
    Answer yesNo(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                 Answer defaultAnswer) override;
    bool confirm(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                 const QString& action, const QString& detail) override;
    int choose(QWidget* parent, const QString& caption, const QString& text, Icon icon,
               const std::vector<Choice>& choices, int defaultChoice,
               const QString& detail) override;
};

Seam<MessageBoxes, QtMessageBoxes> seam;

// There is no default label, so a compiler that checks enum switches can point out an Icon added
// without a case here.
QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQt(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// The way back from toQt(Answer) for the code exec() returns; a button outside the three named
// cases comes back as Ok.
Answer fromQt(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

// The program's texts break lines with CR LF; a label wants a bare LF.
QString forLabel(const QString& text) {
    // Works on a copy, as replace() edits in place: "a\r\nb" becomes "a\nb", while a line feed
    // standing alone stays as it is.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// The default and escape answers must be among `buttons`: Qt looks each up in the box and passes
// over one that isn't there.
Answer run(QWidget* parent, const QString& caption, const QString& text, Icon icon,
           QMessageBox::StandardButtons buttons, Answer defaultAnswer, Answer escapeAnswer,
           const QString& detail = {}) {
    QMessageBox box(toQt(icon), caption, forLabel(text), buttons, parent);
    // By default Qt guesses the format, so a message quoting something like <b> from a file could
    // be rendered as markup instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    // The detail skips forLabel, so a caller has to pass it with bare line feeds; an empty one
    // adds no details button.
    box.setDetailedText(detail);
    box.setDefaultButton(toQt(defaultAnswer));
    box.setEscapeButton(toQt(escapeAnswer));
    box.raise();
    box.activateWindow();
    return fromQt(box.exec());
}

} // namespace

void QtMessageBoxes::information(QWidget* parent, const QString& caption, const QString& text,
                                 Icon icon, const QString& detail) {
    run(parent, caption, text, icon, QMessageBox::Ok, Answer::Ok, Answer::Ok, detail);
}

Answer QtMessageBoxes::saveDiscardCancel(QWidget* parent, const QString& caption,
                                         const QString& text, Icon icon, Answer defaultAnswer) {
    // Built without run() because fromQt has no case for Save or Discard and would turn both into
    // Ok.
    QMessageBox box(toQt(icon), caption, forLabel(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    // Yes stands for Save and No for Discard, as in the result below; Cancel and Ok both make
    // Cancel the default.
    box.setDefaultButton(defaultAnswer == Answer::No    ? QMessageBox::Discard
                         : defaultAnswer == Answer::Yes ? QMessageBox::Save
                                                        : QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.raise();
    box.activateWindow();
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Yes;
    case QMessageBox::Discard:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

Answer QtMessageBoxes::yesNo(QWidget* parent, const QString& caption, const QString& text,
                             Icon icon, Answer defaultAnswer) {
    return run(parent, caption, text, icon, QMessageBox::Yes | QMessageBox::No, defaultAnswer,
               Answer::No);
}

bool QtMessageBoxes::confirm(QWidget* parent, const QString& caption, const QString& text,
                             Icon icon, const QString& action, const QString& detail) {
    // Cancel is the sole standard button and also the default, so pressing Enter straight away
    // does not carry out the action.
    QMessageBox box(toQt(icon), caption, forLabel(text), QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* confirmed = box.addButton(action, QMessageBox::AcceptRole);
    box.setDetailedText(detail);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.raise();
    box.activateWindow();
    box.exec();
    // For a button added with its own text, exec() returns no StandardButton value to test, so the
    // pointer is compared; anything but the action button gives false.
    return box.clickedButton() == confirmed;
}

int QtMessageBoxes::choose(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                           const std::vector<Choice>& choices, int defaultChoice,
                           const QString& detail) {
    QMessageBox box(toQt(icon), caption, forLabel(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(detail);
    // Kept in the order of `choices`, whatever order the platform lays the buttons out in, so a
    // position here is the index to answer with.
    std::vector<QPushButton*> buttons;
    for (const Choice& choice : choices) {
        const QMessageBox::ButtonRole role =
            choice.role == Choice::Role::Accept    ? QMessageBox::AcceptRole
            : choice.role == Choice::Role::Destroy ? QMessageBox::DestructiveRole
                                                   : QMessageBox::RejectRole;
        buttons.push_back(box.addButton(choice.text, role));
        if (choice.role == Choice::Role::Reject)
            box.setEscapeButton(buttons.back());
    }
    // An index out of range, such as -1, sets no default and leaves Qt to pick one.
    if (defaultChoice >= 0 && defaultChoice < static_cast<int>(buttons.size()))
        box.setDefaultButton(buttons[static_cast<std::size_t>(defaultChoice)]);
    box.raise();
    box.activateWindow();
    box.exec();
    // With the choices {Accept, Reject} and defaultChoice 1, the first button answers 0; the
    // second is both default and escape button, so Enter at once or Escape answers 1.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    // Closed some other way: as Escape would.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].role == Choice::Role::Reject)
            return static_cast<int>(i);
    // Reached only when no listed button was clicked and no choice has the Reject role; the value
    // is returned as passed in, even if it is no valid index.
    return defaultChoice;
}

MessageBoxes& messageBoxes() {
    return seam.get();
}

MessageBoxes* setMessageBoxes(MessageBoxes* boxes) {
    return seam.set(boxes);
}

} // namespace tavrix::platform
