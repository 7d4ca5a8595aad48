#pragma once

// Shows each message of the document core as an information box titled with
// the application title, through the message box seam.

#include "document/Reporter.h"

#include <QString>

class QWidget;

namespace tavrix::platform {

class MessageBoxReporter final : public Reporter {
public:
    explicit MessageBoxReporter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    // The file the coming messages are about, named in the boxes' title;
    // empty for none.
    void setSubject(const QString& subject) { m_subject = subject; }
    void showMessage(const std::string& text) override;

private:
    QWidget* m_parent;
    QString m_subject;
};

// Core texts are 8-bit: UTF-8 when they are valid UTF-8 (file names, system
// error texts), otherwise Latin-1 (lines of a table file).
QString fromCoreText(const std::string& text);

} // namespace tavrix::platform
