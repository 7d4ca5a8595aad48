#include "keys/DialogLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <QDialog>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tavrix {

QFont formFont() {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(8.0, font.pointSizeF() - 1));
    return font;
}

void setFixedDialogFlags(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void setFixedDialogFrame(QDialog& dialog, int width, int height) {
    setFixedDialogFlags(dialog);
    dialog.setFixedSize(width, height);
}

QSize textRoom(const QWidget& control) {
    QString text;
    int beside = 0;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        text = button->text();
        if (qobject_cast<const QRadioButton*>(&control) || qobject_cast<const QCheckBox*>(&control))
            beside = control.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        text = combo->currentText();
    }
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(control.font());
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width + beside, metrics.height() * int(lines.size())};
}

void fitToText(QDialog& dialog) {
    const QFont font = dialog.font();
    if (font.pointSizeF() <= 0)
        return;
    const double scale = font.pointSizeF() / 8 * dialog.logicalDpiY() / 96;
    if (scale <= 1)
        return;
    const auto grow = [scale](const QRect& r) {
        return QRect(qRound(r.x() * scale), qRound(r.y() * scale),
                     int(std::ceil(r.width() * scale)), int(std::ceil(r.height() * scale)));
    };
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setGeometry(grow(control->geometry()));
    dialog.setFixedSize(grow(QRect(QPoint(), dialog.size())).size());
}

void centreOverMainWindow(QDialog& dialog) {
    // A dialog's owner may be a key button inside another dialog; the chain of
    // owners ends at the main window, which every dialog is centred over.
    QWidget* top = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    while (top && top->parentWidget())
        top = top->parentWidget()->window();
    if (!top || !top->isVisible())
        return;
    const QPoint centre = top->geometry().center();
    dialog.move(centre.x() - dialog.width() / 2, centre.y() - dialog.height() / 2);
}

} // namespace tavrix
