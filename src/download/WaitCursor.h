#pragma once

// The application-wide wait cursor while a download runs.

#include "download/core/Download.h"

namespace tavrix {

class WaitCursor final : public BusyCursor {
public:
    void show() override;
    void restore() override;
};

} // namespace tavrix
