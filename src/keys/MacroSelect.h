#pragma once

// The macro selection dialog: lists the macros of a table, one line each with
// its keys, and lets the user pick one. It only reads the image.

#include "MacroListLine.h"
#include "TableTypes.h"

#include <QDialog>

#include <string>

class QListWidget;
class QPushButton;

namespace tavrix {

class TMacroSelectDialog : public QDialog {
    Q_OBJECT

public:
    explicit TMacroSelectDialog(QWidget* owner);

    // Lists the first `count` macros of `image` (InUse is read as it stands
    // now), shows the dialog and answers 1 for OK, 2 for Cancel.
    int Execute(const TImage& image, int count, const std::array<bool, MaxMacros>& inUse);

    // The chosen macro from 1, or 0 when none was chosen.
    int SelectedMacro() const { return SelectedMacro_; }

    // Handlers: OK takes the selected line; a double-click takes it and closes.
    void OKClick();
    void ListBox1DblClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QListWidget* ListBox1 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    int SelectedMacro_ = 0;
};

} // namespace tavrix
