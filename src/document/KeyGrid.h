#pragma once

// The transfers between the key table image and the key positions of a grid.
// The editor's key buttons and the command-line tool's plain grid both sit
// behind KeySlot, so the walk over the image is written once.

#include "document/TableTypes.h"

#include <cstdint>
#include <vector>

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

// The key positions of one table view: level from 0, row and column from 1.
class KeyGridView {
public:
    virtual ~KeyGridView() = default;
    virtual KeySlot& slot(int level, int row, int column) = 0;
};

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

// All key positions of the largest grid (3 levels x 20 rows x 12 columns).
class PlainGrid final : public KeyGridView {
public:
    // Sets every slot's key limit for the type (31 for Pentra and Quesk so a
    // position can hold a macro, the position's width otherwise).
    explicit PlainGrid(TableType type);
    KeySlot& slot(int level, int row, int column) override;
    PlainSlot& at(int level, int row, int column);

private:
    std::vector<PlainSlot> m_slots;
};

// Fills macro slot `n` (from 1) of `image` with the slot's mode (byte 0: 0
// stable, 1 typing) and its first 31 keys; the rest of the macro slot is zero.
void writeMacroSlot(TableImage& image, int n, const KeySlot& slot);

// Empties the slot; a macro it referred to is no longer in use.
void clearKeyButton(KeyTable& table, KeySlot& slot);

// Clears the type's key positions and loads them from the image; recomputes
// macrosInUse from the macro references it finds.
void imageToGrid(KeyTable& table, KeyGridView& grid);

// Rebuilds all 4096 bytes from the grid. Returns true when a byte within
// Length changed (the table counts as modified then).
bool gridToImage(KeyTable& table, KeyGridView& grid);

} // namespace tavrix
