#include "editor/KeyLegendsDialog.h"

#include "platform/FocusRing.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace tavrix {
namespace {

// The identifier is kept apart from the row's text, so reading the choice back needs no parsing of
// a translated or indented label.
constexpr int layoutRole = Qt::UserRole;

constexpr int englishRole = Qt::UserRole + 1;

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The description in the user's language where the system has it.
template <typename Entry> QString shown(const Entry& entry) {
    return fromStd(entry.translated.empty() ? entry.description : entry.translated);
}

// A control under its label, whose access key moves the focus to it.
void addLabelled(QVBoxLayout& layout, const QString& label, QWidget* control, const QString& name,
                 const QString& accessibleName) {
    auto* text = new QLabel(label, control->parentWidget());
    text->setBuddy(control);
    control->setObjectName(name);
    control->setAccessibleName(accessibleName);
    layout.addWidget(text);
    layout.addWidget(control);
}

} // namespace

KeyLegendsDialog::KeyLegendsDialog(const std::vector<KnownLayout>& layouts, const QString& current,
                                   QWidget* parent)
    : QDialog(parent), m_current(current) {
    setObjectName(QStringLiteral("keyLegendsDialog"));
    setWindowTitle(tr("Key Legends"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Name the keys as your keyboard prints them: the keys that print "
                                "a character in the layout chosen show it, the others keep their "
                                "US names. The table stays as it is."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_filter = new QLineEdit(this);
    m_filter->setClearButtonEnabled(true);
    addLabelled(*layout, tr("&Filter:"), m_filter, QStringLiteral("filter"),
                tr("Filter the layouts"));
    m_list = new QListWidget(this);
    platform::showFocusRing(*m_list);
    addLabelled(*layout, tr("&Layouts:"), m_list, QStringLiteral("layoutList"),
                tr("Keyboard layouts"));
    layout->setStretchFactor(m_list, 1);

    addItem(tr("US names"), QString());
    for (const KnownLayout& known : layouts) {
        const QString name = fromStd(known.name);
        addItem(QStringLiteral("%1 (%2)").arg(shown(known), name), name, known.description);
        // A variant under its layout, set in so that the eye finds the layouts.
        for (const LayoutVariant& variant : known.variants) {
            const QString full = name + QLatin1Char('(') + fromStd(variant.name) + QLatin1Char(')');
            addItem(QStringLiteral("    %1 (%2)").arg(shown(variant), full), full,
                    variant.description);
        }
    }
    // Said where the filter leaves the list empty, so that an empty list is
    // not taken for a fault.
    m_noMatch = new QLabel(this);
    m_noMatch->setObjectName(QStringLiteral("noMatch"));
    m_noMatch->setWordWrap(true);
    m_noMatch->hide();
    layout->addWidget(m_noMatch);
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->data(layoutRole).toString() == current)
            m_list->setCurrentRow(row);
    if (!m_list->currentItem())
        m_list->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(m_filter, &QLineEdit::textChanged, this, &KeyLegendsDialog::setFilter);
    // Up and Down in the filter move through the list, so the keyboard
    // picks a layout without leaving the field it types into.
    m_filter->installEventFilter(this);
    m_filter->setFocus();
    resize(460, 420);
}

void KeyLegendsDialog::addItem(const QString& text, const QString& layout,
                               const std::string& english) {
    auto* item = new QListWidgetItem(text, m_list);
    item->setData(layoutRole, layout);
    item->setData(englishRole, fromStd(english));
}

QString KeyLegendsDialog::chosenLayout() const {
    const QListWidgetItem* item = m_list->currentItem();
    // A filter that matches nothing leaves no current item; OK then returns the layout the dialog
    // was opened with.
    if (!item || item->isHidden())
        return m_current;
    return item->data(layoutRole).toString();
}

void KeyLegendsDialog::setFilter(const QString& text) {
    const QString wanted = text.trimmed();
    bool any = false;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        // The English description finds a layout too: "German" as well as
        // "Deutsch".
        const bool match = item->text().contains(wanted, Qt::CaseInsensitive) ||
                           item->data(englishRole).toString().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!match);
        any = any || match;
    }
    m_noMatch->setText(tr("No layout matches \"%1\".").arg(wanted));
    m_noMatch->setVisible(!any);
    if (!m_list->currentItem() || m_list->currentItem()->isHidden())
        chooseFirstShown();
}

void KeyLegendsDialog::chooseFirstShown() {
    for (int row = 0; row < m_list->count(); ++row)
        if (!m_list->item(row)->isHidden()) {
            m_list->setCurrentRow(row);
            return;
        }
    // With every row hidden the choice is dropped, which chosenLayout takes as a sign to keep the
    // current layout.
    m_list->setCurrentItem(nullptr);
}

bool KeyLegendsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // sendEvent delivers the key at once and leaves the event with its owner. Returning
            // true then keeps the field from handling the same key a second time.
            QCoreApplication::sendEvent(m_list, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tavrix
