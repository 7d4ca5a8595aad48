#include "editor/KeyGridWidget.h"

#include "keys/KeyButton.h"
#include "platform/LevelTitle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>

#include <algorithm>

namespace tavrix {
namespace {

constexpr std::array<const char*, chipCount> chipPageNames{"Bevra", "Sylvo", "Pentra", "Quesk",
                                                           "Mirsk"};
constexpr std::array<const char*, maxLevels> levelNames{"Normal", "FN1", "FN2"};
constexpr int rowLabelWidth = 14;

int buttonTop(Chip chip, int row) {
    int top = keyPitch * (row - 1) + gridTop;
    if (chip == Chip::Mirsk && row > mirskWideRows)
        top += mirskGap;
    return top;
}

// A level shows the rows and columns of its matrix that the type has keys at:
// Mirsk Normal and FN2 have rows 1 to 6 only, FN1 all eight.
bool buttonShown(TableType type, KeyPosition at) {
    if (at.row > matrixRows(type.matrix) || at.column > matrixColumns(type.matrix))
        return false;
    return keyOffset(type, at.level, at.row, at.column).has_value() || at.level >= levelCount(type);
}

} // namespace

KeyGridWidget::KeyGridWidget(QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("EditorPages"));
    // The page before any table says how to start.
    auto* start = new QLabel(tr("Choose File, New to make a table, or File, Open to "
                                "open a table file."));
    start->setObjectName(QStringLiteral("startHint"));
    start->setAlignment(Qt::AlignCenter);
    start->setWordWrap(true);
    start->setMargin(24);
    m_empty = start;
    m_empty->setObjectName(QStringLiteral("Empty"));
    addWidget(m_empty);
    setCurrentWidget(m_empty);
}

void KeyGridWidget::showEmptyPage() {
    setCurrentWidget(m_empty);
}

KeyGridWidget::ChipPage& KeyGridWidget::page(Chip chip) {
    buildPage(chip);
    return m_pages[chip];
}

// The chip pages never show a tab: the window's caption names the chip.
void KeyGridWidget::buildPage(Chip chip) {
    ChipPage& p = m_pages[chip];
    if (p.levels)
        return;
    p.levels = new QTabWidget;
    p.levels->setObjectName(QStringLiteral("%1Page").arg(QLatin1String(chipPageNames[chip])));
    p.levels->setAccessibleName(tr("Levels"));
    for (int level = 0; level < maxLevels; ++level) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(chipPageNames[chip]) +
                             QString::fromLatin1(levelNames[level]));
        sheet->installEventFilter(this);
        p.levels->addTab(sheet, platform::levelTitle(level));
        p.sheets[level] = sheet;
    }
    connect(p.levels, &QTabWidget::currentChanged, this, [this, chip](int level) {
        if (chip == m_type.chip && level >= 0)
            emit levelShown(level);
    });
    // Column by column, each column top to bottom: the order in which the
    // buttons join the tab chain, so the focus runs down a column and then on
    // to the next.
    for (int column = 1; column <= maxColumns; ++column)
        for (int row = 1; row <= maxRows; ++row)
            for (int level = 0; level < maxLevels; ++level) {
                auto* button = new KeyButton(p.sheets[level]);
                button->move(keyPitch * (column - 1), buttonTop(chip, row));
                button->setChip(chip);
                button->setKeyLimit(keysPerPosition(chip, row));
                button->setPosition({level, row, column});
                connect(button, &KeyButton::keysEntered, this, &KeyGridWidget::keysEntered);
                connect(button, &KeyButton::recordingChanged, this,
                        &KeyGridWidget::recordingChanged);
                p.buttons[level][row][column] = button;
            }
    for (int level = 0; level < maxLevels; ++level) {
        for (int column = 1; column <= maxColumns; ++column) {
            auto* label = new QLabel(QString::number(column - 1), p.sheets[level]);
            label->setAlignment(Qt::AlignCenter);
            const KeyButton* top = p.buttons[level][1][column];
            label->setGeometry(top->x(), top->y() - 16, keyButtonSize, label->sizeHint().height());
            p.columnLabels[level][column] = label;
        }
        for (int row = 1; row <= maxRows; ++row) {
            auto* label = new QLabel(QString::number(row - 1), p.sheets[level]);
            // 14 wide as drawn, wider where a larger font needs it; it ends
            // 2 short of the row's first key either way.
            label->resize(std::max(rowLabelWidth, label->sizeHint().width()),
                          label->sizeHint().height());
            const KeyButton* left = p.buttons[level][row][1];
            label->move(left->x() - 2 - label->width(),
                        left->y() + (keyButtonSize - label->height()) / 2);
            p.rowLabels[level][row] = label;
        }
    }
    // The pages stand in chip order, the empty page last.
    int index = 0;
    for (int other = 0; other < chip; ++other)
        index += m_pages[other].levels ? 1 : 0;
    insertWidget(index, p.levels);
}

KeyButton* KeyGridWidget::button(Chip chip, KeyPosition at) {
    return page(chip).buttons[at.level][at.row][at.column];
}

QTabWidget* KeyGridWidget::chipPage(Chip chip) {
    return page(chip).levels;
}

QWidget* KeyGridWidget::levelSheet(Chip chip, int level) {
    return page(chip).sheets[level];
}

QLabel* KeyGridWidget::columnLabel(Chip chip, int level, int column) {
    return page(chip).columnLabels[level][column];
}

QLabel* KeyGridWidget::rowLabel(Chip chip, int level, int row) {
    return page(chip).rowLabels[level][row];
}

int KeyGridWidget::currentLevel() const {
    const QTabWidget* levels = m_pages[m_type.chip].levels;
    return levels ? std::max(0, levels->currentIndex()) : 0;
}

void KeyGridWidget::setCurrentLevel(int level) {
    page(m_type.chip).levels->setCurrentIndex(level);
}

void KeyGridWidget::forEachButton(const std::function<void(KeyButton&)>& visit) {
    for (ChipPage& p : m_pages) {
        if (!p.levels)
            continue;
        for (int level = 0; level < maxLevels; ++level)
            for (int row = 1; row <= maxRows; ++row)
                for (int column = 1; column <= maxColumns; ++column)
                    visit(*p.buttons[level][row][column]);
    }
}

void KeyGridWidget::showTable(TableType type) {
    m_type = type;
    m_showing = true;
    ChipPage& p = page(type.chip);
    const int levels = levelCount(type);
    for (int level = 0; level < maxLevels; ++level) {
        for (int row = 1; row <= maxRows; ++row)
            for (int column = 1; column <= maxColumns; ++column) {
                KeyButton* button = p.buttons[level][row][column];
                button->showKeys({});
                button->setVisible(buttonShown(type, {level, row, column}));
                button->setCombo(type.combo);
                button->setMatrix(type.matrix);
            }
        p.levels->setTabVisible(level, level < levels);
        for (int column = 1; column <= maxColumns; ++column)
            p.columnLabels[level][column]->setVisible(
                p.buttons[level][1][column]->isVisibleTo(p.sheets[level]));
        for (int row = 1; row <= maxRows; ++row)
            p.rowLabels[level][row]->setVisible(
                p.buttons[level][row][1]->isVisibleTo(p.sheets[level]));
        centreColumns(type.chip, level);
    }
    p.levels->setCurrentIndex(0);
    setCurrentWidget(p.levels);
    p.buttons[0][1][1]->setFocus(Qt::OtherFocusReason);
}

// The used columns stand in the middle of the page. Run again whenever a page
// of the current chip changes its width, since a page has its final width
// only once the window has laid it out.
void KeyGridWidget::centreColumns(Chip chip, int level) {
    ChipPage& p = m_pages[chip];
    // Nothing to centre before a table is shown or the page's last label exists.
    if (!m_showing || chip != m_type.chip || !p.rowLabels[level][maxRows])
        return;
    const int offset = (p.sheets[level]->width() - keyPitch * matrixColumns(m_type.matrix)) / 2;
    for (int column = 1; column <= maxColumns; ++column) {
        const int left = keyPitch * (column - 1) + offset;
        for (int row = 1; row <= maxRows; ++row) {
            KeyButton* button = p.buttons[level][row][column];
            button->move(left, button->y());
        }
        QLabel* label = p.columnLabels[level][column];
        label->move(left, label->y());
    }
    for (int row = 1; row <= maxRows; ++row)
        p.rowLabels[level][row]->move(offset - 2 - p.rowLabels[level][row]->width(),
                                      p.rowLabels[level][row]->y());
}

KeyButton* KeyGridWidget::currentButton() const {
    auto* button = qobject_cast<KeyButton*>(window()->focusWidget());
    if (!button)
        return nullptr;
    // Only the grid's buttons count, not those of a dialog.
    const KeyPosition at = button->position();
    const ChipPage& p = m_pages[button->chip()];
    if (at.level < 0 || at.level >= maxLevels || at.row < 1 || at.row > maxRows || at.column < 1 ||
        at.column > maxColumns || !p.levels)
        return nullptr;
    return p.buttons[at.level][at.row][at.column] == button ? button : nullptr;
}

bool KeyGridWidget::eventFilter(QObject* watched, QEvent* event) {
    // Only a left click on the background leaves no key current; the other
    // mouse buttons never change the key that typed keys go into.
    const bool press = event->type() == QEvent::MouseButtonPress &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (press || event->type() == QEvent::Resize) {
        for (int chip = 0; chip < chipCount; ++chip)
            for (int level = 0; level < maxLevels; ++level) {
                if (!m_pages[chip].levels || m_pages[chip].sheets[level] != watched)
                    continue;
                if (!press) {
                    centreColumns(Chip(chip), level);
                } else if (QWidget* focused = window()->focusWidget()) {
                    // A press on the background of a page leaves no key
                    // button current.
                    focused->clearFocus();
                }
            }
    }
    return QStackedWidget::eventFilter(watched, event);
}

} // namespace tavrix
