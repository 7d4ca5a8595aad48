#include "keys/KeySelectDialog.h"

#include "keys/DialogLook.h"
#include "keys/KeyButton.h"
#include "keys/KeyUnitLayout.h"
#include "layout/OnScreenKeyboard.h"
#include "platform/DialogRunner.h"
#include "platform/Glyphs.h"
#include "platform/KeyData.h"
#include "vocabulary/HostLegends.h"
#include "vocabulary/KeyCaption.h"
#include "vocabulary/KeySearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>

#include <algorithm>
#include <span>

namespace tavrix {

namespace {

// The keys beside the lists, which no keyboard has: the FN levels and the
// mouse buttons of a Combo table.
struct ExtraKey {
    const char* objectName;
    std::uint16_t code;
};
constexpr ExtraKey extraKeys[] = {{"FN1", keyEdit::fn1Code},
                                  {"FN2", keyEdit::fn2Code},
                                  {"mouseLeft", mouseLeftCode},
                                  {"mouseMiddle", mouseMiddleCode},
                                  {"mouseRight", mouseRightCode}};
constexpr int extraKeyCount = int(std::size(extraKeys));
constexpr int fnKeyCount = 2;

std::uint16_t codeOf(const QAbstractButton& key) {
    return static_cast<std::uint16_t>(key.property("keyCode").toUInt() & 0xFFFF);
}

std::array<std::uint16_t, verySpecialKeyCount> makeVerySpecialKeyCodes() {
    std::array<std::uint16_t, verySpecialKeyCount> codes{};
    int i = 0;
    for (std::uint16_t c = 0xA5; c <= 0xAF; ++c)
        codes[i++] = c;
    for (std::uint16_t c = 0xE8; c <= 0xEF; ++c)
        codes[i++] = c;
    for (std::uint16_t c = 0xF0; c <= 0xFA; ++c)
        codes[i++] = c;
    return codes;
}

} // namespace

const std::array<std::uint16_t, verySpecialKeyCount> verySpecialKeyCodes =
    makeVerySpecialKeyCodes();

KeySelectDialog::KeySelectDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("KeySelectDialog"));
    setWindowTitle(tr("Choose a Key"));
    setFixedDialogFlags(*this);
    setFont(smallDialogFont());
    // Most styles draw a checked tool button as a faint sunken face; the
    // chosen key must stand out in every style and palette, light or dark.
    setStyleSheet(QStringLiteral("QToolButton:checked { background-color: palette(highlight);"
                                 " color: palette(highlighted-text);"
                                 " border: 2px solid palette(window-text); border-radius: 3px; }"));
    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetFixedSize);
    auto* instruction = new QLabel(
        tr("Type a name to search, click a key, pick one from a list, or press it on your "
           "keyboard."),
        this);
    instruction->setObjectName(QStringLiteral("instructionLabel"));
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page->addWidget(instruction);
    page->addLayout(buildSearch());
    // The keys print what the legend setting says; the heading names it.
    // By its description, "French", where it is known; else by its name.
    const QString layout = QString::fromStdString(hostLegends().description.empty()
                                                      ? hostLegends().layout
                                                      : hostLegends().description);
    auto* heading = new QLabel(
        layout.isEmpty() ? tr("US keyboard layout") : tr("Keyboard layout %1").arg(layout), this);
    heading->setObjectName(QStringLiteral("layoutLabel"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1);
    heading->setFont(bold);
    page->addWidget(heading, 0, Qt::AlignRight);
    page->addLayout(buildKeys());
    page->addSpacing(heading->sizeHint().height());
    page->addLayout(buildLists());
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("keyboardFrame"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    page->addWidget(bevel);
    m_buttons = new OkCancelButtons(*this, "OK");
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] { acceptChoice(); });
    connect(m_buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    page->addWidget(m_buttons);
    // The instruction's second line, where a language needs it, comes
    // from the width the keys give the dialog.
    instruction->setMinimumWidth(page->sizeHint().width() - page->contentsMargins().left() -
                                 page->contentsMargins().right());
    page->activate();
    m_search->setFocus();
    // The keys pressed reach whichever control has the focus; the dialog
    // takes them first. An open list is a window of its own and keeps them.
    for (QWidget* control :
         std::initializer_list<QWidget*>{this, m_specialKeys, m_verySpecialKeys,
                                         m_buttons->okButton(), m_buttons->cancelButton()})
        control->installEventFilter(this);
}

QToolButton* KeySelectDialog::makeKey(const QString& objectName, std::uint16_t code,
                                      const QString& face, const QString& glyph) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setProperty("keyCode", code);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus); // the keys pick a code; the focus stays in the dialog
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (!glyph.isEmpty()) {
        button->setIcon(glyphIcon(glyph, button->palette()));
        button->setIconSize(glyphSize(glyph));
    } else if (const HostLegend* legend = hostLegend(code)) {
        // The user's own keyboard prints this; the US name is a hover away.
        button->setText(
            QString::fromStdString(legend->base).replace(QLatin1Char('&'), QLatin1String("&&")));
        if (const std::string us = usCaptionText(code); us != legend->base)
            button->setToolTip(tr("US name: %1").arg(QString::fromStdString(us)));
    } else {
        button->setText(face);
    }
    // A glyph or a blank bar says nothing to a screen reader; the key's
    // name does, in the words the key buttons use.
    PositionKeys named;
    named.keys = {code};
    // A caption that is a word is read in the user's language; the others
    // say what the key says.
    KeyEntry entry;
    findKeyByUsage(code, entry);
    button->setAccessibleName(entry.spokenName.text
                                  ? tr(entry.spokenName.text, entry.spokenName.comment)
                                  : KeyButton::keysInWords(named));
    connect(button, &QToolButton::clicked, this, [this, button] { toggleOnScreenKey(button); });
    m_keys.push_back(button);
    m_offered.push_back(true);
    return button;
}

QLayout* KeySelectDialog::buildKeys() {
    auto* keyboard = new KeyUnitLayout;
    keyboard->setObjectName(QStringLiteral("keyboard"));
    int number = 0;
    for (const OnScreenKey& key : usOnScreenKeyboard())
        keyboard->addKey(
            makeKey(QStringLiteral("key%1").arg(++number), key.code, key.face, key.glyph),
            key.rect);
    m_keyboardKeyCount = number;
    return keyboard;
}

namespace {

// A pick list that drops down as a short scrolling list below itself, rather
// than as a menu of all its items over the screen.
void makeShortDropDown(QComboBox& list) {
    list.setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    list.setMaxVisibleItems(8);
    // Wide enough for its longest item.
    list.view()->setMinimumWidth(list.view()->sizeHintForColumn(0) + 24);
}

// The lists are this much narrower than their longest item: the item shows
// whole when dropped down.
constexpr int listWidthInCharacters = 40;

} // namespace

QLayout* KeySelectDialog::buildLists() {
    m_specialKeys = new QComboBox(this);
    m_specialKeys->setObjectName(QStringLiteral("SpecialKeys"));
    // Nothing is chosen at first, so the list's text is no name for it.
    m_specialKeys->setAccessibleName(tr("Non-standard keys"));
    for (const KeyEntry& key : keyVocabulary())
        if (key.listName)
            m_specialKeys->addItem(tr(key.listName));
    makeShortDropDown(*m_specialKeys);
    m_specialKeys->setCurrentIndex(-1);
    connect(m_specialKeys, &QComboBox::activated, this, [this] { chooseSpecialKey(); });

    m_verySpecialKeys = new QComboBox(this);
    m_verySpecialKeys->setObjectName(QStringLiteral("VerySpecialKeys"));
    m_verySpecialKeys->setAccessibleName(tr("Very special keys"));
    for (std::uint16_t code : verySpecialKeyCodes) {
        // The modifiers' release codes have names; the rest are codes that
        // no key stands for, written as in the table's source.
        const std::string caption = keyCaption(code);
        m_verySpecialKeys->addItem(
            !caption.empty() ? QString::fromStdString(caption)
                             : QStringLiteral("$%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
    }
    makeShortDropDown(*m_verySpecialKeys);
    m_verySpecialKeys->setCurrentIndex(-1);
    connect(m_verySpecialKeys, &QComboBox::activated, this, [this] { chooseVerySpecialKey(); });
    const int listWidth = fontMetrics().averageCharWidth() * listWidthInCharacters;
    for (QComboBox* list : {m_specialKeys, m_verySpecialKeys}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumWidth(listWidth);
    }

    auto label = [this](const char* name, const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    grid->addWidget(label("specialKeysLabel", tr("Non-standard keys:"), m_specialKeys), 0, 1);
    grid->addWidget(m_specialKeys, 1, 1);
    grid->addItem(new QSpacerItem(0, 8), 2, 1);
    grid->addWidget(label("verySpecialKeysLabel", tr("Very special keys:"), m_verySpecialKeys), 3,
                    1);
    grid->addWidget(m_verySpecialKeys, 4, 1);
    // The lists stand in from the left as the keyboard's main block does;
    // the FN and mouse keys keep to the right, the mouse keys under their
    // heading.
    grid->setColumnMinimumWidth(0, 3 * fontMetrics().height());
    grid->setColumnStretch(2, 1);
    auto* extras = new QHBoxLayout;
    extras->setSpacing(1);
    for (int i = 0; i < extraKeyCount; ++i) {
        if (i == fnKeyCount)
            extras->addSpacing(2 * fontMetrics().height());
        KeyEntry entry;
        findKeyByUsage(extraKeys[i].code, entry);
        QToolButton* key =
            makeKey(QString::fromLatin1(extraKeys[i].objectName), extraKeys[i].code, {},
                    QString::fromLatin1(entry.glyph.data(), qsizetype(entry.glyph.size())));
        extras->addWidget(key);
    }
    // One size for all of them, the largest face's.
    QSize extraSize;
    for (int i = m_keyboardKeyCount; i < int(m_keys.size()); ++i)
        extraSize = extraSize.expandedTo(m_keys[std::size_t(i)]->sizeHint());
    for (int i = m_keyboardKeyCount; i < int(m_keys.size()); ++i)
        m_keys[std::size_t(i)]->setFixedSize(extraSize);
    auto* mouse = new QLabel(tr("Mouse:"), this);
    mouse->setObjectName(QStringLiteral("mouseLabel"));
    grid->addWidget(mouse, 0, 3, Qt::AlignRight | Qt::AlignBottom);
    grid->addLayout(extras, 1, 3, 4, 1, Qt::AlignRight | Qt::AlignTop);
    // The mouse heading stands over the mouse keys, which the FN keys do not share.
    mouse->setMinimumWidth(extraSize.width() * (extraKeyCount - fnKeyCount));
    for (int i = 0; i < m_keyboardKeyCount; ++i)
        m_offered[std::size_t(i)] = true;
    for (int i = m_keyboardKeyCount; i < int(m_keys.size()); ++i) {
        m_offered[std::size_t(i)] = false;
        m_keys[std::size_t(i)]->setEnabled(false);
    }
    return grid;
}

QLayout* KeySelectDialog::buildSearch() {
    auto* label = new QLabel(tr("&Search:"), this);
    label->setObjectName(QStringLiteral("searchLabel"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setAccessibleName(tr("Search keys"));
    //: The examples are what the search finds keys by; keep them as they are
    m_search->setPlaceholderText(tr("Name or code: vol, f13, prt, kp, 0x68"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(
        m_search->fontMetrics().horizontalAdvance(m_search->placeholderText()) +
        4 * m_search->fontMetrics().height());
    label->setBuddy(m_search);
    connect(m_search, &QLineEdit::textChanged, this, &KeySelectDialog::filterKeys);
    m_search->installEventFilter(this);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_search);
    row->addStretch(1);
    return row;
}

void KeySelectDialog::enableExtraKeys(bool combo, Chip chip, Matrix matrix) {
    const std::size_t fn1 = std::size_t(m_keyboardKeyCount);
    m_offered[fn1] = hasLevel({chip, matrix, false}, 1);
    m_offered[fn1 + 1] = hasLevel({chip, matrix, false}, 2);
    for (std::size_t mouse = fn1 + fnKeyCount; mouse < m_keys.size(); ++mouse)
        m_offered[mouse] = combo;
    filterKeys(m_search->text());
}

namespace {

// Hides the items `query` does not name, and disables them so that the
// arrow keys skip them too; the list goes grey when nothing in it is left.
void filterList(QComboBox& list, std::span<const std::uint16_t> codes, const std::string& query,
                bool all) {
    auto* model = qobject_cast<QStandardItemModel*>(list.model());
    auto* view = qobject_cast<QListView*>(list.view());
    bool any = false;
    for (std::size_t row = 0; row < codes.size(); ++row) {
        const bool shown = all || matchKey(query, codes[row]) != KeyMatch::None;
        const int r = static_cast<int>(row);
        model->item(r)->setEnabled(shown);
        view->setRowHidden(r, !shown);
        any = any || shown;
    }
    list.setEnabled(any);
}

} // namespace

void KeySelectDialog::filterKeys(const QString& query) {
    const bool all = query.trimmed().isEmpty();
    const std::string text = query.toStdString();
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        m_keys[i]->setEnabled(m_offered[i] &&
                              (all || matchKey(text, codeOf(*m_keys[i])) != KeyMatch::None));
    filterList(*m_specialKeys, listedKeyCodes(), text, all);
    filterList(*m_verySpecialKeys, verySpecialKeyCodes, text, all);
}

void KeySelectDialog::pickSearchResult() {
    if (m_search->text().trimmed().isEmpty()) {
        acceptChoice();
        return;
    }
    // In the order the dialog shows them: the keys, then the lists.
    std::vector<std::uint16_t> codes;
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (m_offered[i])
            codes.push_back(codeOf(*m_keys[i]));
    codes.insert(codes.end(), listedKeyCodes().begin(), listedKeyCodes().end());
    codes.insert(codes.end(), verySpecialKeyCodes.begin(), verySpecialKeyCodes.end());
    const std::optional<std::uint16_t> best = bestKeyMatch(m_search->text().toStdString(), codes);
    if (!best) {
        QApplication::beep();
        return;
    }
    chooseCode(*best);
    acceptChoice();
}

QToolButton* KeySelectDialog::keyButton(std::uint16_t code) const {
    for (QToolButton* key : m_keys)
        if (codeOf(*key) == code)
            return key;
    return nullptr;
}

void KeySelectDialog::toggleOnScreenKey(QToolButton* sender) {
    // The keys form one group in which at most one is down; clicking the key
    // that is down releases it, so the group can also have none down.
    if (sender->isChecked())
        for (QToolButton* key : m_keys)
            if (key != sender)
                key->setChecked(false);
    chooseOnScreenKey(sender);
}

void KeySelectDialog::chooseOnScreenKey(QAbstractButton* sender) {
    m_lastButton = sender;
    if (sender->isChecked()) {
        m_selectedCode = codeOf(*sender);
        m_specialKeys->setCurrentIndex(-1);
        m_verySpecialKeys->setCurrentIndex(-1);
    } else {
        m_selectedCode = 0;
    }
}

void KeySelectDialog::chooseSpecialKey() {
    const int index = m_specialKeys->currentIndex();
    if (index < 0)
        return;
    if (m_lastButton)
        m_lastButton->setChecked(false);
    m_selectedCode = listedKeyCodes()[static_cast<std::size_t>(index)];
    m_verySpecialKeys->setCurrentIndex(-1);
}

void KeySelectDialog::chooseVerySpecialKey() {
    const int index = m_verySpecialKeys->currentIndex();
    if (index < 0)
        return;
    if (m_lastButton)
        m_lastButton->setChecked(false);
    m_selectedCode = verySpecialKeyCodes[index];
    m_specialKeys->setCurrentIndex(-1);
}

bool KeySelectDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto& key = *static_cast<QKeyEvent*>(event);
        return watched == m_search ? searchKey(key) : takeKey(key);
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

bool KeySelectDialog::takeKey(QKeyEvent& event) {
    if (event.type() == QEvent::ShortcutOverride) {
        // No shortcut of the window behind may take a key meant for the dialog.
        event.accept();
        return true;
    }
    // The word of a release tells the next press whether it repeats the key.
    const std::optional<std::uint32_t> data = keyDataFromEvent(event);
    if (event.type() == QEvent::KeyRelease)
        return true;
    switch (event.key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        acceptChoice();
        return true;
    default:
        break;
    }
    if (const auto usage = data ? usageOfKeyPress(*data) : std::nullopt)
        chooseCode(*usage);
    return true;
}

namespace {

// A key that types or edits the search text, or helps to: the field's own.
bool editsSearch(const QKeyEvent& event) {
    if (event.modifiers() & Qt::ControlModifier)
        return true; // copy, paste, select all, undo
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    return (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_ydiaeresis) ||
           (!text.isEmpty() && text.at(0).isPrint());
}

} // namespace

bool KeySelectDialog::searchKey(QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        if (event.type() == QEvent::KeyPress)
            pickSearchResult();
        event.accept();
        return true;
    }
    if (event.key() == Qt::Key_Escape || !editsSearch(event))
        return takeKey(event);
    if (event.type() == QEvent::ShortcutOverride) {
        // The field takes its keys before any shortcut of the window behind.
        event.accept();
        return true;
    }
    // Handed to the field here, so that one it ignores (a lone Shift) goes
    // no further up to the dialog, which would pick it.
    static_cast<QObject*>(m_search)->event(&event);
    event.accept();
    return true;
}

void KeySelectDialog::chooseCode(std::uint16_t code) {
    if (QToolButton* key = keyButton(code); key && key->isEnabled()) {
        key->setChecked(true);
        toggleOnScreenKey(key);
        return;
    }
    if (const auto at = std::find(listedKeyCodes().begin(), listedKeyCodes().end(), code);
        at != listedKeyCodes().end()) {
        m_specialKeys->setCurrentIndex(static_cast<int>(at - listedKeyCodes().begin()));
        chooseSpecialKey();
        return;
    }
    if (const auto at = std::find(verySpecialKeyCodes.begin(), verySpecialKeyCodes.end(), code);
        at != verySpecialKeyCodes.end()) {
        m_verySpecialKeys->setCurrentIndex(static_cast<int>(at - verySpecialKeyCodes.begin()));
        chooseVerySpecialKey();
    }
}

void KeySelectDialog::acceptChoice() {
    if (m_selectedCode != 0)
        accept();
    else
        reject();
}

namespace {

// Runs the dialog for a table of the type given; the code chosen, or 0.
std::uint16_t runKeyDialog(QWidget* owner, const QString& title, bool combo, Chip chip,
                           Matrix matrix, const QWidget* key) {
    KeySelectDialog dialog(owner);
    dialog.setWindowTitle(title);
    dialog.enableExtraKeys(combo, chip, matrix);
    if (key)
        placeOverKey(dialog, *key);
    else
        centreOverMainWindow(dialog);
    return platform::dialogs().exec(dialog) == QDialog::Accepted ? dialog.selectedCode() : 0;
}

} // namespace

bool executeKeyDialog(QWidget* owner, bool combo, Chip chip, Matrix matrix, KeyEntry& entry,
                      const QWidget* key) {
    entry = KeyEntry{};
    const std::uint16_t code =
        runKeyDialog(owner, KeySelectDialog::tr("Choose a Key"), combo, chip, matrix, key);
    if (code != 0)
        findKeyByUsage(code, entry); // unknown codes keep only their usage
    return code != 0;
}

bool executeFindKeyDialog(QWidget* owner, TableType type, std::uint16_t& code) {
    const std::uint16_t chosen = runKeyDialog(owner, KeySelectDialog::tr("Find Key"), type.combo,
                                              type.chip, type.matrix, nullptr);
    if (chosen != 0)
        code = chosen;
    return chosen != 0;
}

bool executeKeyDialog(const KeyButton& button, TableType type, KeyEntry& entry) {
    return executeKeyDialog(windowOfKey(button), type.combo, type.chip, type.matrix, entry,
                            &button);
}

} // namespace tavrix
