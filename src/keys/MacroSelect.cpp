#include "MacroSelect.h"

#include "DialogRunner.h"
#include "TavrixDialogLook.h"

#include <QListWidget>
#include <QPushButton>

namespace tavrix {

namespace {

constexpr int ClientWidth = 478;
constexpr int ClientHeight = 298;
constexpr int ButtonTop = 264;
constexpr int ListBottomGap = ClientHeight - 257; // the buttons' strip under the list

} // namespace

TMacroSelectDialog::TMacroSelectDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("MacroSelectDialog"));
    setWindowTitle(QStringLiteral("Select Macro..."));
    setFont(FormFont());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(200, 100);
    resize(ClientWidth, ClientHeight);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setUniformItemSizes(true);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, [this] { OKClick(); });

    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(ListBox1, OK);
    setTabOrder(OK, Cancel);
    ListBox1->setFocus();
}

void TMacroSelectDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The list grows with the window; the buttons keep their left edges and
    // their distance from the bottom.
    ListBox1->setGeometry(0, 0, width(), height() - ListBottomGap);
    const int top = height() - (ClientHeight - ButtonTop);
    OK->setGeometry(104, top, 75, 25);
    Cancel->setGeometry(280, top, 75, 25);
}

int TMacroSelectDialog::Execute(const TImage& image, int count,
                                const std::array<bool, MaxMacros>& inUse) {
    SelectedMacro_ = 0;
    ListBox1->clear();
    for (int p = 0; p < count && p < MaxMacros; ++p) {
        // A list item draws a line break as a second line, which its one-line
        // height cuts off together with every key after it; so the two-line
        // caption of the keypad Enter is shown run together.
        const QString line = QString::fromLatin1(MacroListLine(image, p + 1, inUse[p]))
                                 .remove(QLatin1String("\r\n"));
        auto* item = new QListWidgetItem(line);
        item->setSizeHint(QSize(0, 13));
        ListBox1->addItem(item);
    }
    ListBox1->clearSelection();
    ListBox1->setCurrentRow(-1);
    CentreOverMainWindow(*this);
    return Ui::Dialogs().Exec(*this) == QDialog::Accepted ? mrOk : mrCancel;
}

void TMacroSelectDialog::OKClick() {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    SelectedMacro_ = selected.isEmpty() ? 0 : ListBox1->row(selected.first()) + 1;
    accept();
}

void TMacroSelectDialog::ListBox1DblClick() {
    OKClick();
}

} // namespace tavrix
