#pragma once

// The Download menu: one 'Tavrix k' item per chip the HID controller lists,
// rebuilt when the event loop first runs, whenever a device comes or goes,
// and after every table is shown. Choosing an item downloads the table.

#include "DownloadDevices.h"
#include "HidController.h"
#include "Reporter.h"
#include "TableTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSocketNotifier;

namespace tavrix {

class TDeviceList final : public QObject {
    Q_OBJECT

public:
    using TTableAccess = std::function<const TKeyTable&()>;

    // `table` gives the window's key table as it stands; `reporter` shows
    // the download's result. The list owns `hidCtl` and watches its events.
    TDeviceList(QMenu* download1, std::unique_ptr<THidController> hidCtl, TTableAccess table,
                TReporter& reporter, QObject* parent = nullptr);
    ~TDeviceList() override;

    // Lists the attached devices again and rebuilds the menu; the window
    // calls it each time a table has been shown.
    void DeviceChange();
    // The rebuild: release every held chip, free the items, acquire the
    // chips anew with an item each, enable the menu when there is a chip and
    // a table.
    void HidCtlDeviceChange();

    THidController& HidCtl() { return *HidCtl_; }
    const THeldDevices& HeldDevices() const { return Held; }

private:
    void DownloadItemClick(QAction* item);

    QPointer<QMenu> Download1;
    std::unique_ptr<THidController> HidCtl_;
    TTableAccess Table;
    TReporter& Reporter;
    THeldDevices Held;
    QList<QPointer<QAction>> Items;
    QSocketNotifier* Notifier = nullptr;
};

} // namespace tavrix
