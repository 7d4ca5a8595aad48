#pragma once

// The table drawn as a keyboard: one tab per level, each a scene on which the
// keys of a keyboard layout stand where they sit on the keyboard, sized and
// turned as the layout says. A key bound to a matrix position of the table is
// a key button of the view's own that shows what the table holds there, so
// that typing and every key command work on it as in the grid. A key without
// a position, or with one the table does not have, is drawn disabled.

#include "document/KeyPosition.h"
#include "document/TableKeys.h"
#include "document/TableTypes.h"
#include "layout/KeyLayout.h"

#include <QTabWidget>

#include <cstdint>
#include <vector>

class QGraphicsScene;
class QGraphicsView;

namespace tavrix {

class KeyButton;
class TableDocument;

class LayoutView final : public QTabWidget {
    Q_OBJECT

public:
    explicit LayoutView(QWidget* parent = nullptr);

    // Shows the keys of `layout` with the `options` chosen, for the table
    // `document` holds, in place of what the view showed before.
    void showLayout(const KeyLayout& layout, const std::vector<int>& options,
                    const TableDocument& document);
    // Empties the tabs.
    void clear();

    // The view's key button for a position; nullptr where the layout has none.
    KeyButton* button(KeyPosition at) const;
    // The view's key button that has the focus in its window, or none.
    KeyButton* currentButton() const;
    // The scene's view of a level; nullptr before the first layout.
    QGraphicsView* levelView(int level) const {
        return static_cast<std::size_t>(level) < m_views.size()
                   ? m_views[static_cast<std::size_t>(level)]
                   : nullptr;
    }
    // The key buttons shown on a level, in the layout's order; the first, or
    // nullptr when the level shows none.
    const std::vector<KeyButton*>& keys(int level) const {
        return m_keys[static_cast<std::size_t>(level)];
    }
    KeyButton* firstKey(int level) const;
    // The size that shows every key without scrolling.
    QSize wholeSize() const;

signals:
    // Another key, or none, is current on a level's scene, or the current
    // key started or stopped recording.
    void currentKeyChanged();
    // What was pressed on a key while it recorded.
    void keyTyped(tavrix::KeyPosition at, std::uint16_t usage);
    void mouseButton(tavrix::KeyPosition at, Qt::MouseButton button);

private:
    void makeLevels();
    void addKey(const LayoutKey& key, int level, const TableDocument& document);

    std::vector<QGraphicsView*> m_views;
    std::vector<QGraphicsScene*> m_scenes;
    // The levels the table shown has; the tabs of the others are out of reach.
    int m_levelCount = maxLevels;
    std::vector<std::vector<KeyButton*>> m_keys;
};

} // namespace tavrix
