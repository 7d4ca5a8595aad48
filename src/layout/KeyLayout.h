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
    // Decals that carry an option's legend: never drawn, but they say where
    // their option stands (the blank left of an HHKB bottom row), as keys of
    // that option do.
    std::vector<LayoutKey> blockers;
    // One entry per group from "labels": the group's name, then its options'
    // names. A group named by a plain string is a switch and gets the two
    // options "Off" and "On". A group without labels has none here.
    std::vector<QStringList> groupLabels;

    // The number of groups any key or blocker refers to.
    int groupCount() const;
    // The number of options `group` has: as many as its labels name, or as
    // its keys and blockers use, whichever is more; 0 for no such group.
    int optionCount(int group) const;
    // The option `group` shows under `chosen`: chosen[group], or option 0
    // where `chosen` does not reach the group or names an option it lacks.
    int shownOption(int group, const std::vector<int>& chosen) const;
    // shownOption() of every group, in one pass over the keys.
    std::vector<int> shownOptions(const std::vector<int>& chosen) const;
    // Whether `key` (one of `keys`) is drawn under `chosen`.
    bool shows(const LayoutKey& key, const std::vector<int>& chosen) const;
    // The keys shown when each group shows its shownOption(), in the
    // layout's order. A file keeps the other options of a group beside the
    // board; a chosen one is moved onto the place of option 0 as keyboard
    // configurators draw it: by the offset between the two options' corners
    // (see optionCorner), in the layout's unrotated units. Only a key's
    // place moves; its rotation and the origin it turns about stay as the
    // file writes them, so that a rotated cluster lands on its own rows.
    std::vector<LayoutKey> shownKeys(const std::vector<int>& chosen = {}) const;
    // Where `option` of `group` stands: the top left corner of its highest
    // key, the leftmost of those as high, before rotation. A key of two
    // parts stands as high as its higher part, and the corner is that
    // part's; blockers count as keys. None when the option has neither.
    std::optional<QPointF> optionCorner(int group, int option) const;
    // The bounding box of the keys shown, rotation included, in key units;
    // a null rect when no key shows.
    QRectF bounds(const std::vector<int>& chosen = {}) const;
};

// Each option group's name, then the names of its options: those its labels
// give, "Group 2" and "Option 3" where they give none.
std::vector<QStringList> layoutOptionNames(const KeyLayout& layout);
// The groups and their options as a user picks them, one line a group:
// `0 Split Backspace: 0 Off, 1 On`; none for a layout without options.
std::vector<std::string> layoutOptionLines(const KeyLayout& layout);
// Why option `option` of group `group` is not one the layout has: `the
// layout has no group 7`, `group 0 (Split Backspace) has no option 5`;
// empty when it has it.
std::string unknownLayoutOption(const KeyLayout& layout, int group, int option);
// For each group whose option in `chosen` the layout lacks (a header line
// edited by hand): `0,5: group 0 (Split Backspace) has no option 5`.
std::vector<std::string> unknownLayoutOptions(const KeyLayout& layout,
                                              const std::vector<int>& chosen);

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
// without a key and are left out, but for those with an option legend,
// which are kept as blockers. Zero sizes are ignored, as the editor of the
// format does; negative ones, and numbers beyond maxLayoutMagnitude, are
// errors. More than maxLayoutKeys keys and blockers, or more than
// maxLayoutFileSize bytes (refused before they are parsed), are errors too.
std::optional<KeyLayout> readKeyLayout(const QByteArray& json, QString& error);

// Reads the layout file at `path` (in the system's encoding): a regular file
// of at most maxLayoutFileSize bytes, refused before a byte is read when it is
// anything else. Without a layout `error` says why: `Cannot read "PATH":
// REASON` for a file that cannot be read, `PATH: PROBLEM` for one that is no
// layout, PROBLEM as readKeyLayout words it.
std::optional<KeyLayout> readKeyLayoutFile(const std::string& path, std::string& error);

// The keys drawn under `chosen` (see KeyLayout::shownKeys) with a position
// beyond the matrix's rows or columns, in the order the layout gives them,
// each position once. The keys of options not drawn are not named: the
// warning speaks of the keys the user sees. Keys without a position are not
// outside.
std::vector<const LayoutKey*> keysOutsideMatrix(const KeyLayout& layout, Matrix matrix,
                                                const std::vector<int>& chosen = {});
// `WARNING: 4 layout keys lie outside the 20x12 matrix: 0,13 1,13 2,13 3,13`
// for the keys keysOutsideMatrix() gave; empty when there are none.
std::string outsideMatrixWarning(const std::vector<const LayoutKey*>& outside, Matrix matrix);

} // namespace tavrix
