/*
 * Answers message box calls from two queues that a test fills beforehand and records every call in
 * shown, without opening a window. The questions with fixed buttons go through ask(), which takes
 * from answers; choose() takes from choices. Both fall back to the caller's default when their
 * queue is empty.
 */
#include "ScriptedMessageBoxes.h"

namespace tavrix::platform {

// The previous pointer is declared last, so the queues and the record exist before the object is
// installed.
ScriptedMessageBoxes::ScriptedMessageBoxes() : previous(setMessageBoxes(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    // Nested instances must end in reverse order, or an outer one would be replaced by a pointer
    // to an object already gone.
    setMessageBoxes(previous);
}

std::vector<QString> ScriptedMessageBoxes::texts() const {
    std::vector<QString> texts;
    // The range is evaluated before the loop variable comes into scope, so the second shown is the
    // member.
    for (const Shown& shown : shown)
        texts.push_back(shown.text);
    return texts;
}

void ScriptedMessageBoxes::information(QWidget*, const QString& caption, const QString& text,
                                       Icon icon, const QString& detail) {
    shown.push_back(
        {Kind::Information, caption, text, icon, Answer::Ok, Answer::Ok, detail, {}, {}, -1});
}

Answer ScriptedMessageBoxes::saveDiscardCancel(QWidget*, const QString& caption,
                                               const QString& text, Icon icon,
                                               Answer defaultAnswer) {
    return ask(Kind::SaveDiscardCancel, caption, text, icon, defaultAnswer);
}

Answer ScriptedMessageBoxes::yesNo(QWidget*, const QString& caption, const QString& text, Icon icon,
                                   Answer defaultAnswer) {
    return ask(Kind::YesNo, caption, text, icon, defaultAnswer);
}

bool ScriptedMessageBoxes::confirm(QWidget*, const QString& caption, const QString& text, Icon icon,
                                   const QString& action, const QString& detail) {
    // Cancel is the default here, so an unscripted confirm box returns false.
    const Answer answer = ask(Kind::Confirm, caption, text, icon, Answer::Cancel);
    // ask() has just appended this box's record, so back() is the one to complete.
    shown.back().detail = detail;
    shown.back().action = action;
    return answer == Answer::Yes;
}

int ScriptedMessageBoxes::choose(QWidget*, const QString& caption, const QString& text, Icon icon,
                                 const std::vector<Choice>& buttons, int defaultChoice,
                                 const QString& detail) {
    int choice = defaultChoice;
    if (!choices.empty()) {
        // The scripted index is not checked against the number of buttons; the caller gets it as
        // queued.
        choice = choices.front();
        choices.pop_front();
    }
    QStringList captions;
    for (const Choice& button : buttons)
        captions << button.text;
    shown.push_back(
        {Kind::Choose, caption, text, icon, Answer::Ok, Answer::Ok, detail, {}, captions, choice});
    return choice;
}

Answer ScriptedMessageBoxes::ask(Kind kind, const QString& caption, const QString& text, Icon icon,
                                 Answer defaultAnswer) {
    Answer answer = defaultAnswer;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    shown.push_back({kind, caption, text, icon, defaultAnswer, answer, {}, {}, {}, -1});
    return answer;
}

} // namespace tavrix::platform
