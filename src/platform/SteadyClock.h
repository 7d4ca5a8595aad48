#pragma once

// The steady clock that times a held key (Esc held to stop recording),
// replaceable so that a test holds a key as long as it likes without waiting.

#include <cstdint>

namespace tavrix::platform {

class SteadyClock {
public:
    virtual ~SteadyClock() = default;
    // Milliseconds since some fixed moment; never goes back.
    virtual std::int64_t msecs() const = 0;
};

// The implementation in force: the system's monotonic clock without setSteadyClock.
SteadyClock& steadyClock();
// Installs `clock` (not owned; nullptr brings back the real one) and returns
// the one it replaces.
SteadyClock* setSteadyClock(SteadyClock* clock);

} // namespace tavrix::platform
