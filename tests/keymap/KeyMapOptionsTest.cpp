// A layout's options drawn where they belong on the board: each chosen option
// read back from the SVG, key by key, against where its keys stand on the
// real keyboard.

#include "DrawnSvg.h"

#include "keymap/KeyMapExport.h"
#include "layout/KeyLayout.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {
namespace {

KeyLayout readFixture(const char* name) {
    QFile file(QStringLiteral(TAVRIX_TEST_DATA "/layouts/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    QString error;
    std::optional<KeyLayout> layout = readKeyLayout(file.readAll(), error);
    EXPECT_TRUE(layout) << name << ": " << error.toStdString();
    return layout.value_or(KeyLayout{});
}

// A key of a chosen option where it stands on the keyboard, before the
// rotation its cluster gives it.
struct Placed {
    const char* position; // "row,col"
    QRectF rect;
    QRectF second = {};
};

struct Choice {
    const char* fixture;
    std::vector<int> chosen;
    std::vector<Placed> keys; // every key of every group, as the choice shows them
};

// Option 0 of each group of the 60 %, for the choices that leave one as it is.
const std::vector<Placed> sixtyBackspace = {{"5,5", {13, 0, 2, 1}}};
const std::vector<Placed> sixtyAnsiEnter = {{"6,5", {13.5, 1, 1.5, 1}},
                                            {"7,4", {12.75, 2, 2.25, 1}}};
const std::vector<Placed> sixtyShift = {{"3,0", {0, 3, 2.25, 1}}};

std::vector<Placed> join(std::initializer_list<std::vector<Placed>> parts) {
    std::vector<Placed> all;
    for (const std::vector<Placed>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Choice choices[] = {
    {"sixty_options.json",
     {},
     join({sixtyBackspace,
           sixtyAnsiEnter,
           sixtyShift,
           {{"4,0", {0, 4, 1.25, 1}},
            {"4,1", {1.25, 4, 1.25, 1}},
            {"4,2", {2.5, 4, 1.25, 1}},
            {"4,3", {3.75, 4, 6.25, 1}},
            {"9,0", {10, 4, 1.25, 1}},
            {"9,1", {11.25, 4, 1.25, 1}},
            {"9,2", {12.5, 4, 1.25, 1}},
            {"9,3", {13.75, 4, 1.25, 1}}}})},
    // Split backspace, ISO Enter, split left shift and the HHKB bottom row,
    // whose blank corners are blockers.
    {"sixty_options.json",
     {1, 1, 1, 1},
     {{"5,5", {13, 0, 1, 1}},
      {"5,6", {14, 0, 1, 1}},
      {"7,4", {13.75, 1, 1.25, 2}, {13.5, 1, 1.5, 1}},
      {"6,5", {12.75, 2, 1, 1}},
      {"3,0", {0, 3, 1.25, 1}},
      {"8,4", {1.25, 3, 1, 1}},
      {"4,1", {1.5, 4, 1, 1}},
      {"4,2", {2.5, 4, 1.5, 1}},
      {"4,3", {4, 4, 7, 1}},
      {"9,1", {11, 4, 1.5, 1}},
      {"9,2", {12.5, 4, 1, 1}}}},
    {"sixty_options.json",
     {0, 0, 0, 2},
     join({sixtyBackspace,
           sixtyAnsiEnter,
           sixtyShift,
           {{"4,0", {0, 4, 1.5, 1}},
            {"4,1", {1.5, 4, 1, 1}},
            {"4,2", {2.5, 4, 1.5, 1}},
            {"4,3", {4, 4, 7, 1}},
            {"9,1", {11, 4, 1.5, 1}},
            {"9,2", {12.5, 4, 1, 1}},
            {"9,3", {13.5, 4, 1.5, 1}}}})},
    {"sixty_options.json",
     {0, 0, 0, 3},
     join({sixtyBackspace,
           sixtyAnsiEnter,
           sixtyShift,
           {{"4,0", {0, 4, 1.25, 1}},
            {"4,1", {1.25, 4, 1.25, 1}},
            {"4,2", {2.5, 4, 1.25, 1}},
            {"4,3", {3.75, 4, 2.25, 1}},
            {"4,4", {6, 4, 1.25, 1}},
            {"4,5", {7.25, 4, 2.75, 1}},
            {"9,0", {10, 4, 1.25, 1}},
            {"9,1", {11.25, 4, 1.25, 1}},
            {"9,2", {12.5, 4, 1.25, 1}},
            {"9,3", {13.75, 4, 1.25, 1}}}})},
    // A spacebar with blocked-out room either side.
    {"sixty_options.json",
     {0, 0, 0, 4},
     join({sixtyBackspace, sixtyAnsiEnter, sixtyShift, {{"4,3", {2.5, 4, 10, 1}}}})},
    // Thumb clusters of turned halves: below the left half in the file, right
    // of the right one along its own rows.
    {"split.json",
     {},
     {{"3,3", {3.25, 3.5, 1, 1}},
      {"3,4", {4.25, 3.25, 1, 1}},
      {"7,0", {6.25, 3.25, 1, 1}},
      {"7,1", {7.25, 3.5, 1, 1}}}},
    {"split.json",
     {1, 1},
     {{"3,3", {2.5, 3.5, 1.75, 1}},
      {"3,4", {4.25, 3.25, 1, 1}},
      {"7,0", {6.25, 3.25, 1, 1}},
      {"7,1", {7.25, 3.5, 1.75, 1}}}},
    {"numpad.json", {}, {{"5,0", {0, 5.25, 2, 1}}}},
    {"numpad.json", {1}, {{"5,0", {0, 5.25, 1, 1}}, {"5,1", {1, 5.25, 1, 1}}}},
};

std::string positionOf(const LayoutKey& key) {
    return std::to_string(key.row) + "," + std::to_string(key.column);
}

double areaOf(const QPolygonF& corners) {
    return QLineF(corners[0], corners[1]).length() * QLineF(corners[1], corners[2]).length();
}

// The drawn key shapes by the position label each holds: the smallest shape
// around the label, for the box of an ISO Enter's shape takes in the corner
// of the key beside it.
std::map<std::string, QPolygonF> keysByPosition(const DrawnSvg& drawn) {
    std::map<std::string, QPolygonF> keys;
    const QRegularExpression label(QStringLiteral("^[0-9]+,[0-9]+$"));
    for (const DrawnText& text : drawn.texts) {
        if (!label.match(text.text).hasMatch())
            continue;
        const DrawnShape* around = nullptr;
        for (const DrawnShape& shape : drawn.shapes)
            if (shape.corners.containsPoint(centreOf(text.box), Qt::OddEvenFill) &&
                (!around || areaOf(shape.corners) < areaOf(around->corners)))
                around = &shape;
        const std::string position = text.text.toStdString();
        EXPECT_NE(around, nullptr) << position;
        EXPECT_EQ(keys.count(position), 0u) << position << " drawn twice";
        if (around)
            keys[position] = around->corners;
    }
    return keys;
}

// Where the drawing puts key units on the page: a scale, an offset and the
// gap a key leaves, found from two keys that belong to no option.
struct PageScale {
    double unit = 0;
    QPointF offset;
    double gap = 0;

    // The corners the shape of a key at `rect`, turned as `key` is, has on
    // the page.
    QPolygonF corners(const QRectF& rect, const LayoutKey& key) const {
        const QRectF inset = rect.adjusted(gap, gap, -gap, -gap);
        QPolygonF polygon = mappedBox(inset, key.transform());
        for (QPointF& point : polygon)
            point = offset + point * unit;
        return polygon;
    }
};

PageScale scaleOf(const KeyLayout& layout, const std::map<std::string, QPolygonF>& drawn) {
    std::vector<const LayoutKey*> fixed;
    for (const LayoutKey& key : layout.keys)
        if (key.group < 0 && key.hasPosition() && drawn.count(positionOf(key)))
            fixed.push_back(&key);
    EXPECT_GE(fixed.size(), 2u);
    if (fixed.size() < 2)
        return {};
    const LayoutKey& a = *fixed.front();
    const LayoutKey& b = *fixed.back();
    const QPointF unitsA = a.transform().map(a.rect.center());
    const QPointF unitsB = b.transform().map(b.rect.center());
    const QPointF pageA = centreOf(drawn.at(positionOf(a)));
    const QPointF pageB = centreOf(drawn.at(positionOf(b)));
    PageScale scale;
    scale.unit = QLineF(pageA, pageB).length() / QLineF(unitsA, unitsB).length();
    scale.offset = pageA - unitsA * scale.unit;
    const QPolygonF& side = drawn.at(positionOf(a));
    scale.gap = (a.rect.width() - QLineF(side[0], side[1]).length() / scale.unit) / 2;
    return scale;
}

TEST(KeyMapOptions, EachOptionLandsWhereItsKeysStandOnTheBoard) {
    const KeyTable table = [] {
        KeyTable t;
        setTableType(t, {Chip::Pentra, Matrix::M16x8});
        return t;
    }();
    QTemporaryDir folder;
    for (const Choice& choice : choices) {
        const std::string what =
            std::string(choice.fixture) + " " + testing::PrintToString(choice.chosen);
        const KeyLayout layout = readFixture(choice.fixture);
        const KeyMapDrawing drawing(table, "keys.asm", &layout, choice.chosen);
        const QString path = folder.filePath(QStringLiteral("options.svg"));
        QString error;
        ASSERT_TRUE(writeKeyMap(drawing, path, KeyMapFormat::Svg, {0}, error)) << what;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const DrawnSvg svg = readDrawnSvg(file.readAll());
        const std::map<std::string, QPolygonF> drawn = keysByPosition(svg);
        const PageScale scale = scaleOf(layout, drawn);
        ASSERT_GT(scale.unit, 0) << what;

        // Every key drawn is a key of the board: no option twice, no
        // blocker, none left beside it.
        std::size_t fixed = 0;
        for (const LayoutKey& key : layout.keys)
            fixed += key.group < 0 ? 1 : 0;
        EXPECT_EQ(svg.shapes.size(), fixed + choice.keys.size()) << what;
        EXPECT_EQ(drawn.size(), svg.shapes.size()) << what;

        const double tolerance = 0.002 * scale.unit;
        const auto expectAt = [&](const std::string& position, const QPolygonF& expected) {
            ASSERT_EQ(drawn.count(position), 1u) << what << ": " << position << " not drawn";
            const QPolygonF& shape = drawn.at(position);
            ASSERT_EQ(shape.size(), 4);
            for (int corner = 0; corner < 4; ++corner)
                EXPECT_LT(QLineF(shape[corner], expected[corner]).length(), tolerance)
                    << what << ": " << position << " corner " << corner << " drawn at "
                    << shape[corner].x() << "," << shape[corner].y() << ", belongs at "
                    << expected[corner].x() << "," << expected[corner].y();
        };
        for (const LayoutKey& key : layout.keys)
            if (key.group < 0)
                expectAt(positionOf(key), scale.corners(key.rect, key));
        for (const Placed& placed : choice.keys) {
            // The rotation stays as the file writes it for the option's keys.
            const LayoutKey* written = nullptr;
            for (const LayoutKey& key : layout.keys)
                if (positionOf(key) == placed.position && key.group >= 0 &&
                    key.option == layout.shownOption(key.group, choice.chosen))
                    written = &key;
            ASSERT_NE(written, nullptr) << what << ": " << placed.position;
            const QRectF whole =
                placed.second.isEmpty() ? placed.rect : placed.rect.united(placed.second);
            expectAt(placed.position, scale.corners(whole, *written));
        }
    }
}

} // namespace
} // namespace tavrix
