#pragma once

// The key button: shows a key sequence as a caption or a glyph, records the keys
// typed on the PC keyboard while it has the focus and, in Combo tables, a mouse
// click as a key. The table's keys stay with the table: a key button shows
// what it is given and tells what was entered.

#include "document/KeyPosition.h"
#include "document/TableKeys.h"
#include "document/TableTypes.h"
#include "vocabulary/KeyVocabulary.h"

#include <QColor>
#include <QPushButton>

#include <array>
#include <cstdint>

class QPainter;

namespace tavrix {

inline constexpr int keyButtonSize = 40;

// The red of a recorder's lamp: the frame and dot of a recording key and
// the window's word for it.
inline const QColor recordingColour{210, 30, 30};

class KeyButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool autoNext READ autoNext WRITE setAutoNext)
    Q_PROPERTY(bool combo READ combo WRITE setCombo)
    Q_PROPERTY(bool stable READ stable WRITE setStable)
    Q_PROPERTY(int macro READ macro WRITE setMacro)

public:
    // 40 x 40 at 0, 0 of the parent, every property at its default, no keys.
    explicit KeyButton(QWidget* parent = nullptr);

    // Writing these only stores the value.
    bool autoNext() const { return m_autoNext; }
    void setAutoNext(bool autoNext) { m_autoNext = autoNext; }
    Chip chip() const { return m_chip; }
    // Also sets the key limit to the chip's narrowest position; a grid sets
    // each button's own limit afterwards.
    void setChip(Chip chip);
    // How many keys its position takes; a key typed past it starts the
    // sequence again.
    int keyLimit() const { return m_keyLimit; }
    void setKeyLimit(int limit) { m_keyLimit = limit; }
    Matrix matrix() const { return m_matrix; }
    void setMatrix(Matrix matrix) { m_matrix = matrix; }
    bool combo() const { return m_combo; }
    void setCombo(bool combo) {
        m_combo = combo;
        refreshToolTip();
    }
    // Where the button sits in its grid; the grid sets it.
    KeyPosition position() const { return m_position; }
    void setPosition(KeyPosition position) {
        m_position = position;
        refreshToolTip();
    }

    // Stable false is typing mode: modifier releases are recorded and modifier
    // presses show press glyphs. A new value refreshes a non-empty face.
    bool stable() const { return m_shown.stable; }
    void setStable(bool stable);
    // The macro (1 to 48) this key refers to, 0 for none. A new value refreshes
    // the face.
    int macro() const { return m_shown.macro; }
    void setMacro(int macro);

    // Shows what a position holds: its keys, its macro and the macro's mode.
    // The button keeps this only to draw it; the table is the owner.
    void showKeys(const PositionKeys& keys);
    const PositionKeys& shownKeys() const { return m_shown; }
    int keyCount() const { return static_cast<int>(m_shown.keys.size()); }

    // Moves the focus to the next focusable tab stop among the siblings, in tab
    // order and wrapping round, when autoNext is set; on a graphics scene, to
    // the next key of the scene's tab order. A recording button hands its
    // recording on to the key that takes the focus.
    void focusNext();

    // While a button records, every key typed on the PC keyboard is its key,
    // shortcuts and Tab included. A click on the button, or Enter or Space
    // while it has the focus, starts recording; the button losing the focus
    // in any way but to the next key ends it. It never starts by itself.
    bool recording() const { return m_recording; }
    void setRecording(bool recording);
    // What the face shows, for tests and for owners that draw keys elsewhere:
    // the caption as the rules make it ("Seq\r\n8"; empty when a glyph shows),
    // the glyph's name ("rsTab"; empty when none) and the caption's colour.
    QString faceCaption() const { return m_faceCaption; }
    // The host layout's shifted legend of a key alone ("/" on a German 7),
    // drawn small in the face's corner; empty for none.
    QString faceShifted() const { return m_faceShifted; }
    // The keys in words: "L-Shift, A", "macro 2: Ctrl, C", "empty".
    QString keysInWords() const { return keysInWords(m_shown); }
    static QString keysInWords(const PositionKeys& keys);
    // A comparison with another table marks a key whose keys differ there:
    // a coloured edge, and the other table's keys in words in the tooltip.
    // An empty text takes the mark away.
    void setComparedKeys(const QString& otherKeys);
    const QString& comparedKeys() const { return m_comparedKeys; }
    // The key's name as the keyboard's layout prints it ("Esc"): shown
    // greyed while the position holds nothing, so that an empty key still
    // says which key it is.
    void setLegend(const QString& legend);
    const QString& legend() const { return m_legend; }
    bool markedAsDifferent() const { return !m_comparedKeys.isEmpty(); }
    // "Normal, row 3, column 4", numbered from 0 as the grid's labels are.
    QString positionInWords() const;
    // "FN1, row 3, column 2: L-Ctrl": where a grid's key is and what it
    // holds, as the status bar and a screen reader say it; the keys alone
    // for a key of no grid.
    QString placeAndKeysInWords() const;
    QString faceGlyph() const { return m_faceGlyph; }
    QColor faceColor() const;

    // A colour its owner gives the key to make it stand out (a key found, a
    // key that differs), drawn as an edge round the face; an invalid colour
    // for none. What the colour means is the owner's business.
    QColor mark() const { return m_mark; }
    void setMark(const QColor& colour);
    // The edge as drawn: the mark's hue, or the comparison's orange, made
    // lighter or darker as far as the face needs to show it; invalid for
    // none.
    QColor edgeColour() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The keys the user entered at the button's position: what it shows with
    // a typed key or a recorded mouse key added, or what its macro dialog
    // closed with. The button itself shows them only once its owner says so.
    void keysEntered(tavrix::KeyPosition at, const tavrix::PositionKeys& keys);
    void recordingChanged(bool recording);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A key event while recording is off: Enter and Space start it, any
    // other key is the platform button's (Tab moves on, shortcuts work).
    bool keyWhileIdle(QKeyEvent* event);
    void keyPress(std::uint32_t keyData);
    void keyRelease(std::uint32_t keyData);
    void recordKey(std::uint16_t usage);
    // Returns true when the press was the button's own business (a mouse key
    // recorded or a macro dialog opened), false when the platform button
    // should see it.
    bool mouseDown(Qt::MouseButton button);
    void refreshFace();
    void refreshToolTip();
    // "\nUS name: Y" for each key the host legends name otherwise; empty for none.
    QString usNamesInWords() const;
    void paintShiftedLegend(QPainter& painter) const;
    void refreshAccessibleText();
    // A mark's colour as drawn on this key's face: its hue, made to show.
    QColor signalColour(const QColor& colour) const;
    // The widget's font, made smaller until every line of the caption fits.
    QFont captionFont(const QString& caption, QSize room) const;

    bool m_autoNext = true;
    Chip m_chip = Chip::Bevra;
    int m_keyLimit = 1;
    Matrix m_matrix = Matrix::M8x8;
    bool m_combo = false;
    KeyPosition m_position;

    PositionKeys m_shown;
    bool m_recording = false;
    QString m_comparedKeys;

    QString m_faceCaption;
    QString m_faceShifted;
    QString m_faceGlyph;
    bool m_faceMaroon = false;
    QString m_legend;
    bool m_faceLegend = false; // the face shows the layout's legend, greyed
    QColor m_mark;
};

} // namespace tavrix
