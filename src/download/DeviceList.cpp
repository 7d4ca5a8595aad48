#include "download/DeviceList.h"

#include "download/Download.h"
#include "download/HourglassCursor.h"

#include <QAction>
#include <QMenu>
#include <QSocketNotifier>

namespace tavrix {

DeviceList::DeviceList(QMenu* download1, std::unique_ptr<HidController> hidCtl, TableAccess table,
                       Reporter& reporter, QObject* parent)
    : QObject(parent), menuDownload(download1), m_hidController(std::move(hidCtl)),
      table(std::move(table)), reporter(reporter), held(*m_hidController) {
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
    while (held.acquireNext()) {
        const int tag = static_cast<int>(held.count()) - 1;
        auto* item = new QAction(QStringLiteral("Tavrix %1").arg(tag), menuDownload);
        item->setObjectName(QStringLiteral("Tavrix%1").arg(tag));
        item->setData(tag); // the item's Tag: its chip's position
        connect(item, &QAction::triggered, this, [this, item] { downloadTo(item); });
        menuDownload->addAction(item);
        items.append(item);
    }
    menuDownload->menuAction()->setEnabled(!items.isEmpty() && table().length > 0);
}

void DeviceList::downloadTo(QAction* item) {
    // A copy of the pointer: a rebuild while the result shows must not free
    // the chip under the download.
    const HidDevicePtr device = held.at(static_cast<std::size_t>(item->data().toInt()));
    if (!device)
        return;
    const KeyTable& current = table();
    HourglassCursor cursor;
    downloadTable(*device, current.bytes, current.length, reporter, cursor);
}

} // namespace tavrix
