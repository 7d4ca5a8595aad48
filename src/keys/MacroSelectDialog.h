#pragma once

// The macro selection dialog: lists the macros of a table, one line each with
// its keys, and lets the user pick one. It only reads the image.

#include "document/KeyTable.h"
#include "vocabulary/MacroListLine.h"

#include <QDialog>

#include <string>

class QListWidget;

namespace tavrix {

class OkCancelButtons;

class MacroSelectDialog : public QDialog {
    Q_OBJECT

public:
    explicit MacroSelectDialog(QWidget* owner);

    // Lists the first `count` macros of `image` (inUse is read as it stands
    // now), shows the dialog and answers Accepted for OK, Rejected for Cancel.
    QDialog::DialogCode execute(const TableImage& image, int count,
                                const std::array<bool, maxMacros>& inUse);

    // The chosen macro from 1, or 0 when none was chosen.
    int selectedMacro() const { return m_selectedMacro; }

    // Handlers: OK takes the selected line; a double-click takes it and closes.
    void acceptSelection();
    void acceptDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_macroList = nullptr;
    OkCancelButtons* m_buttons = nullptr;
    int m_selectedMacro = 0;
};

} // namespace tavrix
