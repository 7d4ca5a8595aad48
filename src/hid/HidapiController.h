#pragma once

// The device controller over the system's HID devices: hidapi lists and
// opens them, a udev monitor tells when they come and go.

#include "hid/HidController.h"

#include <memory>

namespace tavrix {

class HidapiLibrary;
class UdevMonitor;

class HidapiController final : public HidController {
public:
    enum class Watch { Arrivals, None };
    // Watch::None for a one-off listing that needs no arrival notices.
    explicit HidapiController(Watch watch = Watch::Arrivals);
    ~HidapiController() override;

    int eventFd() const override;
    void handleEvents() override;

protected:
    void enumerate() override;

private:
    std::shared_ptr<HidapiLibrary> library;
    std::unique_ptr<UdevMonitor> monitor;
};

} // namespace tavrix
