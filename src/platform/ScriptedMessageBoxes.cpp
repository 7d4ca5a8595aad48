/*
 * Plays the user for message boxes: both kinds of question go through Ask, which settles the
 * answer and records it with the box. Information boxes are recorded directly and leave the answer
 * queue untouched.
 */
#include "ScriptedMessageBoxes.h"

namespace tavrix::Ui {

TScriptedMessageBoxes::TScriptedMessageBoxes() : Previous(SetMessageBoxes(this)) {}

TScriptedMessageBoxes::~TScriptedMessageBoxes() {
    SetMessageBoxes(Previous);
}

std::vector<QString> TScriptedMessageBoxes::Texts() const {
    std::vector<QString> texts;
    for (const TShown& shown : Shown)
        texts.push_back(shown.Text);
    return texts;
}

void TScriptedMessageBoxes::Information(QWidget*, const QString& caption, const QString& text,
                                        TIcon icon) {
    // Nothing is asked here, so Ok fills both the default and the answer, and a script queues no
    // entry for this box.
    Shown.push_back({TKind::Information, caption, text, icon, TAnswer::Ok, TAnswer::Ok});
}

TAnswer TScriptedMessageBoxes::YesNoCancel(QWidget*, const QString& caption, const QString& text,
                                           TIcon icon, TAnswer defaultAnswer) {
    return Ask(TKind::YesNoCancel, caption, text, icon, defaultAnswer);
}

TAnswer TScriptedMessageBoxes::YesNo(QWidget*, const QString& caption, const QString& text,
                                     TIcon icon, TAnswer defaultAnswer) {
    return Ask(TKind::YesNo, caption, text, icon, defaultAnswer);
}

TAnswer TScriptedMessageBoxes::Ask(TKind kind, const QString& caption, const QString& text,
                                   TIcon icon, TAnswer defaultAnswer) {
    TAnswer answer = defaultAnswer;
    if (!Answers.empty()) {
        answer = Answers.front();
        Answers.pop_front();
    }
    // Recorded once the answer is settled, so the entry holds both: default No with Yes queued
    // gives Default No, Answer Yes.
    Shown.push_back({kind, caption, text, icon, defaultAnswer, answer});
    return answer;
}

} // namespace tavrix::Ui
