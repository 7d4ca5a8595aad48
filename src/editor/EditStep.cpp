#include "editor/EditStep.h"

namespace tavrix {

EditStep::EditStep(const QString& text, TableEdit edit, TableDocument& document,
                   std::optional<KeyPosition> focusBefore, std::optional<KeyPosition> focusAfter,
                   Show show)
    : QUndoCommand(text), m_edit(std::move(edit)), document(document), focusBefore(focusBefore),
      focusAfter(focusAfter), show(std::move(show)) {}

void EditStep::undo() {
    document.undo(m_edit);
    done = false;
    show(focusBefore);
}

void EditStep::redo() {
    if (done)
        return; // pushed after the command ran
    document.redo(m_edit);
    done = true;
    show(focusAfter);
}

} // namespace tavrix
