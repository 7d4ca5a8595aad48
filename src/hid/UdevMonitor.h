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

class UdevMonitor {
public:
    // Without a udev connection (no netlink in a sandbox) the monitor stays
    // quiet: fd() is -1 and drain() finds nothing.
    UdevMonitor();
    ~UdevMonitor();
    UdevMonitor(const UdevMonitor&) = delete;
    UdevMonitor& operator=(const UdevMonitor&) = delete;

    int fd() const;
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
};

} // namespace tavrix
