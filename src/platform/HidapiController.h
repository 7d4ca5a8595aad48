#pragma once

// The device controller over the system's HID devices: hidapi lists and
// opens them, a udev monitor tells when they come and go.

#include "HidController.h"

#include <memory>

namespace tavrix {

class THidapiLibrary;
class TUdevMonitor;

class THidapiController final : public THidController {
public:
    enum class TWatch { Arrivals, None };
    // TWatch::None for a one-off listing that needs no arrival notices.
    explicit THidapiController(TWatch watch = TWatch::Arrivals);
    ~THidapiController() override;

    int EventFd() const override;
    void HandleEvents() override;

protected:
    void Enumerate() override;

private:
    std::shared_ptr<THidapiLibrary> Library;
    std::unique_ptr<TUdevMonitor> Monitor;
};

} // namespace tavrix
