#pragma once

// What a screen reader would meet without a name: the controls under a
// window that take the focus and are shown, yet whose accessible name is
// empty.

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include <string>

namespace tavrix::test {

// Their classes and object names, joined; empty when every one has a name.
inline std::string unnamedControls(const QWidget& root) {
    QStringList unnamed;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(&root))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 \"%2\"")
                           .arg(QLatin1String(widget->metaObject()->className()),
                                widget->objectName());
    }
    return unnamed.join(QStringLiteral(", ")).toStdString();
}

} // namespace tavrix::test
