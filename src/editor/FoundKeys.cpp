#include "editor/FoundKeys.h"

#include "document/TableKeys.h"
#include "editor/TableEditor.h"
#include "keys/HostLegendsChange.h"
#include "keys/KeyButton.h"
#include "platform/FocusRing.h"
#include "vocabulary/KeyCaption.h"

#include <QAction>
#include <QListWidget>

namespace tavrix {
namespace {

QString titleOf(std::uint16_t code) {
    return FoundKeys::tr("Found Keys: %1").arg(QString::fromStdString(keyCaptionText(code)));
}

} // namespace

FoundKeys::FoundKeys(TableEditor& editor, QWidget* parent)
    : EditorDock(tr("Found Keys"), tr("&Found Keys"), parent), m_editor(editor) {
    setObjectName(QStringLiteral("foundKeys"));
    toggleViewAction()->setStatusTip(tr("Show or close the list of the positions Find Key found"));
    m_list = new QListWidget(this);
    platform::showFocusRing(*m_list);
    m_list->setObjectName(QStringLiteral("foundKeysList"));
    m_list->setAccessibleName(tr("Positions found"));
    setWidget(m_list);
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { goTo(m_list->row(item)); });
    m_observer =
        m_editor.document().observe([this](const std::vector<KeyPosition>&, bool) { refresh(); });
    // The list and the title name the keys as the key buttons do.
    connect(&hostLegendsNotice(), &HostLegendsNotice::changed, this, [this] {
        if (!m_code)
            return;
        refresh();
        setWindowTitle(titleOf(*m_code));
    });
    // Closed, the panel forgets the key and its marks.
    connect(this, &EditorDock::closed, this, &FoundKeys::clear);
}

FoundKeys::~FoundKeys() {
    m_editor.document().forgetObserver(m_observer);
}

void FoundKeys::find(std::uint16_t code) {
    m_code = code;
    refresh();
    setWindowTitle(titleOf(code));
    show();
    if (!m_found.empty())
        goTo(0);
}

void FoundKeys::clear() {
    m_code.reset();
    refresh();
    hide();
}

void FoundKeys::refresh() {
    const TableDocument& document = m_editor.document();
    m_found = m_code ? positionsWithKey(document.table(), *m_code) : std::vector<KeyPosition>{};
    m_list->clear();
    for (const KeyPosition at : m_found)
        // The place and the keys in the words of the keys' tooltips.
        //: %1 is where the key is, %2 what it holds: "Normal, row 0, column 1: A"
        m_list->addItem(tr("%1: %2").arg(KeyButton::positionInWords(at),
                                         KeyButton::keysInWords(document.keysAt(at))));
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
