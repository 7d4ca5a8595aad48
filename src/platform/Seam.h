#pragma once

namespace tavrix::platform {

// One replaceable platform layer: the program's own implementation until a
// test installs another, and back to the previous one when it is removed.
template <typename Interface, typename Real> class Seam {
public:
    Interface& get() {
        static Real real;
        return installed ? *installed : real;
    }

    // Returns the implementation that was installed before.
    Interface* set(Interface* replacement) {
        Interface* previous = installed;
        installed = replacement;
        return previous;
    }

private:
    Interface* installed = nullptr;
};

} // namespace tavrix::platform
