#include "layout/KeyLayout.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Failures name the rectangle rather than its bytes.
inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "QRectF(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace tavrix {
namespace {

// A refused layout is recorded with EXPECT, which lets the test run on with an empty KeyLayout.
// Callers that index into keys therefore need an ASSERT on the size first, or a parse failure
// turns into a read past the end of the vector.
KeyLayout read(const char* json) {
    QString error;
    const std::optional<KeyLayout> layout = readKeyLayout(QByteArray(json), error);
    EXPECT_TRUE(layout) << json << "\n" << error.toStdString();
    return layout.value_or(KeyLayout{});
}

// TAVRIX_TEST_DATA has to be a macro holding a string literal, since it is joined to "/layouts/"
// at compile time. A file that cannot be opened gives two failures: the open itself, then the
// parse of the empty bytes that readAll returns.
KeyLayout readFixture(const char* name) {
    QFile file(QStringLiteral(TAVRIX_TEST_DATA "/layouts/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    QString error;
    const std::optional<KeyLayout> layout = readKeyLayout(file.readAll(), error);
    EXPECT_TRUE(layout) << name << ": " << error.toStdString();
    return layout.value_or(KeyLayout{});
}

// Keeps the order of the input and any duplicates, so a comparison also checks the order in which
// the keys were reported.
std::vector<std::pair<int, int>> positions(const std::vector<const LayoutKey*>& keys) {
    std::vector<std::pair<int, int>> result;
    for (const LayoutKey* key : keys)
        result.emplace_back(key->row, key->column);
    return result;
}

// The same for keys held by value, as shownKeys returns them.
std::vector<std::pair<int, int>> positions(const std::vector<LayoutKey>& keys) {
    std::vector<std::pair<int, int>> result;
    for (const LayoutKey& key : keys)
        result.emplace_back(key.row, key.column);
    return result;
}

// The raw string leaves each \n for the JSON parser, which turns it into the line break that
// separates the places of a legend. "Esc" follows nine breaks and so stands in the tenth place.
// The legend is found in whichever place holds text, while the position in the first place and the
// option in the fourth are passed over.
TEST(KeyLayout, ALegendThatIsTextNamesTheKey) {
    const KeyLayout layout =
        read(R"([["0,0\n\n\n\n\n\n\n\n\nEsc", "Tab", "0,2\n\n\n0,1", "0,3\nA&B <i>"]])");
    ASSERT_EQ(layout.keys.size(), 4u);
    EXPECT_EQ(layout.keys[0].legend, QStringLiteral("Esc"));
    EXPECT_EQ(layout.keys[1].legend, QStringLiteral("Tab")); // a caption, no position
    EXPECT_FALSE(layout.keys[1].hasPosition());
    EXPECT_TRUE(layout.keys[2].legend.isEmpty());                // a position and an option only
    EXPECT_EQ(layout.keys[3].legend, QStringLiteral("A&B <i>")); // text, as written
}

// The cursor moves right by each key's width and down by one per row. Here 0,1 is 2 wide from x 1,
// which puts 0,2 at x 3. In the second row x 0.5 plus one key gives 1.5, and y 1 plus 0.5 gives
// 1.5, so the third row starts at y 2.5. A height of 2 does not push the next row down.
TEST(KeyLayout, SizesBelongToOneKeyWhileOffsetsMoveTheCursor) {
    const KeyLayout layout = read(R"([
        ["0,0", {"w": 2}, "0,1", "0,2"],
        [{"h": 2, "x": 0.5}, "1,0", {"y": 0.5}, "1,1"],
        ["2,0"]
    ])");
    ASSERT_EQ(layout.keys.size(), 6u);
    const QRectF expected[] = {
        {0, 0, 1, 1},   {1, 0, 2, 1},
        {3, 0, 1, 1}, // the width went back to 1
        {0.5, 1, 1, 2}, {1.5, 1.5, 1, 1},
        {0, 2.5, 1, 1}, // the row starts at x 0 again, the y offset stays
    };
    for (std::size_t i = 0; i < layout.keys.size(); ++i) {
        EXPECT_EQ(layout.keys[i].rect, expected[i]) << "key " << i;
        EXPECT_TRUE(layout.keys[i].secondRect.isNull()) << "key " << i;
        EXPECT_EQ(layout.keys[i].rotation, 0);
    }
}

// Each case sets properties on the middle key of three, which starts at x 1. The second rectangle
// is placed relative to the first: for the ISO Enter the first begins at 1 + 0.25 = 1.25 and x2 of
// -0.25 brings the second back to 1. A size left out is taken from the first rectangle, and a
// second rectangle equal to the first is reported as null.
TEST(KeyLayout, SecondRectangle) {
    struct Case {
        const char* properties;
        QRectF rect;
        QRectF second;
    };
    const Case cases[] = {
        // An ISO Enter, from the format's own description.
        {R"({"x": 0.25, "w": 1.25, "h": 2, "w2": 1.5, "h2": 1, "x2": -0.25})",
         {1.25, 0, 1.25, 2},
         {1, 0, 1.5, 1}},
        // The second size defaults to the first: no second rectangle.
        {R"({"w": 2, "h": 2})", {1, 0, 2, 2}, {}},
        {R"({"w2": 1, "h2": 1})", {1, 0, 1, 1}, {}},
        // A stepped Caps Lock: a wider base under the cap.
        {R"({"w": 1.25, "w2": 1.75, "l": true})", {1, 0, 1.25, 1}, {1, 0, 1.75, 1}},
        {R"({"y2": 0.5})", {1, 0, 1, 1}, {1, 0.5, 1, 1}},
        // Zero sizes are ignored, as the format's editor reads them.
        {R"({"w": 0, "h2": 0})", {1, 0, 1, 1}, {}},
    };
    for (const Case& c : cases) {
        // The properties are spliced in between two plain keys, so that the third key can show
        // whether any size leaked past the key it was meant for.
        const std::string json = std::string(R"([["0,0", )") + c.properties + R"(, "0,1", "0,2"]])";
        const KeyLayout layout = read(json.c_str());
        ASSERT_EQ(layout.keys.size(), 3u) << c.properties;
        EXPECT_EQ(layout.keys[1].rect, c.rect) << c.properties;
        EXPECT_EQ(layout.keys[1].secondRect, c.second) << c.properties;
        EXPECT_TRUE(layout.keys[2].secondRect.isNull()) << c.properties;
        EXPECT_EQ(layout.keys[2].rect.size(), QSizeF(1, 1)) << c.properties;
    }
}

// Rectangles are stored unturned, with the angle and origin beside them. Setting rx or ry puts the
// cursor on the origin, and later rows count down from there: 2,0 lands at (2, 2), one below ry 1.
// In the fifth row ry 0 restarts at (5, 0) and y then adds 0.5, which carries on to 1.5 for the
// last row.
TEST(KeyLayout, RotationOriginRestartsTheCursor) {
    const KeyLayout layout = read(R"([
        ["0,0"],
        [{"r": 15, "rx": 2, "ry": 1}, "1,0", "1,1"],
        ["2,0"],
        [{"rx": 5}, "3,0"],
        [{"r": 0, "ry": 0, "y": 0.5}, "4,0"],
        ["5,0"]
    ])");
    struct Expected {
        QRectF rect;
        double rotation;
        QPointF origin;
    };
    const Expected expected[] = {
        {{0, 0, 1, 1}, 0, {0, 0}},   {{2, 1, 1, 1}, 15, {2, 1}},
        {{3, 1, 1, 1}, 15, {2, 1}},  {{2, 2, 1, 1}, 15, {2, 1}}, // a row starts at rx
        {{5, 1, 1, 1}, 15, {5, 1}}, // rx goes back to the cluster's y, r carries on
        {{5, 0.5, 1, 1}, 0, {5, 0}}, {{5, 1.5, 1, 1}, 0, {5, 0}},
    };
    ASSERT_EQ(layout.keys.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(layout.keys[i].rect, expected[i].rect) << "key " << i;
        EXPECT_EQ(layout.keys[i].rotation, expected[i].rotation) << "key " << i;
        EXPECT_EQ(layout.keys[i].rotationOrigin, expected[i].origin) << "key " << i;
    }
}

// Both keyless rows count: y is 1 at the empty row, 2 + 0.5 at the row with only properties, and
// 3.5 at the last key.
TEST(KeyLayout, RowsWithoutKeysStillAdvance) {
    const KeyLayout layout = read(R"([["0,0"], [], [{"y": 0.5, "w": 3}], ["3,0"]])");
    ASSERT_EQ(layout.keys.size(), 2u);
    // The width set in a row without keys reaches the next key.
    EXPECT_EQ(layout.keys[1].rect, QRectF(0, 3.5, 3, 1));
}

// The first place of a legend is read as row,column and the fourth as group,option, with -1 for
// whatever is missing. Spaces around the numbers are accepted, and a lone comma is an ordinary
// caption. The last key holds the highest numbers allowed, 999 for a position and 63 for an
// option.
TEST(KeyLayout, PositionAndOptionLegends) {
    const KeyLayout layout = read(R"([[
        "Esc", "", "0,1", "7\nHome", ",", "<\n,", " 2 , 13 ", "0,2\n\n\n1,3", "0,3\n\n\n$",
        "\n\n\n0,1", "999,999\nx\ny\n63,63"
    ]])");
    struct Expected {
        int row, column, group, option;
    };
    const Expected expected[] =
        {
            {-1, -1, -1, -1}, {-1, -1, -1, -1},   {0, 1, -1, -1},  {-1, -1, -1, -1},
            {-1, -1, -1, -1}, {-1, -1, -1, -1},   {2, 13, -1, -1}, {0, 2, 1, 3},
            {0, 3, -1, -1}, // a caption in the fourth place is no option
            {-1, -1, 0, 1},   {999, 999, 63, 63},
        };
    ASSERT_EQ(layout.keys.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const LayoutKey& key = layout.keys[i];
        EXPECT_EQ(key.row, expected[i].row) << "key " << i;
        EXPECT_EQ(key.column, expected[i].column) << "key " << i;
        EXPECT_EQ(key.group, expected[i].group) << "key " << i;
        EXPECT_EQ(key.option, expected[i].option) << "key " << i;
        // All these keys are one unit wide, so the x of each equals its index. That also shows
        // that a key with an empty legend still takes up room.
        EXPECT_EQ(key.rect.x(), static_cast<double>(i)) << "key " << i;
    }
    EXPECT_FALSE(layout.keys[0].hasPosition());
    EXPECT_TRUE(layout.keys[2].hasPosition());
}

TEST(KeyLayout, DecalsTakeRoomButAreNoKeys) {
    const KeyLayout layout = read(R"([[{"d": true}, "Caption", "0,0", {"d": false}, "0,1",
        {"w": 1.5, "d": true}, "\n\n\n2,1", "0,2\n\n\n2,1"]])");
    ASSERT_EQ(layout.keys.size(), 3u);
    EXPECT_EQ(layout.keys[0].rect.x(), 1);
    EXPECT_EQ(layout.keys[1].rect.x(), 2);
    EXPECT_EQ(layout.keys[2].rect.x(), 4.5);
    // A decal with an option's legend is kept, never drawn, as its option's
    // blocker.
    ASSERT_EQ(layout.blockers.size(), 1u);
    EXPECT_EQ(layout.blockers[0].rect, QRectF(3, 0, 1.5, 1));
    EXPECT_EQ(layout.blockers[0].group, 2);
    EXPECT_EQ(layout.shownKeys({0, 0, 1}).size(), 3u);
    EXPECT_EQ(layout.groupCount(), 3);
}

// Two option groups, used by the next two tests, whose expected indexes depend on the order here.
// Keys 1 to 3 belong to group 0, where option 1 has two keys against the single key of option 0.
// Keys 4 to 6 are the three options of group 1, all at position 1,0. Key 0 has no option.
constexpr const char* optionKeymap = R"([
    {"name": "Inner name"},
    ["0,0", "0,1\n\n\n0,0", "0,1\n\n\n0,1", "0,2\n\n\n0,1"],
    ["1,0\n\n\n1,0", "1,0\n\n\n1,1", "1,0\n\n\n1,2"]
])";

// The definition wraps the very same keymap text, so the keys must match one by one. Both texts
// carry a name, and the outer one wins over the one inside the keymap. A label given as a plain
// string stands for a switch and gets the choices "Off" and "On", while a list is taken as it is.
TEST(KeyLayout, DefinitionOrBareArrayGiveTheSameKeys) {
    const KeyLayout bare = read(optionKeymap);
    const std::string definitionJson =
        std::string(R"({"name": "Outer name", "vendorId": "0xFFF0", "layouts": {"labels": [
            "Split backspace", ["Bottom row", "ANSI", "ISO", "Big"]], "keymap": )") +
        optionKeymap + "}}";
    const KeyLayout definition = read(definitionJson.c_str());

    EXPECT_EQ(bare.name, "Inner name");
    EXPECT_EQ(definition.name, "Outer name");
    EXPECT_TRUE(bare.groupLabels.empty());
    ASSERT_EQ(definition.groupLabels.size(), 2u);
    EXPECT_EQ(definition.groupLabels[0], QStringList({"Split backspace", "Off", "On"}));
    EXPECT_EQ(definition.groupLabels[1], QStringList({"Bottom row", "ANSI", "ISO", "Big"}));

    ASSERT_EQ(bare.keys.size(), definition.keys.size());
    for (std::size_t i = 0; i < bare.keys.size(); ++i) {
        EXPECT_EQ(bare.keys[i].rect, definition.keys[i].rect);
        EXPECT_EQ(bare.keys[i].row, definition.keys[i].row);
        EXPECT_EQ(bare.keys[i].option, definition.keys[i].option);
    }
    // A definition without labels is no fault.
    EXPECT_TRUE(read(R"({"layouts": {"keymap": [["0,0"]]}})").groupLabels.empty());
}

TEST(KeyLayout, ShownKeysFollowTheChosenOptions) {
    const KeyLayout layout = read(optionKeymap);
    EXPECT_EQ(layout.groupCount(), 2);
    EXPECT_EQ(KeyLayout{}.groupCount(), 0);
    using Positions = std::vector<std::pair<int, int>>;
    // A key as shown: which key of the file it is, and where it stands
    // across once its option is moved onto the place of option 0.
    using Shown = std::vector<std::pair<std::size_t, double>>;
    struct Case {
        std::vector<int> chosen;
        Shown shown; // indexes into keys, left edges
    };
    const Case cases[] = {
        {{}, {{0, 0}, {1, 1}, {4, 0}}},
        {{0}, {{0, 0}, {1, 1}, {4, 0}}},
        // The split backspace's two keys stand where the whole one stood.
        {{1}, {{0, 0}, {2, 1}, {3, 2}, {4, 0}}},
        {{1, 2}, {{0, 0}, {2, 1}, {3, 2}, {6, 0}}},
        // An option a group lacks shows option 0, as no option would show
        // nothing of the group.
        {{0, 1, 7}, {{0, 0}, {1, 1}, {5, 0}}},
        {{5, 9}, {{0, 0}, {1, 1}, {4, 0}}},
        {{1, -1}, {{0, 0}, {2, 1}, {3, 2}, {4, 0}}},
    };
    for (const Case& c : cases) {
        Shown shown;
        for (const LayoutKey& key : layout.shownKeys(c.chosen))
            for (std::size_t i = 0; i < layout.keys.size(); ++i)
                if (layout.keys[i].row == key.row && layout.keys[i].column == key.column &&
                    layout.keys[i].group == key.group && layout.keys[i].option == key.option)
                    shown.emplace_back(i, key.rect.x());
        EXPECT_EQ(shown, c.shown) << "chosen " << testing::PrintToString(c.chosen);
    }
    // Every key is shown under one choice or another.
    EXPECT_EQ(positions(layout.shownKeys({1, 1})), Positions({{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
}

// Where keyboard configurators take an option to stand: the corner of its
// highest key, not of the box around its keys.
TEST(KeyLayout, AnOptionStandsAtItsHighestKeysCorner) {
    struct Case {
        const char* what;
        const char* json;
        std::optional<QPointF> corner; // of group 0, option 1
    };
    const Case cases[] = {
        {"the highest key, though another is further left",
         R"([[{"x": 5}, "0,0\n\n\n0,1"], [{"x": 4}, "1,0\n\n\n0,1"]])", QPointF(5, 0)},
        {"the leftmost of the keys as high",
         R"([[{"x": 6}, "0,0\n\n\n0,1", {"x": -2}, "0,1\n\n\n0,1"]])", QPointF(5, 0)},
        {"a two-part key as high as its higher part, at that part's corner",
         R"([[{"x": 3, "y": 1, "h": 2, "x2": 0.5, "y2": -1, "h2": 1}, "0,0\n\n\n0,1",
              {"x": -3}, "0,1\n\n\n0,1"]])",
         QPointF(3.5, 0)},
        {"an ISO Enter at the corner of its wide upper part",
         R"([[{"x": 13.75, "w": 1.25, "h": 2, "w2": 1.5, "h2": 1, "x2": -0.25}, "2,13\n\n\n0,1"]])",
         QPointF(13.5, 0)},
        {"a blocker counts as a key of its option",
         R"([[{"w": 1.5, "d": true}, "\n\n\n0,1", "4,1\n\n\n0,1"]])", QPointF(0, 0)},
        {"a decal without the option's legend does not",
         R"([[{"w": 1.5, "d": true}, "", "4,1\n\n\n0,1"]])", QPointF(1.5, 0)},
        {"rotation does not count: the layout's own units",
         R"([[{"r": 90, "rx": 0, "ry": 0, "y": 2}, "0,0\n\n\n0,1"],
             [{"r": 0, "rx": 0, "ry": 0, "x": 1}, "1,0\n\n\n0,1"]])",
         QPointF(1, 0)},
        {"an option without keys stands nowhere", R"([["0,0\n\n\n0,0"]])", std::nullopt},
    };
    for (const Case& c : cases) {
        const KeyLayout layout = read(c.json);
        EXPECT_EQ(layout.optionCorner(0, 1), c.corner) << c.what;
    }
}

// A rotated cluster's option beside it is moved along the cluster's own rows:
// its place moves, its rotation and the origin it turns about stay.
TEST(KeyLayout, AChosenOptionMovesBeforeItsRotation) {
    const KeyLayout layout = read(R"([
        [{"r": 30, "rx": 1, "ry": 1}, "0,0\n\n\n0,0", {"x": 3, "y": 0.5}, "0,0\n\n\n0,1"]
    ])");
    ASSERT_EQ(layout.keys.size(), 2u);
    const std::vector<LayoutKey> shown = layout.shownKeys({1});
    ASSERT_EQ(shown.size(), 1u);
    const LayoutKey& home = layout.keys[0];
    EXPECT_EQ(shown[0].rect, home.rect);
    EXPECT_EQ(shown[0].rotation, 30);
    EXPECT_EQ(shown[0].rotationOrigin, home.rotationOrigin);
    EXPECT_EQ(shown[0].transform().mapRect(shown[0].rect), home.transform().mapRect(home.rect));
}

// What --option and the editor's warning say a layout has.
TEST(KeyLayout, OptionsTheLayoutHasAndThoseItLacks) {
    const KeyLayout sixty = readFixture("sixty_options.json");
    EXPECT_EQ(sixty.groupCount(), 4);
    const int options[] = {2, 2, 2, 5};
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(sixty.optionCount(group), options[group]) << group;
    EXPECT_EQ(sixty.optionCount(4), 0);
    EXPECT_EQ(sixty.optionCount(-1), 0);
    EXPECT_EQ(sixty.shownOption(3, {0, 0, 0, 4}), 4);
    EXPECT_EQ(sixty.shownOption(3, {0, 0, 0, 5}), 0);
    EXPECT_EQ(sixty.shownOption(3, {1}), 0);
    EXPECT_EQ(sixty.shownOptions({1, 5, -1, 4, 9}), (std::vector<int>{1, 0, 0, 4}));
    EXPECT_EQ(layoutOptionLines(sixty),
              (std::vector<std::string>{
                  "group 0 (Split Backspace): 0 Off, 1 On", "group 1 (Enter): 0 ANSI, 1 ISO",
                  "group 2 (Split Left Shift): 0 Off, 1 On",
                  "group 3 (Bottom Row): 0 ANSI, 1 HHKB, 2 Tsangan, 3 Split Space, 4 10u Space"}));

    // Without labels a group is known by its number, its options by theirs;
    // labels may name more options than the keys use.
    const KeyLayout bare = read(R"({"layouts": {"labels": [["Top", "A", "B", "C"]], "keymap": [
        ["0,0\n\n\n0,0", "0,1\n\n\n1,0", "0,2\n\n\n1,2"]]}})");
    EXPECT_EQ(layoutOptionLines(bare),
              (std::vector<std::string>{"group 0 (Top): 0 A, 1 B, 2 C", "group 1: 0, 1, 2"}));
    EXPECT_EQ(layoutOptionNames(bare),
              (std::vector<QStringList>{{"Top", "A", "B", "C"},
                                        {"Group 2", "Option 1", "Option 2", "Option 3"}}));

    struct Case {
        int group, option;
        const char* why;
    };
    const Case cases[] = {
        {0, 1, ""},
        {3, 4, ""},
        {0, 5, "group 0 (Split Backspace) has no option 5"},
        {3, 5, "group 3 (Bottom Row) has no option 5"},
        {4, 0, "the layout has no group 4"},
        {63, 1, "the layout has no group 63"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unknownLayoutOption(sixty, c.group, c.option), c.why)
            << c.group << "," << c.option;
    EXPECT_EQ(unknownLayoutOption(bare, 1, 3), "group 1 has no option 3");
    EXPECT_EQ(unknownLayoutOption(read(R"([["0,0"]])"), 0, 1), "the layout has no options");

    // A header line's options: only those the layout lacks are named.
    EXPECT_EQ(unknownLayoutOptions(sixty, {1, 0, 7, 4, 0, 2}),
              (std::vector<std::string>{"2,7: group 2 (Split Left Shift) has no option 7",
                                        "5,2: the layout has no group 5"}));
    EXPECT_TRUE(unknownLayoutOptions(sixty, {1, 1, 1, 4}).empty());
}

// Angles turn clockwise because y points down. The quarter turn takes the first key to x -1 to 0.
// The second key has r back at 0 and lies at (0, 1), because r alone does not restart the cursor,
// so the union is 2 by 2 from x -1.
TEST(KeyLayout, BoundsFollowRotationSecondRectsAndOptions) {
    // A key turned a quarter about its top left corner swings left of x 0.
    const KeyLayout quarter = read(R"([[{"r": 90, "rx": 0, "ry": 0}, "0,0"], [{"r": 0}, "1,0"]])");
    ASSERT_EQ(quarter.keys.size(), 2u);
    EXPECT_EQ(quarter.bounds(), QRectF(-1, 0, 2, 2));

    const KeyLayout eighth = read(R"([[{"r": 45, "rx": 0, "ry": 0}, "0,0"]])");
    // At 45 degrees the corner (1, 1) lands straight below the origin at y 1.414, and the other
    // two swing out to x -0.707 and 0.707. These values are not exact in floating point, hence the
    // tolerance.
    const QRectF box = eighth.bounds();
    const double half = std::sqrt(0.5);
    EXPECT_NEAR(box.left(), -half, 1e-9);
    EXPECT_NEAR(box.top(), 0, 1e-9);
    EXPECT_NEAR(box.right(), half, 1e-9);
    EXPECT_NEAR(box.bottom(), 2 * half, 1e-9);
    // The key's own transform puts its corners where the box says.
    EXPECT_NEAR(eighth.keys[0].transform().map(QPointF(1, 1)).y(), 2 * half, 1e-9);

    // The second rectangle of an ISO Enter reaches left of the first.
    const KeyLayout enter = read(R"([[{"x": 1, "w": 1.25, "h": 2, "w2": 1.5, "h2": 1, "x2": -0.25},
        "0,0"]])");
    // The first rectangle spans x 1 to 2.25 and is 2 high, the second spans 0.75 to 2.25 and is 1
    // high. Together they give a width of 1.5 and a height of 2.
    EXPECT_EQ(enter.bounds(), QRectF(0.75, 0, 1.5, 2));

    // A hidden option far away does not count, and a chosen one is drawn
    // where option 0 stands.
    const KeyLayout options = read(R"([["0,0\n\n\n0,0"], [{"x": 8}, "0,0\n\n\n0,1"]])");
    EXPECT_EQ(options.bounds(), QRectF(0, 0, 1, 1));
    EXPECT_EQ(options.bounds({1}), QRectF(0, 0, 1, 1));
    EXPECT_TRUE(KeyLayout{}.bounds().isNull());
}

// Row and key numbers in the messages start at 1. A leading metadata object is not counted as a
// row, and a faulty property object is reported under the key it would apply to: {"w": "2"} after
// one key is key 2. The whole message is compared, so rewording one in the reader means changing
// it here.
TEST(KeyLayout, MalformedInputNamesRowAndKey) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"([["0,0"], ["1,0"], ["2,0", {"w": "2"}, "2,1"]])",
         R"(row 3, key 2: "w" is not a number)"},
        {R"([{"name": "n"}, ["0,0", {"r": 10}, "0,1"]])",
         R"(row 1, key 2: a rotation ("r", "rx", "ry") may only start a row)"},
        // Only the row's first item may rotate, even before any key.
        {R"([[{"a": 7}, {"rx": 1}, "0,0"]])",
         R"(row 1, key 1: a rotation ("r", "rx", "ry") may only start a row)"},
        {R"([["0,0", {"x": null}, "0,1"]])", R"(row 1, key 2: "x" is not a number)"},
        {R"([["0,0", {"h": -1}, "0,1"]])", R"(row 1, key 2: "h" is negative)"},
        {R"([[{"y": 1e300}, "0,0"]])", R"(row 1, key 1: "y" is out of range)"},
        {R"([[{"r": 10001}, "0,0"]])", R"(row 1, key 1: "r" is out of range)"},
        {R"([[{"d": 1}, "0,0"]])", R"(row 1, key 1: "d" is not true or false)"},
        {R"([["0,0"], ["1,0", 5]])",
         R"(row 2, key 2: neither a legend string nor a property object)"},
        {R"([["0,0"], ["1,0", ["1,1"]]])",
         R"(row 2, key 2: neither a legend string nor a property object)"},
        {R"([["0,0"], {"name": "late"}])", R"(row 2: the keyboard's metadata may only come first)"},
        {R"([["0,0"], "1,0"])", R"(row 2: not an array of keys)"},
        {R"([["0,0", "0,-1"]])",
         R"(row 1, key 2: the position "0,-1" is not "row,col" with two numbers from 0 to 999)"},
        {R"([["1,2,3"]])",
         R"(row 1, key 1: the position "1,2,3" is not "row,col" with two numbers from 0 to 999)"},
        {R"([["1.5,2"]])",
         R"(row 1, key 1: the position "1.5,2" is not "row,col" with two numbers from 0 to 999)"},
        {R"([["1000,0"]])",
         R"(row 1, key 1: the position "1000,0" is not "row,col" with two numbers from 0 to 999)"},
        {R"([["2,"]])",
         R"(row 1, key 1: the position "2," is not "row,col" with two numbers from 0 to 999)"},
        {R"([["0,0\n\n\n64,0"]])",
         R"(row 1, key 1: the option "64,0" is not "group,option" with two numbers from 0 to 63)"},
        {R"({"name": "no layouts"})",
         R"(neither a layout (an array of rows) nor a definition with a "layouts" object)"},
        {R"({"layouts": {"keymap": {}}})", R"("layouts" has no "keymap" array)"},
        {R"({"layouts": {"keymap": [], "labels": {}}})", R"("labels" is not an array)"},
        {R"({"layouts": {"keymap": [], "labels": ["a", 3]}})",
         R"("labels" entry 2: neither a name nor a list of names)"},
        {R"({"layouts": {"keymap": [], "labels": [["a", 3]]}})",
         R"("labels" entry 1: a name is not a string)"},
        {R"({"layouts": {"keymap": [], "labels": [[]]}})",
         R"("labels" entry 1: the list of names is empty)"},
        {R"({"layouts": {"keymap": [["0,0"], [{"w": true}, "1,0"]]}})",
         R"(row 2, key 1: "w" is not a number)"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(readKeyLayout(QByteArray(c.json), error)) << c.json;
        EXPECT_EQ(error.toStdString(), c.error) << c.json;
    }
    // Only the prefix is compared here, since the rest may be worded by the JSON parser. The
    // inputs are empty text, a missing bracket, a trailing comma and an unquoted name: the reader
    // takes strict JSON and no relaxed forms.
    for (const char* notJson : {"", "[[\"0,0\"]", "[[\"0,0\"],]", "{name: \"lenient\"}"}) {
        QString error;
        EXPECT_FALSE(readKeyLayout(QByteArray(notJson), error)) << notJson;
        EXPECT_TRUE(error.startsWith("not JSON: ")) << notJson << ": " << error.toStdString();
    }
}

// A hostile layout would take minutes and gigabytes to read and draw.
TEST(KeyLayout, TooManyKeysOrTooManyBytesAreRefused) {
    // Builds a layout of one row with the given number of keys, each with an empty legend. This is
    // the shortest text per key, so the key limit is reached well before the size limit.
    const auto rowOf = [](std::size_t keys) {
        QByteArray json = "[[";
        for (std::size_t k = 0; k < keys; ++k)
            json += k == 0 ? "\"\"" : ",\"\"";
        return json + "]]";
    };
    QString error;
    const std::optional<KeyLayout> full = readKeyLayout(rowOf(maxLayoutKeys), error);
    ASSERT_TRUE(full) << error.toStdString();
    EXPECT_EQ(full->keys.size(), maxLayoutKeys);
    EXPECT_FALSE(readKeyLayout(rowOf(maxLayoutKeys + 1), error));
    // The numbers are written out, so a change to maxLayoutKeys fails here until the message is
    // looked at too.
    EXPECT_EQ(error.toStdString(), "row 1, key 2001: more than 2000 keys, too many for a keyboard");
    // Decals are no keys.
    EXPECT_TRUE(
        readKeyLayout("[[" + QByteArray("{\"d\": true}, \"\", ").repeated(2500) + "\"\"]]", error))
        << error.toStdString();

    // Trailing spaces are valid JSON, so length is the only thing that changes. A text of exactly
    // maxLayoutFileSize bytes is read, and one byte more is refused.
    QByteArray padded = rowOf(1);
    padded += QByteArray(maxLayoutFileSize - padded.size(), ' ');
    EXPECT_TRUE(readKeyLayout(padded, error)) << error.toStdString();
    padded += ' ';
    EXPECT_FALSE(readKeyLayout(padded, error));
    EXPECT_EQ(error.toStdString(), "larger than 4 MiB, too large to be a keyboard layout");
}

// A 20x12 matrix has rows 0 to 19 and columns 0 to 11, so 0,11 and 19,0 are the last ones inside
// and 0,12 and 20,0 the first outside. The result keeps the order of the file, which is why 0,13
// comes before 0,12.
TEST(KeyLayout, OutsideMatrixWarning) {
    const KeyLayout layout = read(R"([
        ["0,11", "0,13", "Esc", "0,12"],
        ["1,13"], ["2,13"], ["3,13"], ["19,0"], ["20,0"]
    ])");
    const auto outside = keysOutsideMatrix(layout, Matrix::M20x12);
    EXPECT_EQ(positions(outside), (std::vector<std::pair<int, int>>{
                                      {0, 13}, {0, 12}, {1, 13}, {2, 13}, {3, 13}, {20, 0}}));

    // Picked by index in the file: "Esc" takes index 2 although it has no position, so 1,13 is key
    // 4. The pointers refer into layout.keys and need layout to stay alive.
    const std::vector<const LayoutKey*> four = {&layout.keys[1], &layout.keys[4], &layout.keys[5],
                                                &layout.keys[6]};
    EXPECT_EQ(outsideMatrixWarning(four, Matrix::M20x12),
              "WARNING: 4 layout keys lie outside the 20x12 matrix: 0,13 1,13 2,13 3,13");
    EXPECT_EQ(outsideMatrixWarning({&layout.keys[7]}, Matrix::M16x8),
              "WARNING: 1 layout key lies outside the 16x8 matrix: 19,0");
    // No keys give an empty string, so a caller can pass on the result of keysOutsideMatrix
    // without checking it first.
    EXPECT_EQ(outsideMatrixWarning({}, Matrix::M8x8), "");
    // Keys without a position are never outside.
    EXPECT_TRUE(keysOutsideMatrix(read(R"([["Esc", "Tab"]])"), Matrix::M8x8).empty());
}

// The editor and render warn alike: about the keys drawn under the options
// chosen, a position two keys name once.
TEST(KeyLayout, OutsideMatrixNamesTheKeysDrawnEachPositionOnce) {
    const KeyLayout layout = read(R"([
        ["0,9", "0,9", "1,1"],
        ["2,10\n\n\n0,0", "2,10\n\n\n0,1", "3,11\n\n\n0,1", "4,12\n\n\n1,1"]
    ])");
    using Positions = std::vector<std::pair<int, int>>;
    EXPECT_EQ(positions(keysOutsideMatrix(layout, Matrix::M8x8)), Positions({{0, 9}, {2, 10}}));
    EXPECT_EQ(positions(keysOutsideMatrix(layout, Matrix::M8x8, {1})),
              Positions({{0, 9}, {2, 10}, {3, 11}}));
    EXPECT_EQ(positions(keysOutsideMatrix(layout, Matrix::M8x8, {0, 1})),
              Positions({{0, 9}, {2, 10}, {4, 12}}));
    EXPECT_EQ(layout.shownKeys().size(), 4u);
}

TEST(KeyLayout, NumpadFixture) {
    const KeyLayout layout = readFixture("numpad.json");
    EXPECT_EQ(layout.name, "Numpad");
    EXPECT_EQ(layout.groupCount(), 1);
    ASSERT_EQ(layout.groupLabels.size(), 1u);
    EXPECT_EQ(layout.groupLabels[0], QStringList({"Bottom row", "Wide 0", "Split 0"}));

    // The +, the Enter and the wide 0 are two units long.
    std::set<std::pair<int, int>> seen;
    std::set<std::pair<int, int>> long2;
    // Reading the keys through shownKeys leaves out the split 0, which would otherwise add its own
    // position to the count.
    for (const LayoutKey& key : layout.shownKeys({0})) {
        seen.insert({key.row, key.column});
        if (std::max(key.rect.width(), key.rect.height()) == 2)
            long2.insert({key.row, key.column});
    }
    EXPECT_EQ(long2, (std::set<std::pair<int, int>>{{2, 3}, {4, 3}, {5, 0}}));
    EXPECT_EQ(seen.size(), 21u);
    // One key more than with the wide 0, because two keys replace one.
    EXPECT_EQ(layout.shownKeys({1}).size(), 22u);
    // The split 0 takes the place of the wide one.
    EXPECT_EQ(layout.bounds({0}), QRectF(0, 0, 4, 6.25));
    // The split keys are moved onto the place of the wide one, so switching the option must not
    // change the size of the drawing.
    EXPECT_EQ(layout.bounds({1}), layout.bounds({0}));
    for (const LayoutKey& key : layout.keys) {
        EXPECT_TRUE(key.row >= 0 && key.row < 6 && key.column >= 0 && key.column < 4);
    }
    EXPECT_TRUE(keysOutsideMatrix(layout, Matrix::M8x8).empty());
}

// Columns 0 to 3 are the left half, turned by 10 degrees about x 0.25, and the rest are the right
// half, turned by -10 about x 10.25. The two origins add up to 10.5, twice the mirror line, and so
// must the left and right edges of the bounds.
TEST(KeyLayout, ErgoFixture) {
    const KeyLayout layout = readFixture("ergo.json");
    EXPECT_EQ(layout.name, "Ergo");
    ASSERT_EQ(layout.keys.size(), 28u);
    std::set<std::pair<int, int>> seen;
    for (const LayoutKey& key : layout.keys) {
        seen.insert({key.row, key.column});
        EXPECT_EQ(std::abs(key.rotation), 10);
        // Each half turns about its own outer top corner.
        EXPECT_EQ(key.rotationOrigin.x(), key.column < 4 ? 0.25 : 10.25);
        // The check of the angle above drops its sign, so this one ties the direction of the turn
        // to the half.
        EXPECT_EQ(key.rotation > 0, key.column < 4);
    }
    // As many distinct positions as keys means that no two keys share a matrix position.
    EXPECT_EQ(seen.size(), 28u);
    EXPECT_TRUE(keysOutsideMatrix(layout, Matrix::M8x8).empty());
    // The halves mirror each other about x 5.25.
    const QRectF box = layout.bounds();
    EXPECT_NEAR(box.left() + box.right(), 10.5, 1e-9);
}

TEST(KeyLayout, SixtyFixture) {
    const KeyLayout layout = readFixture("sixty.json");
    EXPECT_EQ(layout.name, "Sixty");
    // The highest index plus one gives the size of the matrix the layout needs. A key without a
    // position has -1 and adds nothing.
    int rows = 0;
    int columns = 0;
    for (const LayoutKey& key : layout.keys) {
        rows = std::max(rows, key.row + 1);
        columns = std::max(columns, key.column + 1);
    }
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(columns, 15);
    EXPECT_EQ(layout.bounds(), QRectF(0, 0, 15, 5));
    // The layout needs 15 columns and the matrix has 12, so the keys in columns 12 to 14 are
    // named: three in the first row, then two, one, one and two, 9 in all. The list is written out
    // in full, not cut short.
    EXPECT_EQ(outsideMatrixWarning(keysOutsideMatrix(layout, Matrix::M20x12), Matrix::M20x12),
              "WARNING: 9 layout keys lie outside the 20x12 matrix: "
              "0,12 0,13 0,14 1,12 1,13 2,12 3,12 4,12 4,13");
}

} // namespace
} // namespace tavrix
