#include "download/DeviceList.h"

#include "download/Download.h"
#include "download/HourglassCursor.h"
#include "platform/MessageBoxes.h"
#include "platform/VendorId.h"

#include <QAction>
#include <QMenu>
#include <QSocketNotifier>

namespace tavrix {

DeviceList::DeviceList(QMenu* menu, std::unique_ptr<HidController> controller, TableAccess table,
                       QObject* parent)
    : QObject(parent), menuDownload(menu), m_hidController(std::move(controller)),
      table(std::move(table)), held(*m_hidController) {
    m_hidController->setOnDeviceChange([this] { rebuildMenu(); });
    if (const int fd = m_hidController->eventFd(); fd >= 0) {
        notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
                [this] { m_hidController->handleEvents(); });
    }
    // The first listing waits until the event loop runs, so that the window
    // is up before any device is opened.
    QMetaObject::invokeMethod(this, &DeviceList::refresh, Qt::QueuedConnection);
}

DeviceList::~DeviceList() {
    // The notifier stops watching before the controller closes its fd.
    delete notifier;
    m_hidController->setOnDeviceChange(nullptr);
}

void DeviceList::refresh() {
    m_hidController->refresh();
}

void DeviceList::rebuildMenu() {
    held.releaseAll();
    // The items go from the last to the first. One of them may be the item
    // whose download is just showing its result, so each is taken off the
    // menu now and deleted once control is back in the event loop.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (QAction* item = *it) {
            if (menuDownload)
                menuDownload->removeAction(item);
            item->deleteLater();
        }
    }
    items.clear();
    if (!menuDownload)
        return;
    const bool haveTable = table().length > 0;
    while (held.acquireNext()) {
        const int position = static_cast<int>(held.count()) - 1;
        QAction* item = addItem(QStringLiteral("Tavrix %1").arg(position),
                                QStringLiteral("Tavrix%1").arg(position), haveTable);
        item->setData(position);
        connect(item, &QAction::triggered, this, [this, item] { downloadTo(item); });
    }
    // The menu always opens, and says why a chip the user expects is not there.
    bool unopenable = false;
    for (const UnlistedChip& chip : unlistedChips(*m_hidController)) {
        if (chip.reason.empty())
            continue;
        addItem(QStringLiteral("%1: cannot be opened (%2)")
                    .arg(QString::fromStdString(chip.path), QString::fromStdString(chip.reason)),
                QStringLiteral("unopenableChip"), false);
        unopenable = true;
    }
    if (held.count() == 0)
        addItem(QStringLiteral("No chip attached"), QStringLiteral("noChip"), false);
    if (unopenable || held.count() == 0) {
        QAction* help = addItem(QStringLiteral("Why is a chip not listed?..."),
                                QStringLiteral("chipHelp"), true);
        connect(help, &QAction::triggered, this, &DeviceList::explainAccess);
    }
    menuDownload->menuAction()->setEnabled(true);
}

QAction* DeviceList::addItem(const QString& text, const QString& name, bool enabled) {
    auto* item = new QAction(text, menuDownload);
    item->setObjectName(name);
    item->setEnabled(enabled);
    menuDownload->addAction(item);
    items.append(item);
    return item;
}

void DeviceList::explainAccess() {
    QString hint = QString::fromLatin1(udevHint);
    hint[0] = hint[0].toUpper();
    const QString text =
        QStringLiteral("A chip is listed when its USB vendor ID is 0x%1 and you may open its "
                       "device node.\r\n\r\n%2.")
            .arg(tavrixVendorId(), 4, 16, QLatin1Char('0'))
            .arg(hint);
    platform::messageBoxes().information(menuDownload ? menuDownload->window() : nullptr,
                                         platform::applicationTitle(), text,
                                         platform::Icon::Information);
}

void DeviceList::downloadTo(QAction* item) {
    // A copy of the pointer: a rebuild while the result shows must not free
    // the chip under the download.
    const HidDevicePtr device = held.at(static_cast<std::size_t>(item->data().toInt()));
    if (!device)
        return;
    const KeyTable& current = table();
    HourglassCursor cursor;
    // The result box tells why a download failed: the system's error for
    // the report that did not go out.
    KeptMessage result;
    const bool sent = downloadTable(*device, current.bytes, current.length, result, cursor);
    const QString detail = sent ? QString() : QString::fromStdString(device->lastError());
    platform::messageBoxes().information(
        menuDownload ? menuDownload->window() : nullptr, platform::applicationTitle(),
        QString::fromStdString(result.text), platform::Icon::None, detail);
}

} // namespace tavrix
