#pragma once

// What Find Key found: every position of the table that holds one key,
// alone, in a sequence or in the macro it calls, marked in the views and
// listed in a panel docked beside them. The positions are asked of the document
// again whenever the table changes; the panel keeps no keys of its own.

#include "document/KeyPosition.h"
#include "editor/EditorDock.h"

#include <QColor>

#include <cstdint>
#include <optional>
#include <vector>

class QListWidget;

namespace tavrix {

class TableEditor;

// The edge of a key Find Key found.
inline const QColor foundKeyColour{255, 140, 0};

class FoundKeys : public EditorDock {
    Q_OBJECT

public:
    FoundKeys(TableEditor& editor, QWidget* parent);
    ~FoundKeys() override;

    // Looks for `code` in the whole table: marks and lists every position
    // holding it, shows the panel and goes to the first.
    void find(std::uint16_t code);
    // The focus to the next or the previous position found, round the list.
    void goNext() { go(1); }
    void goPrevious() { go(-1); }
    // Forgets the key: no marks, no list, the panel hidden.
    void clear();

    std::optional<std::uint16_t> code() const { return m_code; }
    const std::vector<KeyPosition>& positions() const { return m_found; }

signals:
    // Another key, or other positions, or none.
    void foundChanged();

private:
    // Asks the document again and shows what it answers.
    void refresh();
    void go(int step);
    void goTo(int index);

    TableEditor& m_editor;
    QListWidget* m_list = nullptr;
    std::optional<std::uint16_t> m_code;
    std::vector<KeyPosition> m_found;
    int m_observer = -1;
};

} // namespace tavrix
