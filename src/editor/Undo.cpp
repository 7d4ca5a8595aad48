// The undo history of the open table.

#include "editor/MainWindow.h"

#include "editor/EditStep.h"
#include "editor/KeyGridWidget.h"
#include "keys/KeyButton.h"

namespace tavrix {

void MainWindow::recordStep(const QString& text, const std::function<void()>& change) {
    if (m_stepDepth > 0 || !m_document.loaded()) {
        change();
        return;
    }
    const std::optional<KeyPosition> focusBefore = currentPosition();
    m_document.beginEdit();
    ++m_stepDepth;
    change();
    --m_stepDepth;
    TableEdit edit = m_document.endEdit();
    if (edit.empty())
        return;
    m_undoStack->push(new EditStep(text, std::move(edit), m_document, focusBefore,
                                   currentPosition(),
                                   [this](std::optional<KeyPosition> focus) { showStep(focus); }));
}

void MainWindow::showStep(std::optional<KeyPosition> focus) {
    // A conversion taken back or done again changes the pages themselves.
    if (m_document.table().tableType != m_shownType) {
        showLoadedTable();
    } else {
        // The keys are shown already: the document told the buttons.
        updateCaption();
        // Choosing a layout is a step too.
        if (followLayoutLine())
            arrangeView();
    }
    if (focus)
        focusKey(*focus);
    updateStatus();
}

std::optional<KeyPosition> MainWindow::currentPosition() const {
    if (const KeyButton* current = currentButton())
        return current->position();
    return std::nullopt;
}

void MainWindow::startHistory() {
    m_undoStack->clear();
}

} // namespace tavrix
