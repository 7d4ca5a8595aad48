#include "editor/KeyGridWidget.h"

#include "keys/KeyButton.h"
#include "platform/LevelTitle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>

#include <algorithm>
#include <utility>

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

void KeyGridWidget::dropPage() {
    if (!m_page.levels)
        return;
    // The focus leaves the keys before they go, so that nothing asks a
    // half-gone key what it holds.
    if (QWidget* focused = window()->focusWidget(); focused && m_page.levels->isAncestorOf(focused))
        focused->clearFocus();
    removeWidget(m_page.levels);
    delete m_page.levels;
    m_page = Page{};
    m_focusOutside = true;
}

// The chip pages never show a tab: the window's caption names the chip.
void KeyGridWidget::buildPage(TableType type) {
    if (m_page.levels && m_page.type.chip == type.chip && m_page.type.matrix == type.matrix)
        return;
    dropPage();
    const Chip chip = type.chip;
    Page& p = m_page;
    p.type = type;
    p.levels = new QTabWidget;
    p.levels->setObjectName(QStringLiteral("%1Page").arg(QLatin1String(chipPageNames[chip])));
    p.levels->setAccessibleName(tr("Levels"));
    // The scroll area round the grid is its frame already: a second one
    // inside it would only cost room and, at every repaint, drawing time.
    p.levels->setDocumentMode(true);
    // Only the levels the type has get a tab: a hidden tab would still be
    // reached by the tab bar's arrow keys.
    const int levels = levelCount(type);
    for (int level = 0; level < levels; ++level) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(chipPageNames[chip]) +
                             QString::fromLatin1(levelNames[level]));
        sheet->installEventFilter(this);
        p.levels->addTab(sheet, platform::levelTitle(level));
        p.sheets[level] = sheet;
    }
    connect(p.levels, &QTabWidget::currentChanged, this, [this](int level) {
        if (level >= 0)
            emit levelShown(level);
    });
    const int rows = matrixRows(type.matrix);
    const int columns = matrixColumns(type.matrix);
    // Column by column, each column top to bottom: the order in which the
    // buttons join the tab chain, so the focus runs down a column and then on
    // to the next.
    for (int column = 1; column <= columns; ++column)
        for (int row = 1; row <= rows; ++row)
            for (int level = 0; level < levels; ++level) {
                if (!keyOffset(type, level, row, column))
                    continue;
                auto* button = new KeyButton(p.sheets[level]);
                button->move(keyPitch * (column - 1), buttonTop(chip, row));
                button->setPosition({level, row, column});
                button->installEventFilter(this);
                connect(button, &KeyButton::keyTyped, this, &KeyGridWidget::keyTyped);
                connect(button, &KeyButton::mouseButton, this, &KeyGridWidget::mouseButton);
                connect(button, &KeyButton::recordingChanged, this,
                        &KeyGridWidget::recordingChanged);
                p.buttons[level][row][column] = button;
            }
    for (int level = 0; level < levels; ++level) {
        for (int column = 1; column <= columns; ++column) {
            const KeyButton* top = p.buttons[level][1][column];
            if (!top)
                continue;
            auto* label = new QLabel(QString::number(column - 1), p.sheets[level]);
            label->setAlignment(Qt::AlignCenter);
            label->setGeometry(top->x(), top->y() - 16, keyButtonSize, label->sizeHint().height());
            p.columnLabels[level][column] = label;
        }
        for (int row = 1; row <= rows; ++row) {
            const KeyButton* left = p.buttons[level][row][1];
            if (!left)
                continue;
            auto* label = new QLabel(QString::number(row - 1), p.sheets[level]);
            // 14 wide as drawn, wider where a larger font needs it; it ends
            // 2 short of the row's first key either way.
            label->resize(std::max(rowLabelWidth, label->sizeHint().width()),
                          label->sizeHint().height());
            label->move(left->x() - 2 - label->width(),
                        left->y() + (keyButtonSize - label->height()) / 2);
            p.rowLabels[level][row] = label;
        }
    }
    // Before the empty page.
    insertWidget(0, p.levels);
}

KeyButton* KeyGridWidget::button(Chip chip, KeyPosition at) const {
    if (!shows(chip) || at.level < 0 || at.level >= maxLevels || at.row < 1 || at.row > maxRows ||
        at.column < 1 || at.column > maxColumns)
        return nullptr;
    return m_page.buttons[at.level][at.row][at.column];
}

QTabWidget* KeyGridWidget::chipPage(Chip chip) const {
    return shows(chip) ? m_page.levels : nullptr;
}

QWidget* KeyGridWidget::levelSheet(Chip chip, int level) const {
    return shows(chip) && level >= 0 && level < maxLevels ? m_page.sheets[level] : nullptr;
}

QLabel* KeyGridWidget::columnLabel(Chip chip, int level, int column) const {
    return shows(chip) ? m_page.columnLabels[level][column] : nullptr;
}

QLabel* KeyGridWidget::rowLabel(Chip chip, int level, int row) const {
    return shows(chip) ? m_page.rowLabels[level][row] : nullptr;
}

int KeyGridWidget::currentLevel() const {
    return m_page.levels ? std::max(0, m_page.levels->currentIndex()) : 0;
}

void KeyGridWidget::setCurrentLevel(int level) {
    // A level the table lacks has no tab to show.
    if (m_page.levels && level >= 0 && level < m_page.levels->count())
        m_page.levels->setCurrentIndex(level);
}

void KeyGridWidget::forEachButton(const std::function<void(KeyButton&)>& visit) {
    if (!m_page.levels)
        return;
    for (int level = 0; level < maxLevels; ++level)
        for (int row = 1; row <= maxRows; ++row)
            for (int column = 1; column <= maxColumns; ++column)
                if (KeyButton* button = m_page.buttons[level][row][column])
                    visit(*button);
}

void KeyGridWidget::showTable(TableType type) {
    m_type = type;
    m_showing = true;
    buildPage(type);
    Page& p = m_page;
    p.type = type;
    // The keys are the owner's to show: every button stands for a position.
    for (int level = 0; level < maxLevels; ++level)
        centreColumns(level);
    p.levels->setCurrentIndex(0);
    setCurrentWidget(p.levels);
    p.buttons[0][1][1]->setFocus(Qt::OtherFocusReason);
    m_lastKey = p.buttons[0][1][1];
}

// The used columns stand in the middle of the page. Run again whenever a page
// changes its width, since a page has its final width only once the window
// has laid it out.
void KeyGridWidget::centreColumns(int level) {
    Page& p = m_page;
    if (!m_showing || !p.levels || !p.sheets[level])
        return;
    const int offset = (p.sheets[level]->width() - keyPitch * matrixColumns(p.type.matrix)) / 2;
    // Each layout pass resizes the sheet; most leave its width as it was.
    if (offset == std::exchange(p.offsets[level], offset))
        return;
    for (int column = 1; column <= maxColumns; ++column) {
        const int left = keyPitch * (column - 1) + offset;
        for (int row = 1; row <= maxRows; ++row)
            if (KeyButton* button = p.buttons[level][row][column])
                button->move(left, button->y());
        if (QLabel* label = p.columnLabels[level][column])
            label->move(left, label->y());
    }
    for (int row = 1; row <= maxRows; ++row)
        if (QLabel* label = p.rowLabels[level][row])
            label->move(offset - 2 - label->width(), label->y());
}

KeyButton* KeyGridWidget::currentButton() const {
    auto* button = qobject_cast<KeyButton*>(window()->focusWidget());
    if (!button)
        return nullptr;
    // Only the grid's buttons count, not those of a dialog or the layout.
    return this->button(m_page.type.chip, button->position()) == button ? button : nullptr;
}

int KeyGridWidget::rowsPerPage() const {
    // The rows in sight, less one that stays in sight across the move.
    const int shown = visibleRegion().boundingRect().height();
    const int rows = matrixRows(m_page.type.matrix);
    return shown <= 0 ? rows : std::clamp(shown / keyPitch - 1, 1, rows);
}

KeyButton* KeyGridWidget::keyAfter(const KeyButton& from, const QKeyEvent& key) const {
    const KeyPosition at = from.position();
    const int rows = matrixRows(m_page.type.matrix);
    const int columns = matrixColumns(m_page.type.matrix);
    const auto* keys = m_page.buttons[at.level];
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    // The first key from (row, column) on, stepping by (dRow, dColumn).
    const auto seek = [&](int row, int column, int dRow, int dColumn) -> KeyButton* {
        for (; row >= 1 && row <= rows && column >= 1 && column <= columns;
             row += dRow, column += dColumn)
            if (keys[row][column])
                return keys[row][column];
        return nullptr;
    };
    // The first key of the rows from `row` on, stepping by `dRow`, in their
    // columns from `column` on, stepping by `dColumn`.
    const auto seekRows = [&](int row, int dRow, int column, int dColumn) -> KeyButton* {
        for (; row >= 1 && row <= rows; row += dRow)
            if (KeyButton* found = seek(row, column, 0, dColumn))
                return found;
        return nullptr;
    };
    switch (key.key()) {
    case Qt::Key_Left:
        return seek(at.row, at.column - 1, 0, -1);
    case Qt::Key_Right:
        return seek(at.row, at.column + 1, 0, 1);
    case Qt::Key_Up:
        return seek(at.row - 1, at.column, -1, 0);
    case Qt::Key_Down:
        return seek(at.row + 1, at.column, 1, 0);
    case Qt::Key_Home:
        return ctrl ? seekRows(1, 1, 1, 1) : seek(at.row, 1, 0, 1);
    case Qt::Key_End:
        return ctrl ? seekRows(rows, -1, columns, -1) : seek(at.row, columns, 0, -1);
    case Qt::Key_PageUp:
        // As far as a page goes, or the nearest key short of it.
        return seek(std::max(1, at.row - rowsPerPage()), at.column, 1, 0);
    case Qt::Key_PageDown:
        return seek(std::min(rows, at.row + rowsPerPage()), at.column, -1, 0);
    default:
        return nullptr;
    }
}

QWidget* KeyGridWidget::stopOutsideKeys(KeyButton& from, bool back) const {
    const auto isKey = [this](QWidget* w) {
        auto* key = qobject_cast<KeyButton*>(w);
        return key && button(m_page.type.chip, key->position()) == key;
    };
    for (QWidget* w = back ? from.previousInFocusChain() : from.nextInFocusChain(); w && w != &from;
         w = back ? w->previousInFocusChain() : w->nextInFocusChain())
        if (!isKey(w) && w->window() == from.window() && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisible() && w->isEnabled())
            return w;
    return nullptr;
}

bool KeyGridWidget::keyButtonEvent(KeyButton& key, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // While the key records, every key is the table's.
        if (key.recording())
            return false;
        auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab) {
            if (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            if (QWidget* next = stopOutsideKeys(key, press->key() == Qt::Key_Backtab))
                next->setFocus(press->key() == Qt::Key_Backtab ? Qt::BacktabFocusReason
                                                               : Qt::TabFocusReason);
            return true;
        }
        const auto moves = press->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier);
        if (moves != Qt::NoModifier)
            return false;
        KeyButton* next = keyAfter(key, *press);
        if (!next) {
            // A navigation key at the grid's edge stays on the key.
            const int k = press->key();
            return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up ||
                   k == Qt::Key_Down || k == Qt::Key_Home || k == Qt::Key_End ||
                   k == Qt::Key_PageUp || k == Qt::Key_PageDown;
        }
        next->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case QEvent::FocusOut:
        if (auto* now = qobject_cast<KeyButton*>(QApplication::focusWidget());
            !now || button(m_page.type.chip, now->position()) != now)
            m_focusOutside = true;
        return false;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool tabbedIn =
            m_focusOutside && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        m_focusOutside = false;
        // Tab into the grid lands on the key current last, as in a table view.
        if (tabbedIn && m_lastKey && m_lastKey != &key && m_lastKey->isVisible()) {
            m_lastKey->setFocus(reason);
            return false;
        }
        m_lastKey = &key;
        return false;
    }
    default:
        return false;
    }
}

bool KeyGridWidget::eventFilter(QObject* watched, QEvent* event) {
    if (auto* key = qobject_cast<KeyButton*>(watched);
        key && m_page.levels && button(m_page.type.chip, key->position()) == key)
        return keyButtonEvent(*key, event) || QStackedWidget::eventFilter(watched, event);
    // Only a left click on the background leaves no key current; the other
    // mouse buttons never change the key that typed keys go into.
    const bool press = event->type() == QEvent::MouseButtonPress &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if ((press || event->type() == QEvent::Resize) && m_page.levels) {
        for (int level = 0; level < maxLevels; ++level) {
            if (m_page.sheets[level] != watched)
                continue;
            if (!press) {
                centreColumns(level);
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
