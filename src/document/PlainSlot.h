#pragma once

#include "document/KeySlot.h"
#include "document/TableTypes.h"

#include <cstdint>
#include <vector>

namespace tavrix {

// A key position with no widget behind it. Holds at most `Limit` keys; a key
// past the limit starts the position again, as a key button does.
class PlainSlot final : public KeySlot {
public:
    explicit PlainSlot(int limit = maxMacroKeys) : limit(limit) {}
    void clearKeys() override { keys.clear(); }
    void addKeyCode(std::uint16_t usage) override;
    int keyCount() const override { return static_cast<int>(keys.size()); }
    std::uint16_t keyCode(int index) const override;
    int macro() const override { return m_macroNumber; }
    void setMacro(int macro) override { m_macroNumber = macro; }
    bool stable() const override { return m_stable; }
    void setStable(bool stable) override { m_stable = stable; }

    int limit;
    std::vector<std::uint16_t> keys;

private:
    int m_macroNumber = 0;
    bool m_stable = true;
};

} // namespace tavrix
