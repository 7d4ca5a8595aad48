#pragma once

// Tells when hidraw nodes come and go: a libudev monitor whose file
// descriptor the caller watches, and a call that reads what has arrived.

#include <memory>
#include <string>
#include <vector>

struct udev;
struct udev_monitor;

namespace tavrix {

struct UdevEvent {
    std::string action;  // "add", "remove", "change", ...
    std::string devNode; // e.g. /dev/hidraw3; may be empty on "remove"
};

// Where the notices come from. udev's own events come once its rules have
// run, so a node has its final owner and mode; with no udev daemon (a
// container, a minimal system) the kernel's events are all there are.
enum class DeviceEvents { Udev, Kernel, None };

class UdevMonitor {
public:
    // Listens to udev's events where a udev daemon runs, to the kernel's
    // otherwise. Without netlink (a sandbox) the monitor stays quiet: fd() is
    // -1, source() None and drain() finds nothing.
    UdevMonitor();
    ~UdevMonitor();
    UdevMonitor(const UdevMonitor&) = delete;
    UdevMonitor& operator=(const UdevMonitor&) = delete;

    int fd() const;
    DeviceEvents source() const { return m_source; }
    // Everything received since the last call; never blocks.
    std::vector<UdevEvent> drain();

private:
    struct UdevUnref {
        void operator()(udev* u) const;
    };
    struct MonitorUnref {
        void operator()(udev_monitor* m) const;
    };
    std::unique_ptr<udev, UdevUnref> m_udev;
    std::unique_ptr<udev_monitor, MonitorUnref> m_monitor;
    DeviceEvents m_source = DeviceEvents::None;
};

// Whether a udev daemon runs: it answers on this socket. libudev's own test
// for it; a monitor of udev's events would otherwise wait for nothing.
bool udevDaemonRuns();

} // namespace tavrix
