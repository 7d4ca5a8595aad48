#pragma once

// The key button: draws the face it is given (a caption or a glyph) and, while
// it records, tells each key typed on the PC keyboard and each mouse button
// pressed on it. What a press means is the table's business: the button keeps
// no keys and no rules, only what to draw.

#include "document/KeyPosition.h"
#include "document/TableKeys.h"
#include "document/TableTypes.h"
#include "vocabulary/KeyVocabulary.h"

#include <QBasicTimer>
#include <QColor>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <optional>

class QPainter;

namespace tavrix {

inline constexpr int keyButtonSize = 40;
// How long Esc is held to end recording: a shorter press is a key like any other.
inline constexpr int escapeHoldMs = 1000;

// How a table draws a position's keys: the same for the grid, the layout
// view and the macro dialog's slots.
struct FaceRule {
    int keyLimit = 1;               // several keys show "Seq" (8 and more) or "Mirsk" (4)
    bool macroOnFace = false;       // a Pentra key names the macro it calls
    bool clickOpensKeys = false;    // a click on the focused key opens its sequence
    bool clickRecordsMouse = false; // a Combo table's click records the mouse button

    // The rule of position `at` in a table of `type`.
    static FaceRule of(TableType type, KeyPosition at);
};

// What a key shows for the keys of a position, as faceOf makes it.
struct KeyFace {
    QString caption;      // "Seq\r\n8"; empty when a glyph shows or the key is empty
    QString glyph;        // the glyph's name ("RsTab"); empty when none
    QString shifted;      // a single key's shifted host legend ("/" on a German 7)
    bool unknown = false; // a code no key stands for, drawn maroon
    int count = 0;        // how many keys the position holds
    int macro = 0;        // the macro it calls, 0 for none
    bool stable = true;
    QString words;   // the keys in words: "L-Shift, A", "macro 2: Ctrl, C", "empty"
    QString usNames; // "\nUS name: Y" where the host legends name keys otherwise
    FaceRule rule;

    bool empty() const { return count == 0 && macro == 0; }
};

// The face of `keys` under `rule`: the one place that decides what a key
// shows, whichever view draws it.
KeyFace faceOf(const PositionKeys& keys, const FaceRule& rule = {});

// The mouse button's key code in a Combo table; 0 for a button that is no
// mouse key (back, forward and the like).
std::uint16_t mouseButtonCode(Qt::MouseButton button);

// The red of a recorder's lamp: the frame and dot of a recording key and
// the window's word for it.
inline const QColor recordingColour{210, 30, 30};

class KeyButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool autoNext READ autoNext WRITE setAutoNext)

public:
    // 40 x 40 at 0, 0 of the parent, an empty face.
    explicit KeyButton(QWidget* parent = nullptr);

    // Writing this only stores the value.
    bool autoNext() const { return m_autoNext; }
    void setAutoNext(bool autoNext) { m_autoNext = autoNext; }
    // Where the button sits in its grid; the grid sets it.
    KeyPosition position() const { return m_position; }
    void setPosition(KeyPosition position) {
        m_position = position;
        textsChanged();
    }

    // Draws `face` from now on: what the position holds, as its table draws it.
    void showFace(const KeyFace& face);
    // The face of `keys` under `rule`.
    void showKeys(const PositionKeys& keys, const FaceRule& rule = {}) {
        showFace(faceOf(keys, rule));
    }
    const KeyFace& face() const { return m_face; }
    int keyCount() const { return m_face.count; }
    int macro() const { return m_face.macro; }
    bool stable() const { return m_face.stable; }

    // Moves the focus to the next focusable tab stop among the siblings, in tab
    // order and wrapping round, when autoNext is set; on a graphics scene, to
    // the next key of the scene's tab order. A recording button hands its
    // recording on to the key that takes the focus. The owner calls it once
    // a key landed.
    void focusNext();

    // While a button records, every key typed on the PC keyboard is its key,
    // shortcuts and Tab included. A click on the button, or Enter or Space
    // while it has the focus, starts recording; the button losing the focus
    // in any way but to the next key ends it. It never starts by itself.
    // Esc held for escapeHoldMs ends it too and records nothing; a shorter
    // Esc is recorded on its release (or when another key comes first).
    bool recording() const { return m_recording; }
    void setRecording(bool recording);
    // What the face shows, for tests and for owners that draw keys elsewhere:
    // the caption as the rules make it ("Seq\r\n8"; the greyed legend of an
    // empty key), the glyph's name ("rsTab"; empty when none) and the
    // caption's colour.
    QString faceCaption() const;
    // The host layout's shifted legend of a key alone ("/" on a German 7),
    // drawn small in the face's corner; empty for none.
    QString faceShifted() const { return m_face.shifted; }
    // The keys in words: "L-Shift, A", "macro 2: Ctrl, C", "empty".
    QString keysInWords() const { return m_face.words; }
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
    QString positionInWords() const { return positionInWords(m_position); }
    static QString positionInWords(KeyPosition at);
    // "FN1, row 3, column 2: L-Ctrl": where a grid's key is and what it
    // holds, as the status bar and a screen reader say it; the keys alone
    // for a key of no grid.
    QString placeAndKeysInWords() const;
    // The tooltip: where the key is, what it holds and what a click does.
    // Made when it shows, as the accessible texts are when a reader asks:
    // a table of hundreds of keys opens without words nobody reads.
    QString toolTipText() const;
    // The accessible description: the tooltip, and while recording says so first.
    QString accessibleDescriptionText() const;
    QString faceGlyph() const { return m_face.glyph; }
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
    // A key typed on the PC keyboard while the button records: a press, or
    // a modifier's release (as its release code). The button shows it only
    // once its owner says so.
    void keyTyped(tavrix::KeyPosition at, std::uint16_t usage);
    // A mouse button pressed on the button while it records.
    void mouseButton(tavrix::KeyPosition at, Qt::MouseButton button);
    void recordingChanged(bool recording);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // A key event while recording is off: Enter and Space start it, any
    // other key is the platform button's (Tab moves on, shortcuts work).
    bool keyWhileIdle(QKeyEvent* event);
    void keyPress(std::uint32_t keyData);
    // Esc while recording, as key data: starts, ends or gives up the hold.
    void escapeWhileRecording(std::uint32_t keyData);
    // The Esc waiting for the hold's end is a key after all.
    void recordHeldEscape();
    // The hold lasted: recording ends; `released` when Esc is up already.
    void endRecordingByHold(bool released);
    void keyRelease(std::uint32_t keyData);
    void refreshFace();
    // What the key says in words changed: a screen reader that listens hears it.
    void textsChanged();
    void paintShiftedLegend(QPainter& painter) const;
    // A mark's colour as drawn on this key's face: its hue, made to show.
    QColor signalColour(const QColor& colour) const;
    // The widget's font, made smaller until every line of the caption fits.
    QFont captionFont(const QString& caption, QSize room) const;
    // The face shows the layout's legend, greyed.
    bool showsLegend() const {
        return m_face.count == 0 && m_face.caption.isEmpty() && !m_legend.isEmpty();
    }

    bool m_autoNext = true;
    KeyPosition m_position;
    KeyFace m_face;
    bool m_recording = false;
    // The Esc press that may become the hold, kept back until it is known
    // which: its key data and when it went down.
    struct HeldEscape {
        std::uint32_t keyData = 0;
        std::int64_t since = 0;
    };
    std::optional<HeldEscape> m_heldEscape;
    QBasicTimer m_holdTimer;
    // Esc is still down after its hold ended recording: its repeats and its
    // release are nobody's (a dialog would take a repeat as Cancel).
    bool m_escapeStillDown = false;
    QString m_comparedKeys;
    QString m_legend;
    QColor m_mark;
};

} // namespace tavrix
