#pragma once

// Every modal message and question of the program goes through TMessageBoxes,
// so that tests can answer them from a script (see ScriptedMessageBoxes.h).
// Ui::MessageBoxes() is the implementation in force: the real boxes unless a
// test has installed another.

#include <QString>

class QWidget;

namespace tavrix::Ui {

enum class TIcon { None, Information, Warning, Critical, Question };
enum class TAnswer { Ok, Yes, No, Cancel };

class TMessageBoxes {
public:
    virtual ~TMessageBoxes() = default;
    // A message with an OK button.
    virtual void Information(QWidget* parent, const QString& caption, const QString& text,
                             TIcon icon) = 0;
    // Yes, No and Cancel; closing the box answers Cancel.
    virtual TAnswer YesNoCancel(QWidget* parent, const QString& caption, const QString& text,
                                TIcon icon, TAnswer defaultAnswer) = 0;
    // Yes and No; closing the box answers No.
    virtual TAnswer YesNo(QWidget* parent, const QString& caption, const QString& text, TIcon icon,
                          TAnswer defaultAnswer) = 0;
};

// Shows real QMessageBoxes with the given caption, text, icon, buttons and
// default button, raised above the other windows.
class TQtMessageBoxes final : public TMessageBoxes {
public:
    void Information(QWidget* parent, const QString& caption, const QString& text,
                     TIcon icon) override;
    TAnswer YesNoCancel(QWidget* parent, const QString& caption, const QString& text, TIcon icon,
                        TAnswer defaultAnswer) override;
    TAnswer YesNo(QWidget* parent, const QString& caption, const QString& text, TIcon icon,
                  TAnswer defaultAnswer) override;
};

// The implementation in force. Without SetMessageBoxes, the real boxes.
TMessageBoxes& MessageBoxes();
// Installs `boxes` (not owned; nullptr brings back the real boxes) and
// returns the one it replaces.
TMessageBoxes* SetMessageBoxes(TMessageBoxes* boxes);

// The title every message of the program carries.
inline QString ApplicationTitle() {
    return QStringLiteral("Tavrix Table Editor");
}

} // namespace tavrix::Ui
