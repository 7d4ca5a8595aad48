#pragma once

// The transfers between the key table image and the key positions of a grid.
// The editor's key buttons and the command-line tool's plain grid both sit
// behind TKeySlot, so the walk over the image is written once.

#include "TableTypes.h"

#include <cstdint>
#include <vector>

namespace tavrix {

// One key position as the grid holds it: up to 31 key codes, the macro it
// refers to (0 for none) and the macro's mode (Stable true: stable macro).
class TKeySlot {
public:
    virtual ~TKeySlot() = default;
    virtual void ClearKeys() = 0;
    virtual void AddKeyCode(std::uint16_t usage) = 0;
    virtual int KeyCount() const = 0;
    virtual std::uint16_t KeyCode(int index) const = 0; // 0 when index >= KeyCount()
    virtual int Macro() const = 0;
    virtual void SetMacro(int macro) = 0;
    virtual bool Stable() const = 0;
    virtual void SetStable(bool stable) = 0;
};

// The key positions of one table view: level from 0, row and column from 1.
class TKeyGridView {
public:
    virtual ~TKeyGridView() = default;
    virtual TKeySlot& Slot(int level, int row, int column) = 0;
};

// A key position with no widget behind it. Holds at most `Limit` keys; a key
// past the limit starts the position again, as a key button does.
class TPlainSlot final : public TKeySlot {
public:
    explicit TPlainSlot(int limit = MaxMacroKeys) : Limit(limit) {}
    void ClearKeys() override { Keys.clear(); }
    void AddKeyCode(std::uint16_t usage) override;
    int KeyCount() const override { return static_cast<int>(Keys.size()); }
    std::uint16_t KeyCode(int index) const override;
    int Macro() const override { return MacroNumber_; }
    void SetMacro(int macro) override { MacroNumber_ = macro; }
    bool Stable() const override { return Stable_; }
    void SetStable(bool stable) override { Stable_ = stable; }

    int Limit;
    std::vector<std::uint16_t> Keys;

private:
    int MacroNumber_ = 0;
    bool Stable_ = true;
};

// All key positions of the largest grid (3 levels x 20 rows x 12 columns).
class TPlainGrid final : public TKeyGridView {
public:
    // Sets every slot's key limit for the type (31 for Pentra and Quesk so a
    // position can hold a macro, the position's width otherwise).
    explicit TPlainGrid(TTableType type);
    TKeySlot& Slot(int level, int row, int column) override;
    TPlainSlot& At(int level, int row, int column);

private:
    std::vector<TPlainSlot> Slots;
};

// Empties the slot; a macro it referred to is no longer in use.
void ClearKeyButton(TKeyTable& table, TKeySlot& slot);

// Clears the type's key positions and loads them from the image; recomputes
// MacrosInUse from the macro references it finds.
void ImageToGrid(TKeyTable& table, TKeyGridView& grid);

// Rebuilds all 4096 bytes from the grid. Returns true when a byte within
// Length changed (the table counts as modified then).
bool GridToImage(TKeyTable& table, TKeyGridView& grid);

} // namespace tavrix
