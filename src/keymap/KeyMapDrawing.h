#pragma once

// A key map: one level of a key table drawn onto any QPainter, the keys with
// the captions of what their matrix positions hold. With a keyboard layout
// the keys sit where the layout puts them; without one the drawing is the
// grid of matrix positions the editor shows, numbered from 0.

#include "document/KeyPosition.h"
#include "document/KeyTable.h"
#include "layout/KeyLayout.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace tavrix {

// One key as the drawing places it, in key units (1 = one key's pitch).
struct KeyMapKey {
    QRectF rect;
    QRectF secondRect;   // the second part of a two-part key; empty if none
    double rotation = 0; // clockwise degrees about rotationOrigin
    QPointF rotationOrigin;
    // The matrix position the key stands for (row and column from 1); none
    // for a layout key that names no position.
    std::optional<KeyPosition> position;
    // False for a key whose position the table's level does not have: it is
    // drawn grey and without captions.
    bool enabled = true;
    QStringList caption; // one line each
    // The layout's name for a key the table takes, drawn greyed while the
    // table leaves it empty; none for a disabled key, which shows its
    // position alone, so that no text of the layout file's mixes with the
    // table's.
    QString legend;
    QString shifted; // a single key's shifted host legend ("/" on a German 7), or empty
};

class KeyMapDrawing {
public:
    // In place of a level: every level of the table on each key, Normal in
    // the middle and FN1 and FN2 in the top corners, each in its colour.
    static constexpr int everyLevel = -1;

    // Without `layout`, the grid of matrix positions. A layout given is
    // copied and shows the options `chosen` of its alternatives, as
    // KeyLayout::shownKeys takes them; `fileName` may carry a folder, which
    // the heading drops.
    KeyMapDrawing(const KeyTable& table, const std::string& fileName,
                  const KeyLayout* layout = nullptr, const std::vector<int>& chosen = {});

    int levelCount() const;
    bool hasLayout() const { return m_layout.has_value(); }
    // "Tavrix Sylvo 20x12 Matrix - keys.asm".
    QString title() const { return m_title; }
    // "Normal level", "FN1 level - layout: 60%", "All levels" for everyLevel.
    QString levelHeading(int level) const;

    // What position `at` holds, one line a key: a single key's caption as its
    // lines ("Num-", "Enter"), several keys one line each, a macro's number
    // first ("Macro 2", "Macro 3 (typing)"). Empty for an empty position.
    QStringList caption(KeyPosition at) const;
    // The host layout's shifted legend of the one key `at` holds, drawn small
    // in the key's corner; empty for none.
    QString shiftedLegend(KeyPosition at) const;
    // What the key at `at` shows: its caption, a macro's number alone.
    QStringList keyCaption(KeyPosition at) const;
    std::vector<KeyMapKey> keys(int level) const;

    // Paints `level` into `area` (the painter's coordinates): the title and the
    // level's heading on top, the keys below, scaled to fit and centred.
    void paint(QPainter& painter, const QRectF& area, int level) const;
    // The whole drawing of `level` in key units: margins, the headings, the
    // keys, the list of macros.
    QSizeF size(int level = 0) const;
    // The size of the whole drawing of `level` at `pixelsPerKey`, in whole
    // pixels.
    QSize pixelSize(double pixelsPerKey, int level = 0) const;
    // Width over height of the whole drawing.
    double aspectRatio() const;
    // The macros the keys of `level` call (every level's for everyLevel),
    // one line each as the list under the keys shows them:
    // "M4 (typing): A, B". A key that calls one shows "M4".
    QStringList macroList(int level) const;
    // Why the drawing cannot be made, for a layout whose keys lie farther
    // apart than any keyboard's (its keys would be specks, its image
    // gigabytes); empty when it can.
    QString tooLarge() const;

private:
    struct Sheet;

    // The keys' extent in key units, the grid's row and column numbers included.
    QRectF keyBounds() const;
    // The width the headings and the keys take, in key units: the keys',
    // or the key to the colours' where the keys are narrower.
    double contentWidth(int level) const;
    // Both headings, the key to the colours below them where it has no room
    // beside them, and the room below, in key units.
    double headingHeight(int level) const;
    // The key to the colours' width in key units, and whether it stands on
    // a line of its own under the level's heading.
    double levelKeyWidth() const;
    bool levelKeyBelow() const;
    // The one size, in pixels, of every upper level's caption on the sheet:
    // as large as lets each fit its corner, and never below the sheet's
    // smallest text; a caption still too wide is abbreviated.
    double cornerPixels(QPainter& painter, const std::vector<KeyMapKey>& keys,
                        const Sheet& sheet) const;
    void paintKey(QPainter& painter, const KeyMapKey& key, const QRectF& keyRect,
                  const QRectF& secondRect, const Sheet& sheet) const;
    // What FN1 and FN2 hold at `at`'s row and column, each on one line;
    // empty for a level without the position or with nothing there.
    std::array<QString, 2> cornerTexts(KeyPosition at) const;
    // FN1 and FN2 of the key's position in the top corners of the key, each
    // in a box of its own.
    void paintUpperLevels(QPainter& painter, const KeyMapKey& key, const QRectF& keyRect,
                          const Sheet& sheet) const;
    // What colour stands for which level, in `row`: at its right end, or its
    // left where it has a line of its own.
    void paintLevelKey(QPainter& painter, const QRectF& row, double unit, bool alignLeft) const;
    void paintGridNumbers(QPainter& painter, const QPointF& origin, double unit) const;

    KeyTable m_table;
    std::optional<KeyLayout> m_layout;
    std::vector<int> m_chosen;
    QString m_title;
};

} // namespace tavrix
