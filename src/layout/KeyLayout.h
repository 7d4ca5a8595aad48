#pragma once

// A keyboard's physical layout as the Keyboard Layout Editor's serialized
// JSON describes it, alone (a top-level array of rows) or inside a keyboard
// definition ({"layouts": {"keymap": [...], "labels": [...]}}). Each key's
// first legend holds its matrix position "row,col" (from 0), and a fourth
// legend "group,option" marks a key that belongs to one option of an
// alternative part of the layout.

#include "document/HeaderBlock.h"
#include "document/TableTypes.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {

struct LayoutKey {
    // Where the key sits before rotation, in key units (1 = one key's pitch).
    QRectF rect;
    // A second rectangle for keys of two parts (an ISO Enter); empty if none.
    QRectF secondRect;
    // Clockwise degrees about `rotationOrigin` (key units).
    double rotation = 0;
    QPointF rotationOrigin;
    // The matrix position from the first legend, counted from 0; -1 when the
    // legend names none (a plain caption such as "Esc", or no legend).
    int row = -1;
    int column = -1;
    // The alternative this key belongs to; -1 when it always shows.
    int group = -1;
    int option = -1;
    // The key's name as the layout prints it ("Esc", "Tab"), from its first
    // legend that is neither its position nor its option; empty if none.
    QString legend;
    // Every legend as written, by its place in the format's order (0 top
    // left, 2 top right, 4 front left ...), trimmed and cut as `legend` is.
    QStringList legends;

    bool hasPosition() const { return row >= 0 && column >= 0; }
    // Maps key units before rotation to key units as drawn.
    QTransform transform() const;
};

struct KeyLayout {
    QString name; // the metadata's or definition's name, when given
    std::vector<LayoutKey> keys;
    // One entry per group from "labels": the group's name, then its options'
    // names. A group named by a plain string is a switch and gets the two
    // options "Off" and "On". A group without labels has none here.
    std::vector<QStringList> groupLabels;

    // The number of groups any key refers to.
    int groupCount() const;
    // The keys shown when group g shows option chosen[g] (option 0 for a
    // group `chosen` does not reach), in the layout's order. A file keeps the
    // other options of a group beside the board; a chosen one is moved onto
    // the place of option 0, as keyboard configurators draw it: by the
    // offset between the top left corners of the two options' keys.
    std::vector<LayoutKey> shownKeys(const std::vector<int>& chosen = {}) const;
    // The bounding box of the keys shown, rotation included, in key units;
    // a null rect when no key shows.
    QRectF bounds(const std::vector<int>& chosen = {}) const;
};

// The largest matrix position, group and option number a layout may name.
inline constexpr int maxLayoutPosition = 999;
// A legend longer than this is cut: no key cap holds more.
inline constexpr qsizetype maxLegendLength = 40;
// The largest size, offset, rotation origin or angle a property may give.
inline constexpr double maxLayoutMagnitude = 10000;
// Far beyond any keyboard: more keys, or a larger file, are a mistake (or a
// hostile file) that would take minutes and gigabytes to read and draw.
inline constexpr std::size_t maxLayoutKeys = 2000;
inline constexpr qsizetype maxLayoutFileSize = 4 * 1024 * 1024;

// Reads a layout. A malformed file answers nullopt with `error` naming the
// row and key (from 1), e.g. `row 3, key 2: "w" is not a number`.
//
// A first legend that is a caption, or none, leaves the key without a
// position; one made of digits and commas alone is meant as a position and
// must be two numbers from 0 to maxLayoutPosition. The fourth legend is read
// the same way as "group,option", each from 0 to maxLayoutOption. Legends
// count in the order they are written, whatever the alignment ("a") says:
// it only moves where a legend is drawn. Decals ("d": true) are captions
// without a key and are left out. Zero sizes are ignored, as the editor of
// the format does; negative ones, and numbers beyond maxLayoutMagnitude, are
// errors. More than maxLayoutKeys keys, or more than maxLayoutFileSize bytes
// (refused before they are parsed), are errors too.
std::optional<KeyLayout> readKeyLayout(const QByteArray& json, QString& error);

// Reads the layout file at `path` (in the system's encoding): a regular file
// of at most maxLayoutFileSize bytes, refused before a byte is read when it is
// anything else. Without a layout `error` says why: `Cannot read "PATH":
// REASON` for a file that cannot be read, `PATH: PROBLEM` for one that is no
// layout, PROBLEM as readKeyLayout words it.
std::optional<KeyLayout> readKeyLayoutFile(const std::string& path, std::string& error);

// The keys with a position beyond the matrix's rows or columns, in the order
// the layout gives them. Every key of every option counts, so that an option
// chosen later shows no such key the user has not heard of; each position
// once. Keys without a position are not outside.
std::vector<const LayoutKey*> keysOutsideMatrix(const KeyLayout& layout, Matrix matrix);
// `WARNING: 4 layout keys lie outside the 20x12 matrix: 0,13 1,13 2,13 3,13`
// for the keys keysOutsideMatrix() gave; empty when there are none.
std::string outsideMatrixWarning(const std::vector<const LayoutKey*>& outside, Matrix matrix);

} // namespace tavrix
