/*
 * Builds the shared buttons and stacks a dialog's rows above them in one column.
 */
#include "editor/DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace tavrix {

QPushButton* makeDialogButton(QDialog& dialog, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, &dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(75, 25);
    return button;
}

void layOutDialog(QDialog& dialog, const QList<QObject*>& rows, QPushButton* ok,
                  QPushButton* cancel) {
    auto* column = new QVBoxLayout(&dialog);
    column->setContentsMargins(24, 8, 24, 8);
    for (QObject* row : rows) {
        // Rows come as plain QObjects because layouts and widgets share no closer base; one that
        // is neither is skipped.
        if (auto* layout = qobject_cast<QLayout*>(row))
            column->addLayout(layout);
        else if (auto* widget = qobject_cast<QWidget*>(row))
            column->addWidget(widget);
    }
    auto* buttons = new QHBoxLayout;
    // This stretch and its twin after Cancel keep the pair centred.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addSpacing(29);
    buttons->addWidget(cancel);
    buttons->addStretch();
    column->addSpacing(4);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Applies the layout at once, so the dialog has its final size before it is shown.
    column->activate();
}

} // namespace tavrix
