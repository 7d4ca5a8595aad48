#pragma once

// Shows, read-only, the source text a save would write at this moment.

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;

namespace tavrix {

class PreviewDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreviewDialog(QWidget* parent = nullptr);

    // The lines are 8-bit text and shown as Latin-1, one byte one character.
    void setLines(const std::vector<std::string>& lines);

private:
    QPlainTextEdit* previewText;
};

} // namespace tavrix
