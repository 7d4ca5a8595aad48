#pragma once

// A steady clock that moves only when the test says so: a key is held as long
// as the test likes, without waiting. It installs itself while it lives.

#include "platform/SteadyClock.h"

namespace tavrix::platform {

class ManualSteadyClock final : public SteadyClock {
public:
    ManualSteadyClock() : m_previous(setSteadyClock(this)) {}
    ~ManualSteadyClock() override { setSteadyClock(m_previous); }
    ManualSteadyClock(const ManualSteadyClock&) = delete;
    ManualSteadyClock& operator=(const ManualSteadyClock&) = delete;

    std::int64_t msecs() const override { return m_now; }
    void advance(std::int64_t ms) { m_now += ms; }

private:
    std::int64_t m_now = 0;
    SteadyClock* m_previous;
};

} // namespace tavrix::platform
