#pragma once

// The Download menu: one 'Tavrix k' item per chip the HID controller lists,
// rebuilt when the event loop first runs, whenever a device comes or goes,
// and after every table is shown. Choosing an item downloads the table.

#include "document/KeyTable.h"
#include "document/Reporter.h"
#include "download/HeldDevices.h"
#include "platform/HidController.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSocketNotifier;

namespace tavrix {

class DeviceList final : public QObject {
    Q_OBJECT

public:
    using TableAccess = std::function<const KeyTable&()>;

    // `table` gives the window's key table as it stands; `reporter` shows
    // the download's result. The list owns `hidCtl` and watches its events.
    DeviceList(QMenu* download1, std::unique_ptr<HidController> hidCtl, TableAccess table,
               Reporter& reporter, QObject* parent = nullptr);
    ~DeviceList() override;

    // Lists the attached devices again and rebuilds the menu; the window
    // calls it each time a table has been shown.
    void refresh();
    // The rebuild: release every held chip, free the items, acquire the
    // chips anew with an item each, enable the menu when there is a chip and
    // a table.
    void rebuildMenu();

    HidController& hidController() { return *m_hidController; }
    const HeldDevices& heldDevices() const { return held; }

private:
    void downloadTo(QAction* item);

    QPointer<QMenu> menuDownload;
    std::unique_ptr<HidController> m_hidController;
    TableAccess table;
    Reporter& reporter;
    HeldDevices held;
    QList<QPointer<QAction>> items;
    QSocketNotifier* notifier = nullptr;
};

} // namespace tavrix
