#pragma once

// One command's change to the table on the editor's undo stack. The command
// has already run when the step is pushed, so the first redo does nothing.

#include "document/KeyPosition.h"
#include "document/TableEdit.h"

#include <QUndoCommand>

#include <functional>
#include <optional>

namespace tavrix {

class EditStep : public QUndoCommand {
public:
    // Shows the table again after an undo or redo, the focus on the key given.
    using Show = std::function<void(std::optional<KeyPosition>)>;

    EditStep(const QString& text, TableEdit edit, TableDocument& document,
             std::optional<KeyPosition> focusBefore, std::optional<KeyPosition> focusAfter,
             Show show);

    void undo() override;
    void redo() override;
    const TableEdit& edit() const { return m_edit; }

private:
    TableEdit m_edit;
    TableDocument& m_document;
    std::optional<KeyPosition> m_focusBefore, m_focusAfter;
    Show m_show;
    bool m_done = true;
};

} // namespace tavrix
