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

    macroList = new QListWidget(this);
    macroList->setObjectName(QStringLiteral("macroList"));
    macroList->setSelectionMode(QAbstractItemView::SingleSelection);
    macroList->setUniformItemSizes(true);
    connect(macroList, &QListWidget::itemDoubleClicked, this, [this] { acceptDoubleClicked(); });
    macroList->installEventFilter(this);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OK"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this] { acceptSelection(); });

    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Cancel"));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(macroList, okButton);
    setTabOrder(okButton, cancelButton);
    macroList->setFocus();
}

void MacroSelectDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The list grows with the window; the buttons keep their left edges and
    // their distance from the bottom.
    macroList->setGeometry(0, 0, width(), height() - listBottomGap);
    const int top = height() - (clientHeight - buttonTop);
    okButton->setGeometry(104, top, 75, 25);
    cancelButton->setGeometry(280, top, 75, 25);
}

QDialog::DialogCode MacroSelectDialog::execute(const TableImage& image, int count,
                                               const std::array<bool, maxMacros>& inUse) {
    m_selectedMacro = 0;
    macroList->clear();
    for (int p = 0; p < count && p < maxMacros; ++p) {
        // The line holds every caption on one line: a list item is one line
        // high and would cut off a second one together with every key after it.
        auto* item =
            new QListWidgetItem(QString::fromLatin1(macroListLine(image, p + 1, inUse[p])));
        item->setSizeHint(QSize(0, 13));
        macroList->addItem(item);
    }
    macroList->clearSelection();
    macroList->setCurrentRow(-1);
    centreOverMainWindow(*this);
    return platform::dialogs().exec(*this) == QDialog::Accepted ? QDialog::Accepted
                                                                : QDialog::Rejected;
}

// The list makes its first line current, unselected, when it takes the focus,
// so its own Down would go to macro 2: while no line is chosen, Down and Up
// choose macro 1.
bool MacroSelectDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == macroList && event->type() == QEvent::KeyPress &&
        macroList->selectedItems().isEmpty() && macroList->count() > 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            macroList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MacroSelectDialog::acceptSelection() {
    const QList<QListWidgetItem*> selected = macroList->selectedItems();
    m_selectedMacro = selected.isEmpty() ? 0 : macroList->row(selected.first()) + 1;
    accept();
}

void MacroSelectDialog::acceptDoubleClicked() {
    acceptSelection();
}

} // namespace tavrix
