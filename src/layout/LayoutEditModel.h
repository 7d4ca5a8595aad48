#pragma once

// A keyboard layout being edited: its keys added, moved, resized, rotated,
// captioned, given matrix positions and deleted, each edit a step of an undo
// history of its own (the table's history stays the table's). Sizes and
// places keep to a grid of a quarter of a key.

#include "layout/KeyLayout.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QUndoStack>

#include <optional>

namespace tavrix {

// The grid keys are placed and sized on, in key units.
inline constexpr double layoutStep = 0.25;
// The angle one rotation step turns a key by, in degrees.
inline constexpr double layoutRotationStep = 15;

class LayoutEditModel : public QObject {
    Q_OBJECT

public:
    explicit LayoutEditModel(KeyLayout layout = {}, QObject* parent = nullptr);

    const KeyLayout& layout() const { return m_layout; }
    int keyCount() const { return static_cast<int>(m_layout.keys.size()); }
    // The key at `index`; index must be below keyCount().
    const LayoutKey& key(int index) const;
    QUndoStack& undoStack() { return m_undo; }
    // Edited since it was made or last marked saved.
    bool modified() const { return !m_undo.isClean(); }
    void markSaved() { m_undo.setClean(); }

    // The edits. Each is one step of the history and answers false, making
    // none, when the index names no key or nothing would change.
    //
    // A key of one unit right of the key `after` (turned with it), or below
    // the layout when `after` names none; placed in the order after it.
    // Answers the new key's index.
    int addKey(int after = -1);
    // A key of one unit with its top left corner at `at`, put on the grid.
    int addKeyAt(QPointF at);
    // Moves the key by `by` and onto the grid.
    bool moveKey(int index, QPointF by);
    // Gives the key `size`, on the grid and at least one step each way; its
    // top left corner stays.
    bool resizeKey(int index, QSizeF size);
    // Turns the key clockwise by `degrees` (counterclockwise when negative).
    // A key that was straight turns about its own centre.
    bool rotateKey(int index, double degrees);
    // The caption on the key, trimmed and cut to what a cap holds.
    bool setLabel(int index, const QString& label);
    // The matrix position (row, col from 0) the key is wired to; -1, -1 takes
    // it away. A number beyond maxLayoutPosition is refused.
    bool setPosition(int index, int row, int column);
    bool deleteKey(int index);

    // The key drawn at `point` (key units), the one drawn last where keys
    // overlap; -1 over no key.
    int keyAt(QPointF point) const;

signals:
    // The layout changed, by an edit, an undo or a redo; `current` is the
    // key the change concerns (-1 when it took the key away).
    void edited(int current);

private:
    class KeyStep;
    bool push(const QString& text, int index, std::optional<LayoutKey> before,
              std::optional<LayoutKey> after);
    void put(int index, const std::optional<LayoutKey>& before,
             const std::optional<LayoutKey>& after);

    KeyLayout m_layout;
    QUndoStack m_undo;
};

// `value` on the grid of layoutStep.
double onLayoutGrid(double value);

} // namespace tavrix
