#pragma once

// The grid of key buttons that shows a table: one page per chip, each with a
// tab per level (Normal, FN1, FN2) holding 20 x 12 key buttons and their row
// and column labels. A chip's page is made the first time it is asked for, so
// that starting the program does not pay for buttons the user may never see.

#include "document/KeyPosition.h"
#include "document/TableTypes.h"
#include "keys/KeyButton.h"

#include <QStackedWidget>

#include <array>
#include <functional>
#include <vector>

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
    // Empties every button of the chip, shows those of `type` on its levels,
    // centres the columns and focuses Normal row 1, column 1.
    void showTable(TableType type);

    // The chip whose page showTable showed last.
    Chip chip() const { return m_type.chip; }
    // The level tab of the current chip that is shown, from 0.
    int currentLevel() const;
    void setCurrentLevel(int level);

    KeyButton* button(Chip chip, KeyPosition at);
    QTabWidget* chipPage(Chip chip);
    QWidget* levelSheet(Chip chip, int level);
    QLabel* columnLabel(Chip chip, int level, int column);
    QLabel* rowLabel(Chip chip, int level, int row);
    // The grid's key button that has the focus in its window, or none.
    KeyButton* currentButton() const;
    // Every button of every chip page made so far; a chip never shown has
    // empty buttons only.
    void forEachButton(const std::function<void(KeyButton&)>& visit);

signals:
    // A grid button's keys entered by the user: typed, a mouse key, or its
    // macro dialog closed with OK.
    void keysEntered(tavrix::KeyPosition at, const tavrix::PositionKeys& keys);
    // A key started or stopped recording.
    void recordingChanged(bool recording);
    // The level tab of the chip shown changed, by the user or a command.
    void levelShown(int level);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ChipPage {
        QTabWidget* levels = nullptr;
        std::array<QWidget*, maxLevels> sheets{};
        KeyButton* buttons[maxLevels][maxRows + 1][maxColumns + 1]{};
        QLabel* columnLabels[maxLevels][maxColumns + 1]{};
        QLabel* rowLabels[maxLevels][maxRows + 1]{};
    };

    ChipPage& page(Chip chip);
    void buildPage(Chip chip);
    void centreColumns(Chip chip, int level);

    QWidget* m_empty = nullptr;
    std::array<ChipPage, chipCount> m_pages{};
    TableType m_type;
    bool m_showing = false;
};

} // namespace tavrix
