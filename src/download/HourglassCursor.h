#pragma once

// The application-wide wait cursor while a download holds the main thread.

#include "Download.h"

namespace tavrix {

class THourglassCursor final : public TBusyCursor {
public:
    void Show() override;
    void Restore() override;
};

} // namespace tavrix
