#pragma once

// The grid of key buttons that shows a table: a page with a tab per level
// (Normal, FN1, FN2) holding a key button for each position the table's type
// has, and the row and column labels. The page is made for the type shown
// and made again for another chip or matrix, so that a table pays only for
// the buttons it has: 240 on a Sylvo 20x12 table, 192 on a Bevra 8x8 one,
// and the tabs of the levels it has, so that no other level can be reached.
//
// While no key records, the grid is crossed as a table view is: the arrows
// move in two dimensions, Home and End to the row's ends, Ctrl+Home and
// Ctrl+End to the table's corners, Page Up and Page Down by a page of rows.
// The grid is one tab stop: Tab leaves it, and coming back lands on the key
// that was current.

#include "document/KeyPosition.h"
#include "document/TableTypes.h"
#include "keys/KeyButton.h"

#include <QPointer>
#include <QStackedWidget>

#include <array>
#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QTabWidget;

namespace tavrix {

inline constexpr int keyPitch = 42; // a key button and the gap to its neighbour
inline constexpr int gridTop = 20;
inline constexpr int mirskGap = 8; // Mirsk rows 7 and 8 stand this much lower

class KeyGridWidget final : public QStackedWidget {
    Q_OBJECT

public:
    explicit KeyGridWidget(QWidget* parent = nullptr);

    // The empty page, which stands in while no table is shown and while the
    // window changes its height for the next table.
    void showEmptyPage();
    // Shows the page of `type` with empty buttons, the columns centred and
    // the focus on Normal row 1, column 1.
    void showTable(TableType type);

    // The chip whose page showTable showed last.
    Chip chip() const { return m_type.chip; }
    TableType type() const { return m_type; }
    // The level tab of the current chip that is shown, from 0.
    int currentLevel() const;
    void setCurrentLevel(int level);

    // The page's parts, for the chip shown; nullptr for another chip and
    // for a position, row or column the type does not have.
    KeyButton* button(Chip chip, KeyPosition at) const;
    QTabWidget* chipPage(Chip chip) const;
    QWidget* levelSheet(Chip chip, int level) const;
    QLabel* columnLabel(Chip chip, int level, int column) const;
    QLabel* rowLabel(Chip chip, int level, int row) const;
    // The grid's key button that has the focus in its window, or none.
    KeyButton* currentButton() const;
    // Every button of the page shown.
    void forEachButton(const std::function<void(KeyButton&)>& visit);

signals:
    // What was pressed on a grid button while it recorded.
    void keyTyped(tavrix::KeyPosition at, std::uint16_t usage);
    void mouseButton(tavrix::KeyPosition at, Qt::MouseButton button);
    // A key started or stopped recording.
    void recordingChanged(bool recording);
    // The level tab of the chip shown changed, by the user or a command.
    void levelShown(int level);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Page {
        QTabWidget* levels = nullptr;
        TableType type;
        std::array<QWidget*, maxLevels> sheets{};
        KeyButton* buttons[maxLevels][maxRows + 1][maxColumns + 1]{};
        QLabel* columnLabels[maxLevels][maxColumns + 1]{};
        QLabel* rowLabels[maxLevels][maxRows + 1]{};
        // How far each level's keys stand from the sheet's left edge; they
        // are made at 0.
        std::array<int, maxLevels> offsets{};
    };

    // The key that a navigation key pressed on `from` moves to; nullptr for
    // a key that is no navigation key or leads nowhere.
    KeyButton* keyAfter(const KeyButton& from, const QKeyEvent& key) const;
    // The first tab stop outside the grid's keys after `from` (before it
    // with `back`), or none.
    QWidget* stopOutsideKeys(KeyButton& from, bool back) const;
    // Rows a page up or down moves by: as many as the view shows.
    int rowsPerPage() const;
    // A key event or focus change on one of the grid's buttons; true when taken.
    bool keyButtonEvent(KeyButton& key, QEvent* event);
    // The page of `type`, made afresh where the one standing is another's.
    void buildPage(TableType type);
    void dropPage();
    bool shows(Chip chip) const { return m_page.levels && chip == m_page.type.chip; }
    void centreColumns(int level);

    QWidget* m_empty = nullptr;
    Page m_page;
    TableType m_type;
    bool m_showing = false;
    // The key current last, where Tab into the grid lands; whether the focus
    // went out of the grid's keys since.
    QPointer<KeyButton> m_lastKey;
    bool m_focusOutside = true;
};

} // namespace tavrix
