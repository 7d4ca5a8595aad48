#pragma once

// The key button: shows a key sequence as a caption or a glyph, records the keys
// typed on the PC keyboard while it has the focus and, in Combo tables, a mouse
// click as a key. It is also a TKeySlot, so the grid transfers fill it directly.

#include "KeyGrid.h"
#include "TableTypes.h"
#include "TavrixTable.h"

#include <QPushButton>

#include <array>
#include <cstdint>

namespace tavrix {

// The key limit of a button, by chip. 0: the button holds one key, which each
// new key replaces.
inline constexpr std::array<int, ChipCount> MaxKeysByChip{0, 8, 31, 31, 4};

// The key codes a mouse click records in a Combo table.
inline constexpr std::uint16_t MouseLeftCode = 0xFD;
inline constexpr std::uint16_t MouseRightCode = 0xFC;
inline constexpr std::uint16_t MouseMiddleCode = 0xFB;

inline constexpr int KeyButtonSize = 40;

class TTavrixButton : public QPushButton, public TKeySlot {
    Q_OBJECT
    Q_PROPERTY(bool AutoNext READ AutoNext WRITE SetAutoNext)
    Q_PROPERTY(bool Combo READ Combo WRITE SetCombo)
    Q_PROPERTY(bool Stable READ Stable WRITE SetStable)
    Q_PROPERTY(int Macro READ Macro WRITE SetMacro)

public:
    // 40 x 40 at 0, 0 of the parent, every property at its default, no keys.
    explicit TTavrixButton(QWidget* parent = nullptr);

    // Writing these only stores the value.
    bool AutoNext() const { return AutoNext_; }
    void SetAutoNext(bool autoNext) { AutoNext_ = autoNext; }
    TTavrixChip Chip() const { return Chip_; }
    void SetChip(TTavrixChip chip) { Chip_ = chip; }
    TTavrixMatrix Matrix() const { return Matrix_; }
    void SetMatrix(TTavrixMatrix matrix) { Matrix_ = matrix; }
    bool Combo() const { return Combo_; }
    void SetCombo(bool combo) { Combo_ = combo; }
    // The grid's page number of the button (3 x chip + level + 1), for its owner.
    int Tag() const { return Tag_; }
    void SetTag(int tag) { Tag_ = tag; }

    // Stable false is typing mode: modifier releases are recorded and modifier
    // presses show press glyphs. A new value refreshes a non-empty face.
    bool Stable() const override { return Stable_; }
    void SetStable(bool stable) override;
    // The macro (1 to 48) this key refers to, 0 for none. A new value refreshes
    // the face.
    int Macro() const override { return Macro_; }
    void SetMacro(int macro) override;

    // Appends the key or, at the chip's limit, starts the sequence again with it.
    // Always true.
    bool AddKey(const TKeyEntry& entry);
    // The key at index, or the empty entry outside 0 .. KeyCount() - 1.
    TKeyEntry GetKey(int index) const;
    // Empties the sequence; Macro and Stable keep their values.
    void ClearKeys() override;
    int KeyCount() const override { return KeyCount_; }

    // TKeySlot: a code goes in as the vocabulary entry of that usage.
    void AddKeyCode(std::uint16_t usage) override;
    std::uint16_t KeyCode(int index) const override;

    // Moves the focus to the next focusable tab stop among the siblings, in tab
    // order and wrapping round, when AutoNext is set.
    void FocusNext();
    // Copies another key button's keys, AutoNext, Chip, Combo, Stable and Macro
    // (not Matrix). Anything other than a key button is ignored.
    void Assign(const QObject* source);
    // Emits keyClicked unless IgnoreNextClick is set; clears IgnoreNextClick.
    // Each recorded key and each click of the platform button calls it. (This is
    // not QAbstractButton::click(), which simulates a whole press and release.)
    void Click();
    bool IgnoreNextClick() const { return IgnoreNextClick_; }

    // What the face shows, for tests and for owners that draw keys elsewhere:
    // the caption as the rules make it ("Seq\r\n8"; empty when a glyph shows),
    // the glyph's name ("RsTab"; empty when none) and the caption's colour.
    QString FaceCaption() const { return FaceCaption_; }
    QString FaceGlyph() const { return FaceGlyph_; }
    QColor FaceColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The button's click event: a recorded key or a click. The grid connects it
    // to the main window's KeyButtonClick; macro dialog slots leave it alone.
    void keyClicked(tavrix::TTavrixButton* button);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void KeyPress(std::uint32_t keyData);
    void KeyRelease(std::uint32_t keyData);
    void RecordKey(const TKeyEntry& entry);
    // Returns true when the press was the button's own business (a mouse key
    // recorded or a macro dialog opened), false when the platform button
    // should see it.
    bool MouseDown(Qt::MouseButton button);
    void RefreshFace(const TKeyEntry& last);
    // The widget's font, made smaller until every line of the caption fits.
    QFont CaptionFont(const QString& caption, QSize room) const;

    bool AutoNext_ = true;
    TTavrixChip Chip_ = txcBevra;
    TTavrixMatrix Matrix_ = txm8x8;
    bool Combo_ = false;
    bool Stable_ = true;
    int Macro_ = 0;
    int Tag_ = 0;

    std::array<TKeyEntry, MaxMacroKeys> Keys_{};
    int KeyCount_ = 0;
    bool IgnoreNextClick_ = false;
    // Qt hands the focus over before it delivers the press that caused it, so
    // "had the focus before this press" is noted when the focus arrives.
    bool FocusCameByMouse_ = false;

    QString FaceCaption_;
    QString FaceGlyph_;
    bool FaceMaroon_ = false;
};

} // namespace tavrix
