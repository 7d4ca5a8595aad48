#pragma once

// The table drawn as a keyboard: one tab per level, each a scene on which the
// keys of a keyboard layout stand where they sit on the keyboard, sized and
// turned as the layout says. A key bound to a matrix position of the table is
// the grid's own key button for it, lent for as long as the view shows it, so
// that typing and every key command work on it as in the grid. A key without
// a position, or with one the table does not have, is drawn disabled.

#include "document/TableTypes.h"
#include "keys/KeyLayout.h"

#include <QTabWidget>

#include <vector>

class QGraphicsScene;
class QGraphicsView;

namespace tavrix {

class KeyButton;
class KeyGridWidget;

class LayoutView final : public QTabWidget {
    Q_OBJECT

public:
    explicit LayoutView(QWidget* parent = nullptr);

    // Gives back what an earlier call borrowed, then shows the keys of
    // `layout` with the `options` chosen, for the table `grid` shows.
    void showLayout(const KeyLayout& layout, const std::vector<int>& options, TableType type,
                    KeyGridWidget& grid);
    // Lets go of every key button and gives them back to `grid`; the tabs are
    // left empty.
    void giveBack(KeyGridWidget& grid);

    QGraphicsView* levelView(int level) const { return m_views[static_cast<std::size_t>(level)]; }
    // The key buttons shown on a level, in the layout's order; the first, or
    // nullptr when the level shows none.
    const std::vector<KeyButton*>& keys(int level) const {
        return m_keys[static_cast<std::size_t>(level)];
    }
    KeyButton* firstKey(int level) const;
    // The size that shows every key without scrolling.
    QSize wholeSize() const;

signals:
    // Another key, or none, is current on a level's scene.
    void currentKeyChanged();

private:
    void addKey(const LayoutKey& key, int level, TableType type, KeyGridWidget& grid);
    // Lets go of the scenes' key buttons; the scenes are empty afterwards.
    void clearScenes();

    std::vector<QGraphicsView*> m_views;
    std::vector<QGraphicsScene*> m_scenes;
    std::vector<std::vector<KeyButton*>> m_keys;
};

} // namespace tavrix
