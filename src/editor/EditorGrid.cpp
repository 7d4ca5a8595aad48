#include "editor/MainWindow.h"

#include "keys/KeyButton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>

namespace tavrix {

namespace {

bool isMirskPage(int page) {
    return pageChip(page) == Chip::Mirsk;
}

int buttonTop(int row, int page) {
    int top = keyPitch * (row - 1) + gridTop;
    if (isMirskPage(page) && row >= 7)
        top += mirskGap;
    return top;
}

// Mirsk Normal and FN2 have rows 1 to 6 only; FN1 has all eight.
bool buttonShown(TableType type, int page, int row, int column) {
    if (row > matrixRows(type.matrix) || column > matrixColumns(type.matrix))
        return false;
    return !(isMirskPage(page) && pageLevel(page) != 1 && row >= 7);
}

int screenHeight(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : mainWindowMaxHeight;
}

} // namespace

int tableViewHeight(TableType type, int maxWindowHeight, int screenHeight) {
    int height = maxWindowHeight - keyPitch * (maxRows - matrixRows(type.matrix));
    height = std::min(height, screenHeight);
    if (type.chip == Chip::Mirsk)
        height += mirskGap;
    return height;
}

// A chip's page control, its three level pages and their buttons and labels
// are made the first time the chip is shown, so that starting the program
// does not pay for 3600 buttons the user may never see.
void MainWindow::createChipPages(Chip chip) {
    static constexpr std::array<const char*, chipCount> chipPageNames{"Bevra", "Sylvo", "Pentra",
                                                                      "Quesk", "Mirsk"};
    static constexpr std::array<const char*, maxLevels> levelNames{"Normal", "FN1", "FN2"};
    auto* levels = new QTabWidget;
    levels->setObjectName(QStringLiteral("%1Page").arg(QLatin1String(chipPageNames[chip])));
    for (int level = 0; level < maxLevels; ++level) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(chipPageNames[chip]) +
                             QString::fromLatin1(levelNames[level]));
        sheet->installEventFilter(this);
        levels->addTab(sheet, QString::fromLatin1(levelNames[level]));
        levelSheets[pageNumber(chip, level)] = sheet;
    }
    chipPages[chip] = levels;
    // The pages stand in chip order, the Empty page last.
    int index = 0;
    for (int other = 0; other < chip; ++other)
        index += gridBuilt[other] ? 1 : 0;
    m_editorPages->insertWidget(index, levels);
}

void MainWindow::buildChipGrid(Chip chip) {
    if (gridBuilt[chip])
        return;
    createChipPages(chip);
    gridBuilt[chip] = true;
    const int first = pageNumber(chip, 0);
    // Column by column, each column top to bottom: the order in which the
    // buttons join the tab chain, so the focus runs down a column and then on
    // to the next.
    for (int column = 1; column <= maxColumns; ++column)
        for (int row = 1; row <= maxRows; ++row)
            for (int page = first; page < first + maxLevels; ++page) {
                auto* button = new KeyButton(levelSheets[page]);
                button->move(keyPitch * (column - 1), buttonTop(row, page));
                button->setChip(chip);
                button->setKeyLimit(keysPerPosition(chip, row));
                button->setTag(page);
                connect(button, &KeyButton::keyClicked, this, &MainWindow::commitKey);
                keyButtons[row][column][page] = button;
            }
    for (int column = 1; column <= maxColumns; ++column)
        for (int page = first; page < first + maxLevels; ++page) {
            auto* label = new QLabel(QString::number(column - 1), levelSheets[page]);
            label->setAlignment(Qt::AlignCenter);
            const KeyButton* top = keyButtons[1][column][page];
            label->setGeometry(top->x(), top->y() - 16, keyButtonSize, label->sizeHint().height());
            columnLabels[column][page] = label;
        }
    for (int row = 1; row <= maxRows; ++row)
        for (int page = first; page < first + maxLevels; ++page) {
            auto* label = new QLabel(QString::number(row - 1), levelSheets[page]);
            label->resize(label->sizeHint());
            const KeyButton* left = keyButtons[row][1][page];
            label->move(left->x() - 16, left->y() + (keyButtonSize - label->height()) / 2);
            rowLabels[row][page] = label;
        }
}

KeyButton* MainWindow::keyButton(int row, int column, int page) {
    buildChipGrid(pageChip(page));
    return keyButtons[row][column][page];
}

QWidget* MainWindow::levelSheet(int page) {
    buildChipGrid(pageChip(page));
    return levelSheets[page];
}

QTabWidget* MainWindow::chipPage(Chip chip) {
    buildChipGrid(chip);
    return chipPages[chip];
}

QLabel* MainWindow::columnLabel(int column, int page) {
    buildChipGrid(pageChip(page));
    return columnLabels[column][page];
}

QLabel* MainWindow::rowLabel(int row, int page) {
    buildChipGrid(pageChip(page));
    return rowLabels[row][page];
}

KeySlot& MainWindow::slot(int level, int row, int column) {
    return *keyButton(row, column, pageNumber(m_document.table().tableType.chip, level));
}

void MainWindow::layOutTableView() {
    const TableType type = m_document.table().tableType;
    const Chip chip = type.chip;
    buildChipGrid(chip);

    m_editorPages->setCurrentWidget(empty);
    const int height = tableViewHeight(type, maxWindowHeight, screenHeight(this));
    resize(mainWindowWidth, height);
    // The pages keep the height the window gave them; a lower window scrolls.
    m_editorPages->setMinimumHeight(height - menuBar()->sizeHint().height());

    const int levels = levelCount(type);
    QTabWidget* levelTabs = chipPages[chip];
    for (int level = 0; level < maxLevels; ++level) {
        const int page = pageNumber(chip, level);
        for (int row = 1; row <= maxRows; ++row)
            for (int column = 1; column <= maxColumns; ++column) {
                KeyButton* button = keyButtons[row][column][page];
                clearKeyButton(*button);
                button->setVisible(buttonShown(type, page, row, column));
                button->setCombo(type.combo);
                button->setMatrix(type.matrix);
            }
        levelTabs->setTabVisible(level, level < levels);
        for (int column = 1; column <= maxColumns; ++column)
            columnLabels[column][page]->setVisible(
                keyButtons[1][column][page]->isVisibleTo(levelSheets[page]));
        for (int row = 1; row <= maxRows; ++row)
            rowLabels[row][page]->setVisible(
                keyButtons[row][1][page]->isVisibleTo(levelSheets[page]));
        centreColumns(page);
    }

    levelTabs->setCurrentIndex(0);
    m_editorPages->setCurrentWidget(levelTabs);
    keyButtons[1][1][pageNumber(chip, 0)]->setFocus(Qt::OtherFocusReason);
}

// The used columns stand in the middle of the page. Run again whenever a page
// of the current chip changes its width, since a page has its final width
// only once the window has laid it out.
void MainWindow::centreColumns(int page) {
    const TableType type = m_document.table().tableType;
    // Nothing to centre before the page's last label exists.
    if (m_document.table().length == 0 || pageChip(page) != type.chip || !rowLabels[maxRows][page])
        return;
    const int offset = (levelSheets[page]->width() - keyPitch * matrixColumns(type.matrix)) / 2;
    for (int column = 1; column <= maxColumns; ++column) {
        const int left = keyPitch * (column - 1) + offset;
        for (int row = 1; row <= maxRows; ++row) {
            KeyButton* button = keyButtons[row][column][page];
            button->move(left, button->y());
        }
        columnLabels[column][page]->move(left, columnLabels[column][page]->y());
    }
    for (int row = 1; row <= maxRows; ++row)
        rowLabels[row][page]->move(offset - 16, rowLabels[row][page]->y());
}

void MainWindow::imageToGrid() {
    tavrix::imageToGrid(m_document.table(), *this);
}

void MainWindow::gridToImage() {
    m_document.takeGrid(*this);
}

void MainWindow::clearKeyButton(KeyButton& button) {
    tavrix::clearKeyButton(m_document.table(), button);
}

// A press on the background of a page leaves no key button current.
void MainWindow::clearCurrentKey() {
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

KeyButton* MainWindow::currentKeyButton() const {
    auto* button = qobject_cast<KeyButton*>(focusWidget());
    if (!button || button->tag() < 1 || button->tag() > levelPageCount)
        return nullptr;
    // Only the grid's buttons count, not those of a dialog.
    return button->parentWidget() == levelSheets[button->tag()] ? button : nullptr;
}

int MainWindow::pageOf(const QObject* sheet) const {
    for (int page = 1; page <= levelPageCount; ++page)
        if (levelSheets[page] && levelSheets[page] == sheet)
            return page;
    return 0;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Resize) {
        if (const int page = pageOf(watched)) {
            if (event->type() == QEvent::MouseButtonPress)
                clearCurrentKey();
            else
                centreColumns(page);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tavrix
