#pragma once

// The Fusion style with a dark palette for the application, as a dark
// desktop gives it, while the object lives; the style and palette before
// come back afterwards.

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace tavrix::test {

class DarkPalette {
public:
    DarkPalette() : m_style(QApplication::style()->name()), m_palette(QApplication::palette()) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QPalette dark;
        const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
        for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
            dark.setColor(role, window);
        dark.setColor(QPalette::Base, base);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                QPalette::ToolTipText, QPalette::BrightText})
            dark.setColor(role, text);
        dark.setColor(QPalette::ToolTipBase, base);
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        dark.setColor(QPalette::Link, QColor(100, 170, 240));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
        QApplication::setPalette(dark);
    }
    ~DarkPalette() {
        QApplication::setStyle(m_style);
        QApplication::setPalette(m_palette);
    }
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

private:
    QString m_style;
    QPalette m_palette;
};

} // namespace tavrix::test
