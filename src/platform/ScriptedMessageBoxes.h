#pragma once

// Message boxes for tests: records every box and answers questions from a
// queue. It installs itself while it lives and puts back the previous
// implementation when it goes.

#include "MessageBoxes.h"

#include <deque>
#include <vector>

namespace tavrix::Ui {

class TScriptedMessageBoxes final : public TMessageBoxes {
public:
    enum class TKind { Information, YesNoCancel, YesNo };
    struct TShown {
        TKind Kind;
        QString Caption;
        QString Text;
        TIcon Icon;
        TAnswer Default; // Ok for an information box
        TAnswer Answer;  // what the script answered
    };

    TScriptedMessageBoxes();
    ~TScriptedMessageBoxes() override;
    TScriptedMessageBoxes(const TScriptedMessageBoxes&) = delete;
    TScriptedMessageBoxes& operator=(const TScriptedMessageBoxes&) = delete;

    // Answers for the coming questions, first first. A question asked when
    // the queue is empty gets its default button, as an unattended Enter.
    std::deque<TAnswer> Answers;
    std::vector<TShown> Shown;

    // The texts shown so far, in order.
    std::vector<QString> Texts() const;

    void Information(QWidget* parent, const QString& caption, const QString& text,
                     TIcon icon) override;
    TAnswer YesNoCancel(QWidget* parent, const QString& caption, const QString& text, TIcon icon,
                        TAnswer defaultAnswer) override;
    TAnswer YesNo(QWidget* parent, const QString& caption, const QString& text, TIcon icon,
                  TAnswer defaultAnswer) override;

private:
    TAnswer Ask(TKind kind, const QString& caption, const QString& text, TIcon icon,
                TAnswer defaultAnswer);
    TMessageBoxes* Previous;
};

} // namespace tavrix::Ui
