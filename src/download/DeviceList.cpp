#include "DeviceList.h"

#include "Download.h"
#include "HourglassCursor.h"

#include <QAction>
#include <QMenu>
#include <QSocketNotifier>

namespace tavrix {

TDeviceList::TDeviceList(QMenu* download1, std::unique_ptr<THidController> hidCtl,
                         TTableAccess table, TReporter& reporter, QObject* parent)
    : QObject(parent), Download1(download1), HidCtl_(std::move(hidCtl)), Table(std::move(table)),
      Reporter(reporter), Held(*HidCtl_) {
    HidCtl_->SetOnDeviceChange([this] { HidCtlDeviceChange(); });
    if (const int fd = HidCtl_->EventFd(); fd >= 0) {
        Notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(Notifier, &QSocketNotifier::activated, this, [this] { HidCtl_->HandleEvents(); });
    }
    // The first listing waits until the event loop runs, so that the window
    // is up before any device is opened.
    QMetaObject::invokeMethod(this, &TDeviceList::DeviceChange, Qt::QueuedConnection);
}

TDeviceList::~TDeviceList() {
    // The notifier stops watching before the controller closes its fd.
    delete Notifier;
    HidCtl_->SetOnDeviceChange(nullptr);
}

void TDeviceList::DeviceChange() {
    HidCtl_->DeviceChange();
}

void TDeviceList::HidCtlDeviceChange() {
    Held.ReleaseAll();
    // The items go from the last to the first. One of them may be the item
    // whose download is just showing its result, so each is taken off the
    // menu now and deleted once control is back in the event loop.
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
        if (QAction* item = *it) {
            if (Download1)
                Download1->removeAction(item);
            item->deleteLater();
        }
    }
    Items.clear();
    if (!Download1)
        return;
    while (Held.AcquireNext()) {
        const int tag = static_cast<int>(Held.Count()) - 1;
        auto* item = new QAction(QStringLiteral("Tavrix %1").arg(tag), Download1);
        item->setObjectName(QStringLiteral("Tavrix%1").arg(tag));
        item->setData(tag); // the item's Tag: its chip's position
        connect(item, &QAction::triggered, this, [this, item] { DownloadItemClick(item); });
        Download1->addAction(item);
        Items.append(item);
    }
    Download1->menuAction()->setEnabled(!Items.isEmpty() && Table().Length > 0);
}

void TDeviceList::DownloadItemClick(QAction* item) {
    // A copy of the pointer: a rebuild while the result shows must not free
    // the chip under the download.
    const THidDevicePtr device = Held.At(static_cast<std::size_t>(item->data().toInt()));
    if (!device)
        return;
    const TKeyTable& table = Table();
    THourglassCursor cursor;
    DownloadTable(*device, table.Bytes, table.Length, Reporter, cursor);
}

} // namespace tavrix
