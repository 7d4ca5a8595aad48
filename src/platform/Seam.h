#pragma once

namespace tavrix::Ui {

// One replaceable platform layer: the program's own implementation until a
// test installs another, and back to the previous one when it is removed.
template <typename Interface, typename Real> class TSeam {
public:
    Interface& Get() {
        static Real real;
        return Installed ? *Installed : real;
    }

    // Returns the implementation that was installed before.
    Interface* Set(Interface* replacement) {
        Interface* previous = Installed;
        Installed = replacement;
        return previous;
    }

private:
    Interface* Installed = nullptr;
};

} // namespace tavrix::Ui
