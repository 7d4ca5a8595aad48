#pragma once

// A device controller whose devices are virtual chips plugged in and pulled
// out by the caller. Like the system's controller it tells of arrivals and
// removals through EventFd(), so they reach the editor on its next loop.

#include "HidController.h"
#include "VirtualChip.h"

namespace tavrix {

class TVirtualHidController final : public THidController {
public:
    TVirtualHidController();
    ~TVirtualHidController() override;

    // A new chip, listed after those already there.
    std::shared_ptr<TVirtualChip> Plug(TVirtualChipIds ids);
    // Plugs a pulled-out chip in again; it is listed last.
    void Replug(const std::shared_ptr<TVirtualChip>& chip);
    void Unplug(const std::shared_ptr<TVirtualChip>& chip);

    int EventFd() const override { return NoticeFd; }
    void HandleEvents() override;

protected:
    // The list is the set of plugged chips, always up to date.
    void Enumerate() override {}

private:
    void Attach(const std::shared_ptr<TVirtualChip>& chip);
    void Detach(TVirtualChip& chip);
    void Notify();

    int NoticeFd = -1;
    bool NoticePending = false;
    int NextNumber = 0;
};

} // namespace tavrix
