#include "keys/MacroSelectDialog.h"

#include "keys/DialogLook.h"
#include "platform/DialogRunner.h"
#include "platform/FocusRing.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace tavrix {

namespace {

// The size it opens at; the list grows with the window.
constexpr int startWidth = 478;
constexpr int startHeight = 298;

} // namespace

MacroSelectDialog::MacroSelectDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("MacroSelectDialog"));
    setWindowTitle(tr("Choose a Macro"));
    setFont(smallDialogFont());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(200, 100);
    resize(startWidth, startHeight);

    m_macroList = new QListWidget(this);
    platform::showFocusRing(*m_macroList);
    m_macroList->setObjectName(QStringLiteral("macroList"));
    m_macroList->setAccessibleName(tr("Macros"));
    m_macroList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_macroList->setUniformItemSizes(true);
    connect(m_macroList, &QListWidget::itemDoubleClicked, this, [this] { acceptDoubleClicked(); });
    m_macroList->installEventFilter(this);

    m_buttons = new OkCancelButtons(*this, "OK");
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] { acceptSelection(); });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, page->contentsMargins().bottom());
    page->addWidget(m_macroList, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(page->contentsMargins().bottom(), 0,
                                  page->contentsMargins().bottom(), 0);
    buttonRow->addWidget(m_buttons);
    page->addLayout(buttonRow);

    setTabOrder(m_macroList, m_buttons);
    m_macroList->setFocus();
}

QDialog::DialogCode MacroSelectDialog::execute(const TableImage& image, int count,
                                               const std::array<bool, maxMacros>& inUse) {
    m_selectedMacro = 0;
    m_macroList->clear();
    for (int p = 0; p < count && p < maxMacros; ++p) {
        // The line holds every caption on one line: a list item is one line
        // high and would cut off a second one together with every key after it.
        auto* item =
            new QListWidgetItem(QString::fromStdString(macroListLine(image, p + 1, inUse[p])));
        item->setSizeHint(QSize(0, 13));
        m_macroList->addItem(item);
    }
    m_macroList->clearSelection();
    m_macroList->setCurrentRow(-1);
    centreOverMainWindow(*this);
    return platform::dialogs().exec(*this) == QDialog::Accepted ? QDialog::Accepted
                                                                : QDialog::Rejected;
}

// The list makes its first line current, unselected, when it takes the focus,
// so its own Down would go to macro 2: while no line is chosen, Down and Up
// choose macro 1.
bool MacroSelectDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_macroList && event->type() == QEvent::KeyPress &&
        m_macroList->selectedItems().isEmpty() && m_macroList->count() > 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            m_macroList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MacroSelectDialog::acceptSelection() {
    const QList<QListWidgetItem*> selected = m_macroList->selectedItems();
    m_selectedMacro = selected.isEmpty() ? 0 : m_macroList->row(selected.first()) + 1;
    accept();
}

void MacroSelectDialog::acceptDoubleClicked() {
    acceptSelection();
}

} // namespace tavrix
