#include "editor/EditStep.h"

namespace tavrix {

EditStep::EditStep(const QString& text, TableEdit edit, TableDocument& document,
                   std::optional<KeyPosition> focusBefore, std::optional<KeyPosition> focusAfter,
                   Show show)
    : QUndoCommand(text), m_edit(std::move(edit)), m_document(document),
      m_focusBefore(focusBefore), m_focusAfter(focusAfter), m_show(std::move(show)) {}

void EditStep::undo() {
    m_document.undo(m_edit);
    m_done = false;
    m_show(m_focusBefore);
}

void EditStep::redo() {
    if (m_done)
        return; // pushed after the command ran
    m_document.redo(m_edit);
    m_done = true;
    m_show(m_focusAfter);
}

} // namespace tavrix
