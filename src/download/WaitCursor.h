#pragma once

// The application-wide wait cursor while a download holds the main thread.

#include "download/core/Download.h"

namespace tavrix {

class WaitCursor final : public BusyCursor {
public:
    void show() override;
    void restore() override;
};

} // namespace tavrix
