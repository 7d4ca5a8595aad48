#include "download/DeviceList.h"

#include "download/AllChipsDownload.h"
#include "download/ChipDownload.h"
#include "download/core/Download.h"
#include "platform/MessageBoxes.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSocketNotifier>

#include <utility>

namespace tavrix {

DeviceList::DeviceList(QMenu* menu, std::unique_ptr<HidController> controller, TableAccess table,
                       QObject* parent)
    : QObject(parent), m_menuDownload(menu), m_hidController(std::move(controller)),
      m_table(std::move(table)), m_held(*m_hidController, vendor.id) {
    m_hidController->setOnDeviceChange([this] { rebuildMenu(); });
    if (const int fd = m_hidController->eventFd(); fd >= 0) {
        m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this,
                [this] { m_hidController->handleEvents(); });
    }
    // The first listing waits until the event loop runs, so that the window
    // is up before any device is opened.
    QMetaObject::invokeMethod(this, &DeviceList::refresh, Qt::QueuedConnection);
}

DeviceList::~DeviceList() {
    // The notifier stops watching before the controller closes its fd.
    delete m_notifier;
    m_hidController->setOnDeviceChange(nullptr);
}

void DeviceList::refresh() {
    m_hidController->refresh();
}

void DeviceList::setChipVendor(const VendorIdChoice& choice) {
    vendor = choice;
    m_held.setChipVendorId(choice.id);
    // The chips of the old ID go before any of the new one is opened. Before
    // the first listing there is nothing to redo: it comes with the loop.
    if (listed)
        rebuildMenu();
}

void DeviceList::rebuildMenu() {
    if (downloading) {
        rebuildWaiting = true;
        return;
    }
    listed = true;
    m_held.releaseAll();
    // The items go from the last to the first. One of them may be the item
    // whose download is just showing its result, so each is taken off the
    // menu now and deleted once control is back in the event loop.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (QAction* item = *it) {
            if (m_menuDownload)
                m_menuDownload->removeAction(item);
            item->deleteLater();
        }
    }
    m_items.clear();
    if (!m_menuDownload)
        return;
    const bool haveTable = m_table().length > 0;
    // With no usable vendor ID no device is a chip, and none is opened.
    // A rehearsal's chips say so, lest a user take them for the attached ones.
    //: A rehearsal's chip in the Download menu: "Tavrix 0 (virtual)"
    const QString label =
        m_hidController->isRehearsal() ? tr("Tavrix %1 (virtual)") : QStringLiteral("Tavrix %1");
    while (vendor.ok() && m_held.acquireNext()) {
        const int position = static_cast<int>(m_held.count()) - 1;
        QAction* item = addItem(label.arg(position), QStringLiteral("Tavrix%1").arg(position),
                                haveTable, tr("Write the table into this chip"));
        item->setData(position);
        connect(item, &QAction::triggered, this, [this, item] { downloadTo(item); });
    }
    if (m_held.count() >= 2) {
        QAction* all = addItem(tr("All chips"), QStringLiteral("AllChips"), haveTable,
                               tr("Write the table into every chip listed, at the same time"));
        connect(all, &QAction::triggered, this, &DeviceList::downloadToAll);
    }
    // The menu always opens, and says why a chip the user expects is not there.
    bool unopenable = false;
    const std::vector<UnlistedChip> unlisted =
        vendor.ok() ? unlistedChips(*m_hidController, vendor.id) : std::vector<UnlistedChip>{};
    for (const UnlistedChip& chip : unlisted) {
        if (chip.reason.empty())
            continue;
        //: %1 is the chip's device node, %2 the system's reason
        addItem(tr("%1: cannot be opened (%2)")
                    .arg(QString::fromStdString(chip.path), QString::fromStdString(chip.reason)),
                QStringLiteral("unopenableChip"), false,
                tr("The system does not let you open this chip"));
        unopenable = true;
    }
    if (!vendor.ok())
        addItem(tr("No valid chip vendor ID"), QStringLiteral("badVendorId"), false,
                tr("Set the vendor ID your chips report in Options, Chip Vendor ID..."));
    else if (m_held.count() == 0)
        addItem(tr("No chip attached"), QStringLiteral("noChip"), false,
                tr("No chip with the vendor ID in force is attached"));
    if (unopenable) {
        QAction* access = addItem(tr("Set Up Chip Access..."), QStringLiteral("chipAccess"), true,
                                  tr("Install the rule that lets you open the chips"));
        connect(access, &QAction::triggered, this, &DeviceList::chipAccessChosen);
    }
    if (unopenable || m_held.count() == 0) {
        QAction* help = addItem(tr("Why is a chip not listed?..."), QStringLiteral("chipHelp"),
                                true, tr("Tell which chips are listed, and why one may not be"));
        connect(help, &QAction::triggered, this, &DeviceList::explainAccess);
    }
    m_menuDownload->menuAction()->setEnabled(true);
}

QAction* DeviceList::addItem(const QString& text, const QString& name, bool enabled,
                             const QString& tip) {
    auto* item = new QAction(text, m_menuDownload);
    item->setObjectName(name);
    item->setEnabled(enabled);
    // Each item's own tip, lest the status bar keep saying what it said of
    // the key under the menu.
    item->setStatusTip(tip);
    m_menuDownload->addAction(item);
    m_items.append(item);
    return item;
}

void DeviceList::explainAccess() {
    QString hint = QCoreApplication::translate("Download", udevHint);
    hint[0] = hint[0].toUpper();
    const QString which =
        vendor.ok() ? tr("A chip is listed when its USB vendor ID is %1 (from %2) and you may "
                         "open its device node.")
                          .arg(QString::fromStdString(vendorIdText(vendor.id)),
                               QString::fromStdString(vendor.origin))
                    : tr("No chip is listed: %1.").arg(QString::fromStdString(vendor.error));
    const QString text =
        tr("%1\r\n\r\nChips of another vendor ID are found once it is set in "
           "Options, Chip Vendor ID..., in the environment variable %2, or as a "
           "'vendor-id = ID' line in %3.\r\n\r\n%4.")
            .arg(which, QLatin1String(vendorIdVariable), QLatin1String(defaultSystemConfig), hint);
    platform::messageBoxes().information(mainWindow(), platform::applicationTitle(), text,
                                         platform::Icon::Information);
}

// The window the menu belongs to: a popup menu is a window of its own, and
// a dialog placed over it would stand where the menu was, not over the
// window the user works in.
QWidget* DeviceList::mainWindow() const {
    if (!m_menuDownload)
        return nullptr;
    QWidget* owner = m_menuDownload->parentWidget();
    return owner ? owner->window() : m_menuDownload->window();
}

void DeviceList::downloadTo(QAction* item) {
    // Until the progress dialog comes up and blocks the window, the menu
    // still works; two writers on one chip would mix their reports.
    if (downloading)
        return;
    // A copy of the pointer: the chip stays alive under the worker and until
    // its error is read, whatever becomes of the menu meanwhile.
    const HidDevicePtr device = m_held.at(static_cast<std::size_t>(item->data().toInt()));
    if (!device)
        return;
    // The worker reads its own copy: the table may be edited meanwhile.
    const KeyTable chip = chipTable(m_table());
    const TableImage& image = chip.bytes;
    const int length = chip.length;
    const QString chipName = item->text();
    QWidget* window = mainWindow();

    bool sent = false;
    QString detail;
    holdMenuDuring([&] {
        const ChipOutcome outcome = downloadToChip(window, *device, chipName, image, length);
        sent = outcome.sent;
        // The result box tells why a download failed: unplugged or refused,
        // the report reached and the system's error, read before a rebuild
        // opens the chip again and may put another error in its place.
        if (!sent)
            detail = QString::fromStdString(failureText(outcome));
    });
    // The chip named as the all-chips result names each: where several are
    // attached the user knows which one took the table. The line also keeps
    // the box wide enough for the title bar's application name.
    //: %1 is the result, %2 the chip: "Download complete: Tavrix 0 (/dev/hidraw3)"
    const QString text = tr("%1: %2").arg(sent ? tr("Download complete") : tr("Download failed"),
                                          QStringLiteral("Tavrix %1 (%2)")
                                              .arg(item->data().toInt())
                                              .arg(QString::fromStdString(device->path())));
    if (!sent) {
        platform::messageBoxes().information(window, platform::applicationTitle(), text,
                                             platform::Icon::None, detail);
        return;
    }
    // A chip that took the table is tried out next: the key tester is
    // offered, OK the default.
    const int choice = platform::messageBoxes().choose(
        window, platform::applicationTitle(), text, platform::Icon::None,
        {{tr("&Test Keys"), platform::Choice::Role::Accept},
         {tr("OK"), platform::Choice::Role::Reject}},
        1);
    if (choice == 0)
        emit testKeysChosen();
}

void DeviceList::downloadToAll() {
    // Until the progress dialog comes up and blocks the window, the menu
    // still works; two writers on one chip would mix their reports.
    if (downloading)
        return;
    std::vector<HidDevicePtr> chips;
    for (std::size_t k = 0; k < m_held.count(); ++k)
        chips.push_back(m_held.at(k));
    // The workers read their own copy: the table may be edited meanwhile.
    const KeyTable chip = chipTable(m_table());
    const TableImage& image = chip.bytes;
    const int length = chip.length;
    if (chips.empty() || length <= 0)
        return;
    QWidget* window = mainWindow();

    AllChipsResult result;
    holdMenuDuring([&] { result = downloadToAllChips(window, chips, image, length); });

    const bool anyFailed = result.sent < result.outcomes.size();
    platform::messageBoxes().information(
        window, platform::applicationTitle(), allChipsResultText(result),
        anyFailed ? platform::Icon::Warning : platform::Icon::None);
}

void DeviceList::holdMenuDuring(const std::function<void()>& download) {
    downloading = true;
    download();
    downloading = false;
    if (std::exchange(rebuildWaiting, false))
        rebuildMenu();
}

} // namespace tavrix
