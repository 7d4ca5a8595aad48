#pragma once

namespace tavrix {

// The hourglass while the reports go out.
class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    virtual void show() = 0;
    virtual void restore() = 0;
};

} // namespace tavrix
