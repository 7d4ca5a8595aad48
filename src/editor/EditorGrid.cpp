#include "KeyTableMain.h"

#include "TavrixButton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>

namespace tavrix {

namespace {

bool IsMirskPage(int page) {
    return PageChip(page) == txcMirsk;
}

int ButtonTop(int row, int page) {
    int top = KeyPitch * (row - 1) + GridTop;
    if (IsMirskPage(page) && row >= 7)
        top += MirskGap;
    return top;
}

// Mirsk Normal and FN2 have rows 1 to 6 only; FN1 has all eight.
bool ButtonShown(TTableType type, int page, int row, int column) {
    if (row > MatrixRows(type.Matrix) || column > MatrixColumns(type.Matrix))
        return false;
    return !(IsMirskPage(page) && PageLevel(page) != 1 && row >= 7);
}

int ScreenHeight(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : MainWindowMaxHeight;
}

} // namespace

int TableViewHeight(TTableType type, int maxWindowHeight, int screenHeight) {
    int height = maxWindowHeight - KeyPitch * (MaxRows - MatrixRows(type.Matrix));
    height = std::min(height, screenHeight);
    if (type.Chip == txcMirsk)
        height += MirskGap;
    return height;
}

// A chip's page control, its three level pages and their buttons and labels
// are made the first time the chip is shown, so that starting the program
// does not pay for 3600 buttons the user may never see.
void TKeyMain::CreateChipPages(TTavrixChip chip) {
    static constexpr std::array<const char*, ChipCount> ChipPageNames{"Bevra", "Sylvo", "Pentra",
                                                                      "Quesk", "Mirsk"};
    static constexpr std::array<const char*, MaxLevels> LevelNames{"Normal", "FN1", "FN2"};
    auto* levels = new QTabWidget;
    levels->setObjectName(QStringLiteral("%1Page").arg(QLatin1String(ChipPageNames[chip])));
    for (int level = 0; level < MaxLevels; ++level) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(ChipPageNames[chip]) +
                             QString::fromLatin1(LevelNames[level]));
        sheet->installEventFilter(this);
        levels->addTab(sheet, QString::fromLatin1(LevelNames[level]));
        LevelSheets[PageNumber(chip, level)] = sheet;
    }
    ChipPages[chip] = levels;
    // The pages stand in chip order, the Empty page last.
    int index = 0;
    for (int other = 0; other < chip; ++other)
        index += GridBuilt[other] ? 1 : 0;
    EditorPages_->insertWidget(index, levels);
}

void TKeyMain::BuildChipGrid(TTavrixChip chip) {
    if (GridBuilt[chip])
        return;
    CreateChipPages(chip);
    GridBuilt[chip] = true;
    const int first = PageNumber(chip, 0);
    // Column by column, each column top to bottom: the order in which the
    // buttons join the tab chain, so the focus runs down a column and then on
    // to the next.
    for (int column = 1; column <= MaxColumns; ++column)
        for (int row = 1; row <= MaxRows; ++row)
            for (int page = first; page < first + MaxLevels; ++page) {
                auto* button = new TTavrixButton(LevelSheets[page]);
                button->move(KeyPitch * (column - 1), ButtonTop(row, page));
                // Mirsk rows 1 to 6 hold eight keys, as Sylvo keys do.
                button->SetChip(chip == txcMirsk && row <= 6 ? txcSylvo : chip);
                button->SetTag(page);
                connect(button, &TTavrixButton::keyClicked, this, &TKeyMain::KeyButtonClick);
                KeyButtons[row][column][page] = button;
            }
    for (int column = 1; column <= MaxColumns; ++column)
        for (int page = first; page < first + MaxLevels; ++page) {
            auto* label = new QLabel(QString::number(column - 1), LevelSheets[page]);
            label->setAlignment(Qt::AlignCenter);
            const TTavrixButton* top = KeyButtons[1][column][page];
            label->setGeometry(top->x(), top->y() - 16, KeyButtonSize, label->sizeHint().height());
            ColumnLabels[column][page] = label;
        }
    for (int row = 1; row <= MaxRows; ++row)
        for (int page = first; page < first + MaxLevels; ++page) {
            auto* label = new QLabel(QString::number(row - 1), LevelSheets[page]);
            label->resize(label->sizeHint());
            const TTavrixButton* left = KeyButtons[row][1][page];
            label->move(left->x() - 16, left->y() + (KeyButtonSize - label->height()) / 2);
            RowLabels[row][page] = label;
        }
}

TTavrixButton* TKeyMain::KeyButton(int row, int column, int page) {
    BuildChipGrid(PageChip(page));
    return KeyButtons[row][column][page];
}

QWidget* TKeyMain::LevelSheet(int page) {
    BuildChipGrid(PageChip(page));
    return LevelSheets[page];
}

QTabWidget* TKeyMain::ChipPage(TTavrixChip chip) {
    BuildChipGrid(chip);
    return ChipPages[chip];
}

QLabel* TKeyMain::ColumnLabel(int column, int page) {
    BuildChipGrid(PageChip(page));
    return ColumnLabels[column][page];
}

QLabel* TKeyMain::RowLabel(int row, int page) {
    BuildChipGrid(PageChip(page));
    return RowLabels[row][page];
}

TKeySlot& TKeyMain::Slot(int level, int row, int column) {
    return *KeyButton(row, column, PageNumber(Document_.Table().TableType.Chip, level));
}

void TKeyMain::LayOutTableView() {
    const TTableType type = Document_.Table().TableType;
    const TTavrixChip chip = type.Chip;
    BuildChipGrid(chip);

    EditorPages_->setCurrentWidget(Empty);
    const int height = TableViewHeight(type, MaxWindowHeight, ScreenHeight(this));
    resize(MainWindowWidth, height);
    // The pages keep the height the window gave them; a lower window scrolls.
    EditorPages_->setMinimumHeight(height - menuBar()->sizeHint().height());

    const int levels = LevelCount(type);
    QTabWidget* levelTabs = ChipPages[chip];
    for (int level = 0; level < MaxLevels; ++level) {
        const int page = PageNumber(chip, level);
        for (int row = 1; row <= MaxRows; ++row)
            for (int column = 1; column <= MaxColumns; ++column) {
                TTavrixButton* button = KeyButtons[row][column][page];
                ClearKeyButton(*button);
                button->setVisible(ButtonShown(type, page, row, column));
                button->SetCombo(type.Combo);
                button->SetMatrix(type.Matrix);
            }
        levelTabs->setTabVisible(level, level < levels);
        for (int column = 1; column <= MaxColumns; ++column)
            ColumnLabels[column][page]->setVisible(
                KeyButtons[1][column][page]->isVisibleTo(LevelSheets[page]));
        for (int row = 1; row <= MaxRows; ++row)
            RowLabels[row][page]->setVisible(
                KeyButtons[row][1][page]->isVisibleTo(LevelSheets[page]));
        CentreColumns(page);
    }

    levelTabs->setCurrentIndex(0);
    EditorPages_->setCurrentWidget(levelTabs);
    KeyButtons[1][1][PageNumber(chip, 0)]->setFocus(Qt::OtherFocusReason);
}

// The used columns stand in the middle of the page. Run again whenever a page
// of the current chip changes its width, since a page has its final width
// only once the window has laid it out.
void TKeyMain::CentreColumns(int page) {
    const TTableType type = Document_.Table().TableType;
    // Nothing to centre before the page's last label exists.
    if (Document_.Table().Length == 0 || PageChip(page) != type.Chip || !RowLabels[MaxRows][page])
        return;
    const int offset = (LevelSheets[page]->width() - KeyPitch * MatrixColumns(type.Matrix)) / 2;
    for (int column = 1; column <= MaxColumns; ++column) {
        const int left = KeyPitch * (column - 1) + offset;
        for (int row = 1; row <= MaxRows; ++row) {
            TTavrixButton* button = KeyButtons[row][column][page];
            button->move(left, button->y());
        }
        ColumnLabels[column][page]->move(left, ColumnLabels[column][page]->y());
    }
    for (int row = 1; row <= MaxRows; ++row)
        RowLabels[row][page]->move(offset - 16, RowLabels[row][page]->y());
}

void TKeyMain::ImageToGrid() {
    tavrix::ImageToGrid(Document_.Table(), *this);
}

void TKeyMain::GridToImage() {
    Document_.TakeGrid(*this);
}

void TKeyMain::ClearKeyButton(TTavrixButton& button) {
    tavrix::ClearKeyButton(Document_.Table(), button);
}

// A press on the background of a page leaves no key button current.
void TKeyMain::SheetMouseDown() {
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

TTavrixButton* TKeyMain::CurrentKeyButton() const {
    auto* button = qobject_cast<TTavrixButton*>(focusWidget());
    if (!button || button->Tag() < 1 || button->Tag() > LevelPageCount)
        return nullptr;
    // Only the grid's buttons count, not those of a dialog.
    return button->parentWidget() == LevelSheets[button->Tag()] ? button : nullptr;
}

int TKeyMain::PageOf(const QObject* sheet) const {
    for (int page = 1; page <= LevelPageCount; ++page)
        if (LevelSheets[page] && LevelSheets[page] == sheet)
            return page;
    return 0;
}

bool TKeyMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Resize) {
        if (const int page = PageOf(watched)) {
            if (event->type() == QEvent::MouseButtonPress)
                SheetMouseDown();
            else
                CentreColumns(page);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tavrix
