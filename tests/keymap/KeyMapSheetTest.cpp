// Every level on each key, read as a printed sheet is read: each text large
// enough at the keyboard's own size, none over another or over a key's edge.

#include "DrawnSvg.h"

#include "document/TableKeys.h"
#include "keymap/KeyMapExport.h"
#include "keymap/ShortCaptions.h"
#include "layout/KeyLayout.h"

#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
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

// A Pentra 16x8 table whose first ten rows are full on every level, with
// the vocabulary's long captions among them: FN1 and FN2 on most keys.
KeyTable fullTable() {
    KeyTable table;
    setTableType(table, {Chip::Pentra, Matrix::M16x8});
    const std::vector<std::uint16_t> normal = {0x29, 0x39, 0x2A, 0x04, 0xE1, 0x05, 0x58,
                                               0x06, 0x2C, 0x07, 0x28, 0x53, 0x08, 0xE0};
    const std::vector<std::uint16_t> fn1 = {0x4A, 0x47, 0x4B, 0x46, 0x81, 0x2A, 0x4E,
                                            0x52, 0x39, 0x50, 0x28, 0x3A, 0x7F};
    const std::vector<std::uint16_t> fn2 = {0x53, 0xE1, 0x48, 0x84, 0xE0, 0x2C, 0x65, 0x47};
    std::size_t n = 0;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 8; ++column, ++n) {
            keyEdit::enterKeys(table, {0, row, column}, {normal[n % normal.size()]}, true);
            if (n % 5 != 3)
                keyEdit::enterKeys(table, {1, row, column}, {fn1[n % fn1.size()]}, true);
            if (n % 3 != 1)
                keyEdit::enterKeys(table, {2, row, column}, {fn2[n % fn2.size()]}, true);
        }
    return table;
}

QPolygonF shrunk(const DrawnText& text, double by) {
    return mappedBox(text.local.adjusted(by, by, -by, -by), text.transform);
}

bool inside(const QPolygonF& inner, const QPolygonF& outer) {
    for (const QPointF& point : inner)
        if (!outer.containsPoint(point, Qt::OddEvenFill))
            return false;
    return true;
}

TEST(KeyMapSheet, EveryLevelReadsAtPrintSizeWithNoTextOverAnother) {
    const KeyTable table = fullTable();
    QTemporaryDir folder;
    for (const char* fixture : {"numpad.json", "sixty_options.json", "split.json"}) {
        const KeyLayout layout = readFixture(fixture);
        const KeyMapDrawing drawing(table, "keys.asm", &layout);
        KeyMapSize size;
        size.pngWidth = 1600;
        const QString path = folder.filePath(QStringLiteral("sheet.svg"));
        QString error;
        ASSERT_TRUE(
            writeKeyMap(drawing, path, KeyMapFormat::Svg, {KeyMapDrawing::everyLevel}, error, size))
            << fixture << ": " << error.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const DrawnSvg svg = readDrawnSvg(file.readAll());
        EXPECT_EQ(svg.size.width(), 1600) << fixture;

        // A key is 19.05 mm, 54 pt, on a sheet printed at the board's size.
        const double unit = 1600 / drawing.size(KeyMapDrawing::everyLevel).width();
        const double sevenPoints = 7.0 / 54 * unit;
        std::vector<QPolygonF> keys;
        for (const DrawnShape& shape : svg.shapes)
            keys.push_back(shape.corners);
        std::vector<double> cornerSizes;
        // Most keys carry three levels and their position.
        ASSERT_GT(svg.texts.size(), 3 * svg.shapes.size()) << fixture;
        for (std::size_t i = 0; i < svg.texts.size(); ++i) {
            const DrawnText& text = svg.texts[i];
            const std::string what = std::string(fixture) + ": \"" + text.text.toStdString() + "\"";
            EXPECT_GE(text.size, sevenPoints * 0.999) << what;
            EXPECT_FALSE(text.text.contains(QChar(0x2026))) << what << " is cut";
            // Half a pixel of slack for the font's own rounding.
            const QPolygonF box = shrunk(text, 0.5);
            const QRectF page(QPointF(0, 0), svg.size);
            EXPECT_TRUE(page.contains(box.boundingRect())) << what << " leaves the page";
            bool onKey = false;
            for (const QPolygonF& key : keys) {
                if (inside(box, key))
                    onKey = true;
                else
                    EXPECT_FALSE(box.intersects(key)) << what << " crosses a key's edge";
            }
            if (onKey &&
                (text.fill == QLatin1String("#1a55b0") || text.fill == QLatin1String("#a8321e")))
                cornerSizes.push_back(text.size);
            for (std::size_t j = i + 1; j < svg.texts.size(); ++j)
                EXPECT_FALSE(box.intersects(shrunk(svg.texts[j], 0.5)))
                    << what << " runs into \"" << svg.texts[j].text.toStdString() << "\"";
        }
        // FN1 and FN2 are set in one size across the sheet.
        ASSERT_FALSE(cornerSizes.empty()) << fixture;
        for (const double corner : cornerSizes)
            EXPECT_NEAR(corner, cornerSizes.front(), 0.01) << fixture;
    }
}

// A PDF's page makes a wide board's keys smaller than their own size; its
// texts stay 7 pt on the paper all the same.
TEST(KeyMapSheet, OnPaperNoTextIsSmallerThanSevenPoints) {
#ifndef TAVRIX_PDFTOTEXT
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF's text is not measured";
#else
    const KeyTable table = fullTable();
    // A word's box runs from the font's ascent to its descent.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    const double boxOfSevenPoints = 7 * (metrics.ascent() + metrics.descent()) / 100;
    QTemporaryDir folder;
    const KeyLayout sixty = readFixture("sixty_options.json");
    const KeyLayout split = readFixture("split.json");
    for (const KeyLayout* layout : {&sixty, &split, static_cast<const KeyLayout*>(nullptr)}) {
        const std::string what = layout ? layout->name.toStdString() : "grid";
        const KeyMapDrawing drawing(table, "keys.asm", layout);
        KeyMapSize size;
        size.paper = QPageSize(QPageSize::A4);
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        QString error;
        ASSERT_TRUE(
            writeKeyMap(drawing, path, KeyMapFormat::Pdf, {KeyMapDrawing::everyLevel}, error, size))
            << what << ": " << error.toStdString();
        QProcess reader;
        reader.start(QStringLiteral(TAVRIX_PDFTOTEXT),
                     {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        ASSERT_TRUE(reader.waitForFinished(30000));
        const QString boxes = QString::fromUtf8(reader.readAllStandardOutput());
        auto word =
            QRegularExpression(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" "
                                              "xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"))
                .globalMatch(boxes);
        int words = 0;
        for (; word.hasNext(); ++words) {
            const QRegularExpressionMatch m = word.next();
            EXPECT_GE(m.captured(2).toDouble() - m.captured(1).toDouble(), boxOfSevenPoints * 0.99)
                << what << ": " << m.captured(3).toStdString();
        }
        EXPECT_GT(words, 100) << what;
    }
#endif
}

TEST(KeyMapSheet, LongCaptionsHaveShorterForms) {
    struct Case {
        const char* caption;
        QStringList shorter;
    };
    const Case cases[] = {
        {"ScrollLock", {"ScrLk", "ScLk"}},
        {"L-Shift", {"LShift", "LShft", "LShf", "LSh"}},
        {"CapsLock", {"Caps"}},
        {"Return", {"Ret", "Re"}},
        {"Num-Enter", {"NumEnter", "NumEnt", "NuEn"}},
        {"Num 7", {"Num7", "Nu7"}},
        // A word with a digit is never cut: F1 is another key than F13.
        {"F13", {}},
        {"Intl1", {}},
        {"A", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shorterCaptions(QString::fromUtf8(c.caption)), c.shorter) << c.caption;
}

} // namespace
} // namespace tavrix
