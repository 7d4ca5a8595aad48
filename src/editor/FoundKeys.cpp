#include "editor/FoundKeys.h"

#include "document/TableKeys.h"
#include "editor/TableEditor.h"
#include "keys/HostLegendsChange.h"
#include "keys/KeyButton.h"
#include "vocabulary/KeyCaption.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QScreen>

#include <algorithm>

namespace tavrix {
namespace {

QString titleOf(std::uint16_t code) {
    return FoundKeys::tr("Found Keys: %1").arg(QString::fromStdString(keyCaptionText(code)));
}

} // namespace

FoundKeys::FoundKeys(TableEditor& editor, QWidget* parent)
    : QDockWidget(tr("Found Keys"), parent), m_editor(editor) {
    setObjectName(QStringLiteral("foundKeys"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("foundKeysList"));
    m_list->setAccessibleName(tr("Positions found"));
    setWidget(m_list);
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { goTo(m_list->row(item)); });
    m_observer = m_editor.document().observe(
        [this](const std::vector<KeyPosition>&, bool) { refresh(); });
    // The list and the title name the keys as the key buttons do.
    connect(&hostLegendsNotice(), &HostLegendsNotice::changed, this, [this] {
        if (!m_code)
            return;
        refresh();
        setWindowTitle(titleOf(*m_code));
    });
    hide();
}

FoundKeys::~FoundKeys() {
    m_editor.document().forgetObserver(m_observer);
}

void FoundKeys::find(std::uint16_t code) {
    m_code = code;
    refresh();
    setWindowTitle(titleOf(code));
    if (!isVisible())
        placeBesideWindow();
    show();
    if (!m_found.empty())
        goTo(0);
}

void FoundKeys::placeBesideWindow() {
    // Right of the main window where the screen has room, else left of it.
    const QRect window = parentWidget()->window()->frameGeometry();
    const QScreen* screen = parentWidget()->screen();
    const QRect room = screen ? screen->availableGeometry() : window;
    const int width = std::max(sizeHint().width(), 260);
    const int left = window.right() + 1 + width <= room.right() ? window.right() + 1
                                                                : std::max(room.left(), window.left() - width);
    setGeometry(left, window.top(), width, std::min(window.height(), 320));
}

void FoundKeys::clear() {
    m_code.reset();
    refresh();
    hide();
}

void FoundKeys::closeEvent(QCloseEvent* event) {
    clear();
    QDockWidget::closeEvent(event);
}

void FoundKeys::refresh() {
    const TableDocument& document = m_editor.document();
    m_found = m_code ? positionsWithKey(document.table(), *m_code) : std::vector<KeyPosition>{};
    m_list->clear();
    for (const KeyPosition at : m_found)
        // The keys in the words of the keys' tooltips.
        m_list->addItem(QString::fromStdString(positionName(at)) + QStringLiteral(": ") +
                        KeyButton::keysInWords(document.keysAt(at)));
    m_editor.markKeys(m_found, foundKeyColour);
    emit foundChanged();
}

void FoundKeys::go(int step) {
    if (m_found.empty())
        return;
    const int count = static_cast<int>(m_found.size());
    const int current = m_list->currentRow();
    // From no row, forward is the first and back the last.
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    goTo(next);
}

void FoundKeys::goTo(int index) {
    m_list->setCurrentRow(index);
    m_editor.focusKey(m_found[static_cast<std::size_t>(index)]);
}

} // namespace tavrix
