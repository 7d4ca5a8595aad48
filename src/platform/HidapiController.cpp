/*
 * Keeps Devices_ in step with what hidapi enumerates. HandleEvents() drains the udev monitor,
 * drops the removed nodes and calls DeviceChange(), which runs Enumerate() and then the change
 * handler. The constructor lists nothing, so Devices_ stays empty until the first DeviceChange().
 */
#include "HidapiController.h"

#include "HidListing.h"
#include "HidapiDevice.h"
#include "UdevMonitor.h"

#include <hidapi/hidapi.h>

#include <algorithm>

namespace tavrix {
namespace {

std::vector<THidListing> ListAttached() {
    std::vector<THidListing> attached;
    hid_device_info* first = hid_enumerate(0, 0);
    for (const hid_device_info* info = first; info; info = info->next) {
        if (info->path)
            attached.push_back({info->path, info->vendor_id, info->product_id});
    }
    // The paths were copied into strings above, since this frees them with the list.
    hid_free_enumeration(first);
    return attached;
}

} // namespace

THidapiController::THidapiController(TWatch watch) : Library(std::make_shared<THidapiLibrary>()) {
    if (watch == TWatch::Arrivals)
        Monitor = std::make_unique<TUdevMonitor>();
}

THidapiController::~THidapiController() = default;

int THidapiController::EventFd() const {
    return Monitor ? Monitor->Fd() : -1;
}

void THidapiController::HandleEvents() {
    if (!Monitor)
        return;
    const std::vector<TUdevEvent> events = Monitor->Drain();
    if (events.empty())
        return;
    // A node named in a removal is dropped before the new listing, so that a
    // chip plugged into the same node meanwhile counts as a new arrival.
    for (const TUdevEvent& event : events) {
        if (event.Action != "remove" || event.DevNode.empty())
            continue;
        // Only the list's pointer goes; a holder that acquired the device keeps its object.
        std::erase_if(Devices_, [&](const THidDevicePtr& d) { return d->Path() == event.DevNode; });
    }
    DeviceChange();
}

void THidapiController::Enumerate() {
    Devices_ = MergeListing(Devices_, ListAttached(), [this](const THidListing& entry) {
        // Each device shares Library, so hidapi stays initialised even when a device outlives the
        // controller.
        return std::make_shared<THidapiDevice>(Library, entry.Path, entry.VendorID,
                                               entry.ProductID);
    });
}

} // namespace tavrix
