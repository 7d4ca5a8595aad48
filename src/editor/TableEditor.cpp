#include "editor/TableEditor.h"

#include "editor/EditStep.h"
#include "editor/KeyGridWidget.h"
#include "editor/LayoutView.h"
#include "keys/HostLegendsChange.h"
#include "keys/KeyButton.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroDialog.h"
#include "keys/MacroSelectDialog.h"
#include "platform/LocalPath.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollArea>
#include <QSplitter>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrix {

TableEditor::TableEditor(const Clock& clock, QWidget* parent)
    : QWidget(parent), m_reporter(this), m_document(m_reporter, clock) {
    setObjectName(QStringLiteral("tableEditor"));
    m_undoStack = new QUndoStack(this);
    // Undoing back to the state last opened or saved leaves nothing unsaved.
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &TableEditor::modifiedChanged);

    // The keys are named in the legends the user chose; the comparison's
    // tooltips and list name them as the buttons do.
    connect(&hostLegendsNotice(), &HostLegendsNotice::changed, this, [this] {
        if (m_document.loaded())
            showAllKeys();
        else if (m_compared)
            markDifferences();
    });

    m_grid = new KeyGridWidget;
    // The buttons show what the table holds, whoever changed it.
    m_keysObserver =
        m_document.observe([this](const std::vector<KeyPosition>& positions, bool all) {
            // A table of another type is shown afresh by showTable.
            if (all && m_document.table().tableType == m_shownType)
                showAllKeys();
            else if (!all)
                showKeys(positions);
        });
    connect(m_grid, &KeyGridWidget::keyTyped, this, &TableEditor::keyTypedOn);
    connect(m_grid, &KeyGridWidget::mouseButton, this, &TableEditor::pressMouseButton);
    connect(m_grid, &KeyGridWidget::recordingChanged, this, &TableEditor::currentKeyChanged);
    // When the user makes the window lower than the table, the pages keep
    // their height and can be scrolled.
    m_scroller = new QScrollArea;
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setWidgetResizable(true);
    // A click anywhere on the grid must not hand the focus to the scroll area:
    // the keys typed next belong to the current key button.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setWidget(m_grid);
    // The layout view has key buttons of its own over the same table; the
    // two views may stand one above the other.
    m_layoutView = new LayoutView;
    connect(m_layoutView, &LayoutView::currentKeyChanged, this, &TableEditor::currentKeyChanged);
    connect(m_layoutView, &LayoutView::keyTyped, this, &TableEditor::keyTypedOn);
    connect(m_layoutView, &LayoutView::mouseButton, this, &TableEditor::pressMouseButton);
    connect(m_layoutView, &QTabWidget::currentChanged, this, [this](int level) {
        if (level >= 0 && m_layoutShown)
            m_grid->setCurrentLevel(level);
    });
    connect(m_grid, &KeyGridWidget::levelShown, m_layoutView, &QTabWidget::setCurrentIndex);
    m_views = new QSplitter(Qt::Vertical);
    m_views->setObjectName(QStringLiteral("views"));
    m_views->setChildrenCollapsible(false);
    m_views->addWidget(m_layoutView);
    m_views->addWidget(m_scroller);
    m_layoutView->hide();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_views);

    // The key that typed keys go into is always in sight, also when the
    // focus moves down a column past the bottom of a short window.
    m_focusConnection =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && m_grid->isAncestorOf(now))
                m_scroller->ensureWidgetVisible(now, 0, keyPitch / 2);
            emit currentKeyChanged();
        });
}

TableEditor::~TableEditor() {
    for (auto kept = m_observers.rbegin(); kept != m_observers.rend(); ++kept)
        delete kept->data();
    m_document.forgetObserver(m_keysObserver);
    // The focus keeps moving while the widgets below are taken down, and
    // must no longer reach this editor's handlers.
    disconnect(m_focusConnection);
    // The undo stack says it is clean once more as it goes.
    disconnect(m_undoStack, nullptr, this, nullptr);
    // The layout's keys go first: the focus leaving them must not reach
    // this editor once it is half gone.
    disconnect(m_layoutView, nullptr, this, nullptr);
    m_layoutView->clear();
}

void TableEditor::showTable() {
    const TableType type = m_document.table().tableType;
    // The layout's keys are made again for the table's type; the empty page
    // stands in while the window takes the table's height.
    m_layoutView->clear();
    m_layoutView->hide();
    m_layoutShown = false;
    m_gridShown = true;
    m_scroller->show();
    m_grid->showEmptyPage();
    emit viewsChanged();
    m_grid->showTable(type);
    m_shownType = type;
    showAllKeys();
    followLayoutLine();
    arrangeView();
}

void TableEditor::showKeys(const std::vector<KeyPosition>& positions) {
    const TableType type = m_document.table().tableType;
    for (const KeyPosition at : positions) {
        KeyButton* inGrid = m_grid->button(type.chip, at);
        KeyButton* inLayout = m_layoutView->button(at);
        if (!inGrid && !inLayout)
            continue;
        // One face for both views.
        const KeyFace face = faceOf(m_document.keysAt(at), FaceRule::of(type, at));
        for (KeyButton* button : {inGrid, inLayout})
            if (button)
                button->showFace(face);
    }
    if (m_compared)
        markDifferences();
    emit currentKeyChanged();
}

void TableEditor::showAllKeys() {
    std::vector<KeyPosition> positions;
    forEachPosition(m_document.table().tableType, [&](KeyPosition at) { positions.push_back(at); });
    showKeys(positions);
}

// The comparison.

void TableEditor::compareWith(std::unique_ptr<TableDocument> compared, const QString& name) {
    m_compared = std::move(compared);
    m_comparedName = name;
    markDifferences();
}

void TableEditor::closeComparison() {
    if (!m_compared)
        return;
    m_compared.reset();
    m_comparedName.clear();
    m_differences = {};
    markDifferences();
}

void TableEditor::markDifferences() {
    const auto unmark = [](KeyButton& button) { button.setComparedKeys({}); };
    m_grid->forEachButton(unmark);
    for (int level = 0; level < m_layoutView->count(); ++level)
        for (KeyButton* button : m_layoutView->keys(level))
            unmark(*button);
    if (m_compared) {
        m_differences = compareTables(m_compared.get(), &m_document);
        const Chip chip = m_document.table().tableType.chip;
        for (const PositionDifference& change : m_differences.positions) {
            // A position the open table lacks has no key to mark.
            if (!change.after)
                continue;
            const QString other =
                change.before ? KeyButton::keysInWords(*change.before) : tr("no such key");
            for (KeyButton* button :
                 {m_grid->button(chip, change.at), m_layoutView->button(change.at)})
                if (button)
                    button->setComparedKeys(other);
        }
    }
    emit comparisonChanged();
}

// The undo history.

void TableEditor::recordStep(const QString& text, const std::function<void()>& change) {
    if (m_stepDepth > 0 || !m_document.loaded()) {
        change();
        return;
    }
    const std::optional<KeyPosition> focusBefore = currentPosition();
    m_document.beginEdit();
    ++m_stepDepth;
    change();
    --m_stepDepth;
    TableEdit edit = m_document.endEdit();
    if (edit.empty())
        return;
    m_undoStack->push(new EditStep(text, std::move(edit), m_document, focusBefore,
                                   currentPosition(),
                                   [this](std::optional<KeyPosition> focus) { showStep(focus); }));
}

void TableEditor::showStep(std::optional<KeyPosition> focus) {
    // A conversion taken back or done again changes the pages themselves.
    const bool typeChanged = m_document.table().tableType != m_shownType;
    if (typeChanged)
        showTable();
    // The keys are shown already: the document told the buttons. Choosing
    // a layout is a step too.
    // The options are read from the header only where a layout shows: a step
    // on a table without one would search every line of it for nothing.
    else if (followLayoutLine() || (tableLayout() && layoutOptions() != m_shownOptions))
        arrangeView();
    emit stepShown(typeChanged);
    if (focus)
        focusKey(*focus);
    emit currentKeyChanged();
}

void TableEditor::startHistory() {
    m_undoStack->clear();
}

// The keys.

KeyButton* TableEditor::currentButton() const {
    if (KeyButton* button = m_grid->currentButton())
        return button;
    return m_layoutView->currentButton();
}

std::optional<KeyPosition> TableEditor::currentPosition() const {
    if (const KeyButton* current = currentButton())
        return current->position();
    return std::nullopt;
}

void TableEditor::focusKey(KeyPosition at) {
    const Chip chip = m_document.table().tableType.chip;
    // The view the focus was in keeps it where it shows the key.
    KeyButton* inLayout = m_layoutShown ? m_layoutView->button(at) : nullptr;
    KeyButton* inGrid = m_gridShown ? m_grid->button(chip, at) : nullptr;
    const bool layoutFirst = m_layoutView->currentButton() != nullptr || !m_gridShown;
    KeyButton* target = layoutFirst ? (inLayout ? inLayout : inGrid) : (inGrid ? inGrid : inLayout);
    if (!target && m_layoutShown)
        target = m_layoutView->firstKey(at.level);
    m_grid->setCurrentLevel(at.level);
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void TableEditor::stopRecording() {
    if (KeyButton* current = currentButton())
        current->setRecording(false);
}

void TableEditor::assignFnKey(std::uint16_t code) {
    KeyButton* current = currentButton();
    if (!current)
        return;
    if (m_document.fnWouldOverwrite(current->position()) &&
        platform::messageBoxes().yesNo(this, tr("Warning"),
                                       tr("Matrix position already assigned on other FN level\r\n"
                                          "Overwrite?"),
                                       platform::Icon::Warning,
                                       platform::Answer::No) != platform::Answer::Yes)
        return;
    m_document.assignFn(current->position(), code);
    current->focusNext();
}

void TableEditor::setFn1() {
    recordStep(tr("Set FN1"), [this] { assignFnKey(keyEdit::fn1Code); });
}

void TableEditor::setFn2() {
    recordStep(tr("Set FN2"), [this] { assignFnKey(keyEdit::fn2Code); });
}

void TableEditor::openKeySelection() {
    recordStep(tr("Key Selection"), [this] {
        KeyButton* current = currentButton();
        if (!current)
            return;
        const TableType type = m_document.table().tableType;
        KeyEntry entry;
        if (!executeKeyDialog(*current, type, entry))
            return;
        const KeyPosition at = current->position();
        if (keyEdit::isFnCode(entry.usage))
            assignFnKey(entry.usage);
        else
            enterKeys(at,
                      withKeyAdded(m_document.keysAt(at).keys, entry.usage, keyLimit(type, at)));
        current->focusNext();
    });
}

void TableEditor::editCurrentKeySequence() {
    if (KeyButton* current = currentButton())
        editKeySequence(*current);
}

void TableEditor::setMacro() {
    recordStep(tr("Set Macro"), [this] {
        KeyButton* current = currentButton();
        if (!current)
            return;
        const KeyTable& table = m_document.table();
        const int count = macroCount(table.tableType.chip);
        MacroSelectDialog dialog(this);
        if (dialog.execute(table.bytes, count, table.macrosInUse) != QDialog::Accepted)
            return;
        // OK with no line chosen changes nothing.
        const int n = dialog.selectedMacro();
        if (n < 1 || n > count)
            return;
        m_document.callMacro(current->position(), n);
    });
}

void TableEditor::clearKey() {
    recordStep(tr("Clear"), [this] {
        if (KeyButton* current = currentButton())
            m_document.clearPosition(current->position());
    });
}

void TableEditor::clearLevel() {
    recordStep(tr("Clear Level"), [this] {
        const int level = m_grid->currentLevel();
        m_document.clearLevel(level);
        focusKey({level, 1, 1});
    });
}

void TableEditor::clearAll() {
    recordStep(tr("Clear All"), [this] {
        m_document.clearAll();
        focusKey({0, 1, 1});
    });
}

void TableEditor::enterKeys(KeyPosition at, const std::vector<std::uint16_t>& keys,
                            std::optional<bool> stable) {
    if (m_document.enterKeys(at, keys, stable) == keyEdit::Entry::OutOfMacros)
        tellTyped(TableDocument::Typed::OutOfMacros);
}

bool TableEditor::tellTyped(TableDocument::Typed typed) {
    if (typed == TableDocument::Typed::OutOfMacros)
        platform::messageBoxes().information(this, platform::applicationTitle(),
                                             tr("Out of Macros!"), platform::Icon::None);
    return typed == TableDocument::Typed::Stored || typed == TableDocument::Typed::OutOfMacros;
}

KeyButton* TableEditor::focusedButton(KeyPosition at) const {
    KeyButton* current = currentButton();
    return current && current->position() == at ? current : nullptr;
}

// A key typed, a recorded mouse button, a macro entered: one step each.
bool TableEditor::typeKey(KeyPosition at, std::uint16_t usage) {
    bool landed = false;
    recordStep(tr("Key Entry"), [&] { landed = tellTyped(m_document.typeKey(at, usage)); });
    return landed;
}

void TableEditor::keyTypedOn(KeyPosition at, std::uint16_t usage) {
    if (typeKey(at, usage))
        if (KeyButton* key = focusedButton(at))
            key->focusNext();
}

void TableEditor::pressMouseButton(KeyPosition at, Qt::MouseButton button) {
    KeyButton* key = focusedButton(at);
    const std::uint16_t code = mouseButtonCode(button);
    if (!key || code == 0)
        return;
    TableDocument::Typed typed = TableDocument::Typed::Ignored;
    recordStep(tr("Key Entry"), [&] { typed = m_document.clickKey(at, code); });
    if (typed == TableDocument::Typed::OpensMacro)
        editKeySequence(*key);
    else if (tellTyped(typed))
        key->focusNext();
}

void TableEditor::editKeySequence(KeyButton& key) {
    const KeyPosition at = key.position();
    const TableType type = m_document.table().tableType;
    // The dialog takes the keyboard; back from it, the key records again
    // only once the user clicks it.
    key.setRecording(false);
    const std::optional<PositionKeys> entered =
        openMacroDialogFor(key, m_document.keysAt(at), type);
    if (!entered)
        return;
    recordStep(tr("Key Entry"), [&] {
        enterKeys(at, entered->keys,
                  hasMacros(type.chip) ? std::optional(entered->stable) : std::nullopt);
    });
    key.focusNext();
}

// The views.

void TableEditor::forgetLayout() {
    m_layouts.forget();
    m_viewChoice = ViewChoice::Grid;
}

bool TableEditor::followLayoutLine() {
    if (!m_layouts.follow(m_document, this))
        return false;
    // A table that names a layout shows it, beside the grid where the user
    // chose both; one that names none, the grid.
    if (!tableLayout())
        m_viewChoice = ViewChoice::Grid;
    else if (m_viewChoice == ViewChoice::Grid)
        m_viewChoice = ViewChoice::Layout;
    return true;
}

bool TableEditor::useLayoutFile(const QString& file) {
    if (!m_document.loaded())
        return false;
    const QString line = LayoutChoice::lineFor(m_document, file);
    // The line would end at the break and leave the rest as a line of its own.
    if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) {
        platform::messageBoxes().information(
            this, platform::applicationTitle(),
            tr("The name of \"%1\" holds a line break, which the table's header "
               "cannot keep. Rename the file and choose it again.")
                .arg(QDir::toNativeSeparators(file)),
            platform::Icon::Warning);
        return false;
    }
    std::optional<KeyLayout> layout =
        LayoutChoice::read(file, m_document.table().tableType.matrix, {}, this);
    if (!layout)
        return false;
    // The file named already, read again after it was edited, keeps the
    // options chosen in it.
    const bool sameFile = LayoutChoice::fileOfTable(m_document) ==
                          QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    m_layouts.use(file, std::move(*layout));
    recordStep(tr("Choose Layout"), [&] {
        // Another layout has other alternatives.
        if (!sameFile)
            m_document.setLayoutOptions({});
        m_document.setLayoutPath(platform::toLocalPath(line));
        followLayoutLine();
        arrangeView();
    });
    return true;
}

void TableEditor::chooseLayoutOption(std::size_t group, int option) {
    std::vector<int> chosen = layoutOptions();
    if (chosen.size() <= group)
        chosen.resize(group + 1, 0);
    chosen[group] = option;
    // Kept in the table's header, so that the table opens as it was left;
    // a step of its own, as choosing the layout is.
    recordStep(tr("Choose Layout Option"), [&] {
        m_document.setLayoutOptions(chosen);
        arrangeView();
    });
    // The option may show keys outside the matrix that no box has named.
    if (const KeyLayout* layout = tableLayout())
        LayoutChoice::warnOutsideMatrix(*layout, m_layouts.file(),
                                        m_document.table().tableType.matrix, layoutOptions(), this);
}

void TableEditor::setViewChoice(ViewChoice choice) {
    m_viewChoice = choice;
    arrangeView();
}

void TableEditor::arrangeView() {
    const std::optional<KeyPosition> current = currentPosition();
    const KeyLayout* layout = m_document.loaded() ? tableLayout() : nullptr;
    const int level = m_grid->currentLevel();
    const bool layoutWanted = layout && m_viewChoice != ViewChoice::Grid;
    m_layoutShown = layoutWanted;
    m_gridShown = !layoutWanted || m_viewChoice == ViewChoice::GridAndLayout;
    m_layoutView->clear();
    m_shownOptions = layoutOptions();
    if (layoutWanted) {
        m_layoutView->showLayout(*layout, layoutOptions(), m_document);
        m_layoutView->setCurrentIndex(level);
        // The layout's keys are new ones.
        if (m_compared)
            markDifferences();
    }
    showMarks();
    m_layoutView->setVisible(m_layoutShown);
    m_layoutView->setMinimumHeight(0);
    m_scroller->setVisible(m_gridShown);
    if (m_document.loaded())
        emit viewsChanged();
    // The key that was current stays current where a view shows it.
    if (current && m_document.loaded())
        focusKey(*current);
    else if (m_layoutShown)
        if (KeyButton* first = m_layoutView->firstKey(level))
            first->setFocus(Qt::OtherFocusReason);
    // Before the window is up the scene takes no focus of its own; the view
    // hands it on to the key once it has the keyboard.
    if (m_layoutShown && !m_gridShown)
        m_layoutView->currentWidget()->setFocus(Qt::OtherFocusReason);
    emit currentKeyChanged();
}

void TableEditor::markKeys(const std::vector<KeyPosition>& positions, const QColor& colour) {
    m_marked = positions;
    m_markColour = colour;
    showMarks();
}

void TableEditor::showMarks() {
    const auto markOf = [this](const KeyButton& button) {
        const bool marked =
            std::find(m_marked.begin(), m_marked.end(), button.position()) != m_marked.end();
        return marked ? m_markColour : QColor();
    };
    // A chip page not in sight keeps no marks.
    m_grid->forEachButton([&](KeyButton& button) { button.setMark(markOf(button)); });
    for (int level = 0; level < maxLevels; ++level)
        for (KeyButton* button : m_layoutView->keys(level))
            button->setMark(markOf(*button));
}

QSize TableEditor::layoutWholeSize() const {
    return m_layoutView->wholeSize();
}

int TableEditor::viewGap() const {
    return m_views->handleWidth();
}

void TableEditor::setViewHeights(int layoutHeight, int gridHeight) {
    m_grid->setMinimumHeight(gridHeight);
    m_layoutView->setMinimumHeight(layoutHeight);
    if (m_layoutShown && m_gridShown)
        m_views->setSizes({layoutHeight, m_views->height() - layoutHeight});
}

std::vector<const LayoutKey*> TableEditor::keysOutsideMatrix() const {
    const KeyLayout* layout = shownLayout();
    if (!layout)
        return {};
    return tavrix::keysOutsideMatrix(*layout, m_document.table().tableType.matrix, layoutOptions());
}

} // namespace tavrix
