#include "hid/UdevMonitor.h"

#include <libudev.h>

#include <sys/stat.h>

namespace tavrix {
namespace {

// A burst of events is read in one go; more than this waits for the next
// call, so a flood cannot hold the main thread.
constexpr int maxEventsPerDrain = 256;

std::string text(const char* text) {
    return text ? text : "";
}

} // namespace

void UdevMonitor::UdevUnref::operator()(udev* u) const {
    udev_unref(u);
}
void UdevMonitor::MonitorUnref::operator()(udev_monitor* m) const {
    udev_monitor_unref(m);
}

bool udevDaemonRuns() {
    struct stat control {};
    return stat("/run/udev/control", &control) == 0;
}

UdevMonitor::UdevMonitor() : m_udev(udev_new()) {
    if (!m_udev)
        return;
    const DeviceEvents source = udevDaemonRuns() ? DeviceEvents::Udev : DeviceEvents::Kernel;
    m_monitor.reset(udev_monitor_new_from_netlink(
        m_udev.get(), source == DeviceEvents::Udev ? "udev" : "kernel"));
    if (!m_monitor)
        return;
    if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor.get(), "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor.get()) < 0) {
        m_monitor.reset();
        return;
    }
    m_source = source;
}

// Out of line: the deleters need libudev.h.
UdevMonitor::~UdevMonitor() = default;

int UdevMonitor::fd() const {
    return m_monitor ? udev_monitor_get_fd(m_monitor.get()) : -1;
}

std::vector<UdevEvent> UdevMonitor::drain() {
    std::vector<UdevEvent> events;
    if (!m_monitor)
        return events;
    // The monitor's socket does not block: receiving stops when it is empty.
    for (int i = 0; i < maxEventsPerDrain; ++i) {
        udev_device* device = udev_monitor_receive_device(m_monitor.get());
        if (!device)
            break;
        events.push_back(
            {text(udev_device_get_action(device)), text(udev_device_get_devnode(device))});
        udev_device_unref(device);
    }
    return events;
}

} // namespace tavrix
