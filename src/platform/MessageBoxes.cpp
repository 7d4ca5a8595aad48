#include "MessageBoxes.h"

#include "Seam.h"

#include <QMessageBox>

namespace tavrix::Ui {

namespace {

TSeam<TMessageBoxes, TQtMessageBoxes> Seam;

QMessageBox::Icon ToQt(TIcon icon) {
    switch (icon) {
    case TIcon::Information:
        return QMessageBox::Information;
    case TIcon::Warning:
        return QMessageBox::Warning;
    case TIcon::Critical:
        return QMessageBox::Critical;
    case TIcon::Question:
        return QMessageBox::Question;
    case TIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQt(TAnswer answer) {
    switch (answer) {
    case TAnswer::Yes:
        return QMessageBox::Yes;
    case TAnswer::No:
        return QMessageBox::No;
    case TAnswer::Cancel:
        return QMessageBox::Cancel;
    case TAnswer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

TAnswer FromQt(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    case QMessageBox::Cancel:
        return TAnswer::Cancel;
    default:
        return TAnswer::Ok;
    }
}

// The program's texts break lines with CR LF; a label wants a bare LF.
QString ForLabel(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

TAnswer Run(QWidget* parent, const QString& caption, const QString& text, TIcon icon,
            QMessageBox::StandardButtons buttons, TAnswer defaultAnswer, TAnswer escapeAnswer) {
    QMessageBox box(ToQt(icon), caption, ForLabel(text), buttons, parent);
    box.setDefaultButton(ToQt(defaultAnswer));
    box.setEscapeButton(ToQt(escapeAnswer));
    box.raise();
    box.activateWindow();
    return FromQt(box.exec());
}

} // namespace

void TQtMessageBoxes::Information(QWidget* parent, const QString& caption, const QString& text,
                                  TIcon icon) {
    Run(parent, caption, text, icon, QMessageBox::Ok, TAnswer::Ok, TAnswer::Ok);
}

TAnswer TQtMessageBoxes::YesNoCancel(QWidget* parent, const QString& caption, const QString& text,
                                     TIcon icon, TAnswer defaultAnswer) {
    return Run(parent, caption, text, icon,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, defaultAnswer,
               TAnswer::Cancel);
}

TAnswer TQtMessageBoxes::YesNo(QWidget* parent, const QString& caption, const QString& text,
                               TIcon icon, TAnswer defaultAnswer) {
    return Run(parent, caption, text, icon, QMessageBox::Yes | QMessageBox::No, defaultAnswer,
               TAnswer::No);
}

TMessageBoxes& MessageBoxes() {
    return Seam.Get();
}

TMessageBoxes* SetMessageBoxes(TMessageBoxes* boxes) {
    return Seam.Set(boxes);
}

} // namespace tavrix::Ui
