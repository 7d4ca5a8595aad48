#pragma once

// Shows each message of the document core as an information box titled with
// the application title, through the message box seam.

#include "Reporter.h"

#include <QString>

class QWidget;

namespace tavrix::Ui {

class TMessageBoxReporter final : public TReporter {
public:
    explicit TMessageBoxReporter(QWidget* parent = nullptr) : Parent(parent) {}
    void SetParent(QWidget* parent) { Parent = parent; }
    void ShowMessage(const std::string& text) override;

private:
    QWidget* Parent;
};

// Core texts are 8-bit: UTF-8 when they are valid UTF-8 (file names, system
// error texts), otherwise Latin-1 (lines of a table file).
QString FromCoreText(const std::string& text);

} // namespace tavrix::Ui
