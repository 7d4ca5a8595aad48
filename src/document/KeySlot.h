#pragma once

#include <cstdint>

namespace tavrix {

// One key position as the grid holds it: up to 31 key codes, the macro it
// refers to (0 for none) and the macro's mode (Stable true: stable macro).
class KeySlot {
public:
    virtual ~KeySlot() = default;
    virtual void clearKeys() = 0;
    virtual void addKeyCode(std::uint16_t usage) = 0;
    virtual int keyCount() const = 0;
    virtual std::uint16_t keyCode(int index) const = 0; // 0 when index >= keyCount()
    virtual int macro() const = 0;
    virtual void setMacro(int macro) = 0;
    virtual bool stable() const = 0;
    virtual void setStable(bool stable) = 0;
};

} // namespace tavrix
