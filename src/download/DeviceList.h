#pragma once

// The Download menu: one 'Tavrix k' item per chip the HID controller lists
// ('Tavrix k (virtual)' in a rehearsal), and 'All chips' when there are two
// or more; rebuilt when the event loop first runs, whenever a device comes or
// goes, and after every table is shown. Choosing an item downloads the table.

#include "document/KeyTable.h"
#include "document/Reporter.h"
#include "download/core/HeldDevices.h"
#include "hid/HidController.h"
#include "hid/vendor/VendorId.h"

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

    // `table` gives the window's key table as it stands. The list fills
    // `menu`, owns `controller` and watches its events; a download's result
    // shows in a message box over the menu's window.
    DeviceList(QMenu* menu, std::unique_ptr<HidController> controller, TableAccess table,
               QObject* parent = nullptr);
    ~DeviceList() override;

    // Lists the attached devices again and rebuilds the menu; the window
    // calls it each time a table has been shown.
    void refresh();
    // The rebuild: release every held chip, free the items, acquire the
    // chips anew with an item each (usable once a table is loaded), and add a
    // disabled item for a chip that cannot be opened or for no chip at all,
    // with the item that explains why. While a download runs the rebuild
    // waits until it is done.
    void rebuildMenu();

    // Chips are those with this vendor ID from now on; a menu already built
    // is built again at once. Without a usable ID (choice.ok() false) the list holds
    // no chip and says why. Until called, the built-in default decides.
    void setChipVendor(const VendorIdChoice& choice);
    const VendorIdChoice& chipVendor() const { return vendor; }

    HidController& hidController() { return *m_hidController; }
    const HeldDevices& heldDevices() const { return m_held; }

signals:
    // The user chose to try out the keys of the chip that just took the table.
    void testKeysChosen();
    // The user chose to set up access to a chip listed as not to be opened.
    void chipAccessChosen();

private:
    QWidget* mainWindow() const;
    void downloadTo(QAction* item);
    void downloadToAll();
    // Runs `download` with the menu held as it is: a second download is
    // refused, and a rebuild waits until it returns.
    void holdMenuDuring(const std::function<void()>& download);
    // `tip` is what the status bar says while the pointer is over it.
    QAction* addItem(const QString& text, const QString& name, bool enabled, const QString& tip);
    // The udev rule, in the words of tavrix-table devices.
    void explainAccess();

    QPointer<QMenu> m_menuDownload;
    std::unique_ptr<HidController> m_hidController;
    TableAccess m_table;
    VendorIdChoice vendor{builtInVendorId(), "the built-in default", {}};
    HeldDevices m_held;
    QList<QPointer<QAction>> m_items;
    QSocketNotifier* m_notifier = nullptr;
    bool listed = false;
    // The chips are being written to; a second download and a rebuild, which
    // would close them under the workers, wait.
    bool downloading = false;
    bool rebuildWaiting = false;
};

} // namespace tavrix
