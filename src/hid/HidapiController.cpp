#include "hid/HidapiController.h"

#include "hid/HidListing.h"
#include "hid/HidapiDevice.h"
#include "hid/UdevMonitor.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <map>
#include <string>

namespace tavrix {
namespace {

struct Attached {
    std::vector<HidListing> listing;
    std::map<std::string, std::string> serialNumbers; // by path
};

Attached listAttached() {
    Attached attached;
    hid_device_info* first = hid_enumerate(0, 0);
    for (const hid_device_info* info = first; info; info = info->next) {
        if (!info->path)
            continue;
        attached.listing.push_back({info->path, info->vendor_id, info->product_id});
        // A path listed several times overwrites its own entry here, while `listing` keeps the
        // repeats for mergeListing() to fold.
        attached.serialNumbers[info->path] = hidText(info->serial_number);
    }
    // The paths and serial numbers were copied into strings above, so nothing points into the
    // freed list.
    hid_free_enumeration(first);
    return attached;
}

} // namespace

HidapiController::HidapiController(Watch watch) : library(std::make_shared<HidapiLibrary>()) {
    if (watch == Watch::Arrivals)
        monitor = std::make_unique<UdevMonitor>();
}

HidapiController::~HidapiController() = default;

int HidapiController::eventFd() const {
    return monitor ? monitor->fd() : -1;
}

DeviceEvents HidapiController::deviceEvents() const {
    return monitor ? monitor->source() : DeviceEvents::None;
}

void HidapiController::handleEvents() {
    if (!monitor)
        return;
    const std::vector<UdevEvent> events = monitor->drain();
    if (events.empty())
        return;
    // A node named in a removal is dropped before the new listing, so that a
    // chip plugged into the same node meanwhile counts as a new arrival.
    for (const UdevEvent& event : events) {
        if (event.action != "remove" || event.devNode.empty())
            continue;
        // This lets go of the list's pointer only; a holder that acquired the device keeps its
        // object alive.
        std::erase_if(m_devices, [&](const HidDevicePtr& d) { return d->path() == event.devNode; });
    }
    refresh();
}

void HidapiController::enumerate() {
    const Attached attached = listAttached();
    m_devices = mergeListing(m_devices, attached.listing, [&](const HidListing& entry) {
        // at() finds every path, since listAttached() fills both containers together. Each device
        // shares `library`, so hidapi stays initialised even for a device that outlives this
        // controller.
        return std::make_shared<HidapiDevice>(library, entry, attached.serialNumbers.at(entry.path));
    });
}

} // namespace tavrix
