#pragma once

// The desktop's keyboard layout for tests: the one given, installed while
// it lives, so that no test sees the machine's layout.

#include "platform/DesktopLayout.h"

namespace tavrix::platform {

class FixedDesktopLayout final : public DesktopLayout {
public:
    explicit FixedDesktopLayout(QString layout = {})
        : m_layout(std::move(layout)), m_previous(setDesktopLayout(this)) {}
    ~FixedDesktopLayout() override { setDesktopLayout(m_previous); }
    FixedDesktopLayout(const FixedDesktopLayout&) = delete;
    FixedDesktopLayout& operator=(const FixedDesktopLayout&) = delete;

    QString activeLayout() override { return m_layout; }

private:
    QString m_layout;
    DesktopLayout* m_previous;
};

} // namespace tavrix::platform
