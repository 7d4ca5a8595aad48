#pragma once

// Tells when hidraw nodes come and go: a libudev monitor whose file
// descriptor the caller watches, and a call that reads what has arrived.

#include <memory>
#include <string>
#include <vector>

struct udev;
struct udev_monitor;

namespace tavrix {

struct TUdevEvent {
    std::string Action;  // "add", "remove", "change", ...
    std::string DevNode; // e.g. /dev/hidraw3; may be empty on "remove"
};

class TUdevMonitor {
public:
    // Without a udev connection (no netlink in a sandbox) the monitor stays
    // quiet: Fd() is -1 and Drain() finds nothing.
    TUdevMonitor();
    ~TUdevMonitor();
    TUdevMonitor(const TUdevMonitor&) = delete;
    TUdevMonitor& operator=(const TUdevMonitor&) = delete;

    int Fd() const;
    // Everything received since the last call; never blocks.
    std::vector<TUdevEvent> Drain();

private:
    struct TUdevUnref {
        void operator()(udev* u) const;
    };
    struct TMonitorUnref {
        void operator()(udev_monitor* m) const;
    };
    std::unique_ptr<udev, TUdevUnref> Udev;
    std::unique_ptr<udev_monitor, TMonitorUnref> Monitor;
};

} // namespace tavrix
