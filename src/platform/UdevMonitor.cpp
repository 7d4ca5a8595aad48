#include "UdevMonitor.h"

#include <libudev.h>

namespace tavrix {
namespace {

// A burst of events is read in one go; more than this waits for the next
// call, so a flood cannot hold the main thread.
constexpr int MaxEventsPerDrain = 256;

std::string Text(const char* text) {
    return text ? text : "";
}

} // namespace

void TUdevMonitor::TUdevUnref::operator()(udev* u) const {
    udev_unref(u);
}
void TUdevMonitor::TMonitorUnref::operator()(udev_monitor* m) const {
    udev_monitor_unref(m);
}

TUdevMonitor::TUdevMonitor() : Udev(udev_new()) {
    if (!Udev)
        return;
    Monitor.reset(udev_monitor_new_from_netlink(Udev.get(), "udev"));
    if (!Monitor)
        return;
    if (udev_monitor_filter_add_match_subsystem_devtype(Monitor.get(), "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(Monitor.get()) < 0)
        Monitor.reset();
}

// Out of line: the deleters need libudev.h.
TUdevMonitor::~TUdevMonitor() = default;

int TUdevMonitor::Fd() const {
    return Monitor ? udev_monitor_get_fd(Monitor.get()) : -1;
}

std::vector<TUdevEvent> TUdevMonitor::Drain() {
    std::vector<TUdevEvent> events;
    if (!Monitor)
        return events;
    // The monitor's socket does not block: receiving stops when it is empty.
    for (int i = 0; i < MaxEventsPerDrain; ++i) {
        udev_device* device = udev_monitor_receive_device(Monitor.get());
        if (!device)
            break;
        events.push_back(
            {Text(udev_device_get_action(device)), Text(udev_device_get_devnode(device))});
        udev_device_unref(device);
    }
    return events;
}

} // namespace tavrix
