#include "platform/SteadyClock.h"

#include "platform/Seam.h"

#include <QElapsedTimer>

namespace tavrix::platform {

namespace {

class MonotonicClock final : public SteadyClock {
public:
    MonotonicClock() { m_timer.start(); }
    std::int64_t msecs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

Seam<SteadyClock, MonotonicClock> seam;

} // namespace

SteadyClock& steadyClock() {
    return seam.get();
}

SteadyClock* setSteadyClock(SteadyClock* clock) {
    return seam.set(clock);
}

} // namespace tavrix::platform
