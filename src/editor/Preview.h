#pragma once

// Shows, read-only, the source text a save would write at this moment.

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;

namespace tavrix {

class TPreviewForm : public QDialog {
    Q_OBJECT

public:
    explicit TPreviewForm(QWidget* parent = nullptr);

    // The lines are 8-bit text and shown as Latin-1, one byte one character.
    void SetLines(const std::vector<std::string>& lines);

private:
    QPlainTextEdit* Memo1;
};

} // namespace tavrix
