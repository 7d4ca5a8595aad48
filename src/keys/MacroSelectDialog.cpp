#include "keys/MacroSelectDialog.h"

#include "keys/DialogLook.h"
#include "platform/DialogRunner.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace tavrix {

namespace {

constexpr int clientWidth = 478;
constexpr int clientHeight = 298;
constexpr int buttonTop = 264;
constexpr int listBottomGap = clientHeight - 257; // the buttons' strip under the list

} // namespace

MacroSelectDialog::MacroSelectDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("MacroSelectDialog"));
    setWindowTitle(QStringLiteral("Select Macro..."));
    setFont(smallDialogFont());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(200, 100);
    resize(clientWidth, clientHeight);

    m_macroList = new QListWidget(this);
    m_macroList->setObjectName(QStringLiteral("macroList"));
    m_macroList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_macroList->setUniformItemSizes(true);
    connect(m_macroList, &QListWidget::itemDoubleClicked, this, [this] { acceptDoubleClicked(); });
    m_macroList->installEventFilter(this);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("OK"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, [this] { acceptSelection(); });

    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("Cancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(m_macroList, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    m_macroList->setFocus();
}

void MacroSelectDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The list grows with the window; the buttons keep their left edges and
    // their distance from the bottom.
    m_macroList->setGeometry(0, 0, width(), height() - listBottomGap);
    const int top = height() - (clientHeight - buttonTop);
    m_okButton->setGeometry(104, top, 75, 25);
    m_cancelButton->setGeometry(280, top, 75, 25);
}

QDialog::DialogCode MacroSelectDialog::execute(const TableImage& image, int count,
                                               const std::array<bool, maxMacros>& inUse) {
    m_selectedMacro = 0;
    m_macroList->clear();
    for (int p = 0; p < count && p < maxMacros; ++p) {
        // The line holds every caption on one line: a list item is one line
        // high and would cut off a second one together with every key after it.
        auto* item =
            new QListWidgetItem(QString::fromLatin1(macroListLine(image, p + 1, inUse[p])));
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
