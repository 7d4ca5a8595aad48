#pragma once

// Message boxes for tests: records every box and answers questions from a
// queue. It installs itself while it lives and puts back the previous
// implementation when it goes.

#include "platform/MessageBoxes.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace tavrix::platform {

class ScriptedMessageBoxes final : public MessageBoxes {
public:
    enum class Kind { Information, SaveDiscardCancel, YesNo, Confirm, Choose };
    struct Shown {
        Kind kind;
        QString caption;
        QString text;
        Icon icon;
        Answer defaultAnswer; // Ok for an information box
        Answer answer;        // what the script answered
        QString detail;       // an information, confirm or choice box's detail text
        QString action;       // a confirm box's action button
        QStringList buttons;  // a choice box's buttons
        int choice = -1;      // the index of the button the script chose there
    };

    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Answers for the coming questions, first first. A question asked when
    // the queue is empty gets its default button, as an unattended Enter.
    // A confirm box takes Yes for its action and any other answer as Cancel.
    std::deque<Answer> answers;
    // Answers for the coming choice boxes: the index of the button chosen.
    // An empty queue chooses the default button.
    std::deque<int> choices;
    std::vector<Shown> shown;

    // The texts shown so far, in order.
    std::vector<QString> texts() const;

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

private:
    Answer ask(Kind kind, const QString& caption, const QString& text, Icon icon,
               Answer defaultAnswer);
    MessageBoxes* previous;
};

} // namespace tavrix::platform
