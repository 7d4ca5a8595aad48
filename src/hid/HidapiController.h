#pragma once

// The device controller over the system's HID devices: hidapi lists and
// opens them, a udev monitor tells when they come and go.

#include "hid/HidController.h"
#include "hid/UdevMonitor.h"

#include <memory>

namespace tavrix {

class HidapiLibrary;

class HidapiController final : public HidController {
public:
    enum class Watch { Arrivals, None };
    // Watch::None for a one-off listing that needs no arrival notices.
    explicit HidapiController(Watch watch = Watch::Arrivals);
    ~HidapiController() override;

    int eventFd() const override;
    // Where the arrival notices come from; None without a monitor.
    DeviceEvents deviceEvents() const;
    void handleEvents() override;

protected:
    void enumerate() override;

private:
    std::shared_ptr<HidapiLibrary> library;
    std::unique_ptr<UdevMonitor> monitor;
};

} // namespace tavrix
