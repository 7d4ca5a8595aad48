#include "layout/KeyLayoutWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavrix {
namespace {

KeyLayout readBack(const QByteArray& json) {
    QString error;
    const std::optional<KeyLayout> layout = readKeyLayout(json, error);
    EXPECT_TRUE(layout) << json.toStdString() << "\n" << error.toStdString();
    return layout.value_or(KeyLayout{});
}

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(TAVRIX_TEST_DATA "/layouts/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

bool near(const QRectF& a, const QRectF& b) {
    const auto same = [](double x, double y) { return std::fabs(x - y) < 1e-6; };
    return same(a.x(), b.x()) && same(a.y(), b.y()) && same(a.width(), b.width()) &&
           same(a.height(), b.height());
}

void expectSameKeys(const KeyLayout& expected, const KeyLayout& actual) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.groupLabels, expected.groupLabels);
    ASSERT_EQ(actual.keys.size(), expected.keys.size());
    for (std::size_t i = 0; i < expected.keys.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(i));
        const LayoutKey& e = expected.keys[i];
        const LayoutKey& a = actual.keys[i];
        EXPECT_TRUE(near(a.rect, e.rect));
        EXPECT_EQ(a.secondRect.isEmpty(), e.secondRect.isEmpty());
        if (!e.secondRect.isEmpty()) {
            EXPECT_TRUE(near(a.secondRect, e.secondRect));
        }
        EXPECT_NEAR(a.rotation, e.rotation, 1e-6);
        EXPECT_NEAR(a.rotationOrigin.x(), e.rotationOrigin.x(), 1e-6);
        EXPECT_NEAR(a.rotationOrigin.y(), e.rotationOrigin.y(), 1e-6);
        EXPECT_EQ(std::tie(a.row, a.column, a.group, a.option),
                  std::tie(e.row, e.column, e.group, e.option));
        EXPECT_EQ(a.legend, e.legend);
    }
    EXPECT_TRUE(near(actual.bounds(), expected.bounds()));
}

// Every fixture, read, written and read again, has the same keys, draws in
// the same box, and a second write gives the same text.
TEST(KeyLayoutWriter, FixturesRoundTrip) {
    for (const char* name : {"numpad.json", "ergo.json", "sixty.json"}) {
        SCOPED_TRACE(name);
        const KeyLayout first = readBack(fixture(name));
        const QByteArray written = writeKeyLayout(first);
        const KeyLayout second = readBack(written);
        expectSameKeys(first, second);
        for (int option = 0; option < 2; ++option)
            EXPECT_TRUE(near(second.bounds({option}), first.bounds({option})));
        EXPECT_EQ(writeKeyLayout(second), written);
    }
}

// The text itself keeps the format's conventions, as its own editor writes
// them: a property object before the key it changes, offsets from where the
// last key ended, a rotation opening a row, legends in their places.
TEST(KeyLayoutWriter, WritesTheFormatsConventions) {
    const KeyLayout layout = readBack(R"([
        {"name": "Pad"},
        ["0,0\n\n\n\n\n\n\n\n\nEsc", {"x": 0.5, "w": 1.5}, "0,1"],
        [{"y": 0.25}, "Fn", {"h": 2}, "\n\n\n1,0"],
        [{"r": 15, "rx": 3, "ry": 1}, "2,0", {"w": 1.25, "h": 2, "w2": 1.5, "h2": 1, "x2": -0.25}, "2,1"],
        [{"r": 0, "rx": 0, "ry": 0, "y": 5}, "4,0"]
    ])");
    const QByteArray written = writeKeyLayout(layout);
    const QJsonArray rows = QJsonDocument::fromJson(written).array();
    ASSERT_EQ(rows.size(), 5) << written.toStdString();
    EXPECT_EQ(rows[0].toObject().value("name").toString(), "Pad");
    EXPECT_EQ(rows[1].toArray(), QJsonDocument::fromJson(R"(
        ["0,0\n\n\n\n\n\n\n\n\nEsc", {"x": 0.5, "w": 1.5}, "0,1"])")
                                     .array());
    EXPECT_EQ(rows[2].toArray(),
              QJsonDocument::fromJson(R"([{"y": 0.25}, "Fn", {"h": 2}, "\n\n\n1,0"])").array());
    EXPECT_EQ(rows[3].toArray(), QJsonDocument::fromJson(R"(
        [{"r": 15, "rx": 3, "ry": 1}, "2,0",
         {"w": 1.25, "h": 2, "w2": 1.5, "h2": 1, "x2": -0.25}, "2,1"])")
                                     .array());
    EXPECT_EQ(rows[4].toArray(),
              QJsonDocument::fromJson(R"([{"r": 0, "rx": 0, "ry": 0, "y": 5}, "4,0"])").array());
    // A row a line, each property object in the order the format's editor
    // writes it.
    EXPECT_EQ(written.count('\n'), 7);
    EXPECT_TRUE(written.contains(R"([{"r":15,"rx":3,"ry":1},"2,0",)"
                                 R"({"w":1.25,"h":2,"x2":-0.25,"w2":1.5,"h2":1},"2,1"])"))
        << written.toStdString();
    EXPECT_TRUE(written.contains(R"([{"r":0,"rx":0,"ry":0,"y":5},"4,0"])"));
    expectSameKeys(layout, readBack(written));
}

TEST(KeyLayoutWriter, LegendsInTheFormatsOrder) {
    struct Case {
        int row, column, group, option;
        const char* caption;
        const char* legends;
    };
    const Case cases[] = {
        {-1, -1, -1, -1, "", ""},
        {-1, -1, -1, -1, "Esc", "Esc"},
        {0, 3, -1, -1, "", "0,3"},
        {2, 13, -1, -1, "Enter", "2,13\n\n\n\n\n\n\n\n\nEnter"},
        {1, 0, 0, 1, "", "1,0\n\n\n0,1"},
        {-1, -1, 2, 0, "Space", "\n\n\n2,0\n\n\n\n\n\nSpace"},
        // A caption of numbers alone would read as a position first.
        {-1, -1, -1, -1, "1,2", "\n\n\n\n\n\n\n\n\n1,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legends);
        LayoutKey key;
        key.rect = QRectF(0, 0, 1, 1);
        key.row = c.row;
        key.column = c.column;
        key.group = c.group;
        key.option = c.option;
        key.legend = QString::fromUtf8(c.caption);
        EXPECT_EQ(layoutKeyLegends(key), QString::fromUtf8(c.legends));
        KeyLayout layout;
        layout.keys = {key};
        expectSameKeys(layout, readBack(writeKeyLayout(layout)));
    }
}

// Writing over a file keeps what the editor does not touch: a definition's
// other members, a layout's metadata.
TEST(KeyLayoutWriter, KeepsWhatTheOldFileHeldBeyondTheKeys) {
    KeyLayout numpad = readBack(fixture("numpad.json"));
    numpad.keys.pop_back();
    const QByteArray written = writeKeyLayout(numpad, fixture("numpad.json"));
    const QJsonObject definition = QJsonDocument::fromJson(written).object();
    EXPECT_EQ(definition.value("matrix").toObject().value("rows").toInt(), 6);
    EXPECT_EQ(definition.value("name").toString(), "Numpad");
    expectSameKeys(numpad, readBack(written));

    const KeyLayout ergo = readBack(fixture("ergo.json"));
    const QJsonArray rows =
        QJsonDocument::fromJson(writeKeyLayout(ergo, fixture("ergo.json"))).array();
    EXPECT_EQ(rows[0].toObject().value("author").toString(), "Tavrix test fixtures");

    // Without the old text a definition's labels still make a definition;
    // a switch is written as the name the reader found.
    KeyLayout switched = readBack(
        R"({"layouts": {"labels": ["Split"], "keymap": [["0,0\n\n\n0,0", "0,0\n\n\n0,1"]]}})");
    const QByteArray fresh = writeKeyLayout(switched, "not json");
    EXPECT_EQ(QJsonDocument::fromJson(fresh)["layouts"]["labels"].toArray(), QJsonArray({"Split"}));
    expectSameKeys(switched, readBack(fresh));
}

// Saving over a file warns first where the file holds what no layout keeps.
TEST(KeyLayoutWriter, TellsWhatWritingOverAFileWouldDrop) {
    const std::pair<const char*, bool> cases[] = {
        {R"([["0,0", {"w": 2, "x2": 1, "r": 5}, "0,1\n\n\n1,0\n\n\n\n\n\nEsc"]])", false},
        {R"([{"name": "kept", "author": "kept"}, ["Esc"]])", false},
        {R"({"matrix": {}, "layouts": {"keymap": [["0,0"]]}})", false},
        {R"([[{"c": "#ff0000"}, "0,0"]])", true},
        {R"([[{"a": 7, "f": 3}, "0,0"]])", true},
        {R"([[{"d": true}, "logo"]])", true},
        {R"([["0,0\nShift\n\n\n\n\n\n\n\nEsc"]])", true},
        {R"({"layouts": {"keymap": [[{"p": "DSA"}, "0,0"]]}})", true},
        {"not json", false},
    };
    for (const auto& [text, dropped] : cases)
        EXPECT_EQ(layoutDetailsDropped(QByteArray(text)), dropped) << text;
    for (const char* name : {"numpad.json", "ergo.json", "sixty.json"})
        EXPECT_FALSE(layoutDetailsDropped(fixture(name))) << name;
}

TEST(KeyLayoutWriter, AnEmptyLayoutIsAnEmptyArray) {
    EXPECT_EQ(writeKeyLayout(KeyLayout{}), "[]\n");
    EXPECT_TRUE(readBack(writeKeyLayout(KeyLayout{})).keys.empty());
}

} // namespace
} // namespace tavrix
