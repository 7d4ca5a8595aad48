#include "keymap/KeyMapExport.h"

#include "document/TableKeys.h"
#include "layout/KeyLayout.h"
#include "vocabulary/HostLegends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Failures name the captions rather than their bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tavrix {
namespace {

// Usage IDs of the keyboard page of the USB HID usage tables.
constexpr std::uint16_t usageA = 0x04;
constexpr std::uint16_t usageB = 0x05;
constexpr std::uint16_t usageReturn = 0x28;
constexpr std::uint16_t usageNumEnter = 0x58;
constexpr std::uint16_t usageLeftShift = 0xE1;

KeyTable tableOf(TableType type, const std::function<void(KeyTable&)>& fill = {}) {
    KeyTable table;
    // The type is set before fill runs, so the keys are entered into a table that already has its
    // matrix and levels.
    setTableType(table, type);
    if (fill)
        fill(table);
    return table;
}

// The keys entered at `at` as the editor enters them; with `macro`, in that
// macro, called there first.
void put(KeyTable& table, KeyPosition at, const std::vector<std::uint16_t>& usages, int macro = 0,
         bool stable = true) {
    if (macro > 0)
        keyEdit::callMacro(table, at, macro);
    keyEdit::enterKeys(table, at, usages, stable);
}

KeyLayout readFixture(const char* name) {
    QFile file(QStringLiteral(TAVRIX_TEST_DATA "/layouts/") + QLatin1String(name));
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns one. After a failure the empty layout lets the caller go on without
    // touching an empty optional.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    QString error;
    std::optional<KeyLayout> layout = readKeyLayout(file.readAll(), error);
    EXPECT_TRUE(layout) << name << ": " << error.toStdString();
    return layout.value_or(KeyLayout{});
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of page `page` (from 1) as a PDF reader finds it.
QString pdfText(const QString& path, int page) {
#ifdef TAVRIX_PDFTOTEXT
    QProcess reader;
    // -f and -l name the same page, so the text of that page alone comes back; the final '-' sends
    // it to standard output.
    reader.start(QStringLiteral(TAVRIX_PDFTOTEXT),
                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                  QString::number(page), path, QStringLiteral("-")});
    EXPECT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput());
#else
    (void)path;
    (void)page;
    return {};
#endif
}

// The page objects of a PDF: they stay uncompressed, the content does not.
int pdfPageCount(const QByteArray& pdf) {
    int count = 0;
    // The lookahead leaves out the page tree: '/Type /Page' counts, '/Type /Pages' does not.
    // Latin-1 maps each byte to one character, so the binary parts of the file cannot spoil the
    // conversion.
    auto page = QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))
                    .globalMatch(QString::fromLatin1(pdf));
    for (; page.hasNext(); page.next())
        ++count;
    return count;
}

// One table type and entry with the caption lines expected; macro 0 enters the keys without a
// macro, and stable false makes the macro a typing one.
struct CaptionCase {
    const char* name;
    TableType type;
    std::vector<std::uint16_t> usages;
    int macro;
    bool stable;
    QStringList expected;
};

TEST(KeyMapDrawingTest, CaptionShowsWhatThePositionHolds) {
    // Num-Enter takes two lines when it stands alone, but becomes the single line 'Num- Enter'
    // among other keys, so that a line stands for one key there.
    const std::vector<CaptionCase> cases = {
        {"one key", {Chip::Bevra, Matrix::M8x8}, {usageA}, 0, true, {"A"}},
        {"a key of two lines keeps them",
         {Chip::Bevra, Matrix::M8x8},
         {usageNumEnter},
         0,
         true,
         {"Num-", "Enter"}},
        {"several keys, one line each",
         {Chip::Sylvo, Matrix::M16x8},
         {usageLeftShift, usageNumEnter, usageA},
         0,
         true,
         {"L-Shift", "Num- Enter", "A"}},
        {"a macro names itself first",
         {Chip::Pentra, Matrix::M16x8},
         {usageLeftShift, usageB},
         3,
         true,
         {"Macro 3", "L-Shift", "B"}},
        {"a typing macro says so",
         {Chip::Quesk, Matrix::M16x8},
         {usageReturn},
         1,
         false,
         {"Macro 1 (typing)", "Return"}},
        {"an empty position", {Chip::Sylvo, Matrix::M16x8}, {}, 0, true, {}},
    };
    for (const CaptionCase& c : cases) {
        const KeyPosition at{0, 2, 3};
        const KeyTable table = tableOf(
            c.type, [&](KeyTable& filled) { put(filled, at, c.usages, c.macro, c.stable); });
        const KeyMapDrawing drawing(table, "dir/map.asm");
        EXPECT_EQ(drawing.caption(at), c.expected) << c.name;
        EXPECT_TRUE(drawing.caption({0, 3, 3}).isEmpty()) << c.name;
    }
}

// With host legends a key alone shows its legend, and its shifted legend
// beside it; among other keys or in a macro only the legend.
TEST(KeyMapDrawingTest, HostLegendsNameTheKeysWithTheirShiftedLegends) {
    HostLegends german;
    // Usage 0x1C is Y on a US keyboard and Z on a German one. The first string is the legend shown
    // and the second the shifted one, left empty here.
    german.byUsage[0x1C] = {"Z", "", "z"};
    german.byUsage[0x24] = {"7", "/", "7"};
    const ScopedHostLegends legends(german);
    const KeyTable table = tableOf({Chip::Sylvo, Matrix::M16x8}, [](KeyTable& filled) {
        put(filled, {0, 1, 1}, {0x1C}, 0, true);
        put(filled, {0, 1, 2}, {0x24}, 0, true);
        put(filled, {0, 1, 3}, {0x24, 0x1C}, 0, true);
        put(filled, {0, 1, 4}, {usageNumEnter}, 0, true);
    });
    const KeyMapDrawing drawing(table, "map.asm");
    const std::vector<KeyMapKey> keys = drawing.keys(0);
    // Column 2 holds 7 alone and shows '/' beside it; in column 3 the same key shares the
    // position, so its shifted legend is dropped. Column 4 has no host legend and keeps its own
    // two-line name.
    const struct {
        int column;
        QStringList caption;
        const char* shifted;
    } cases[] = {
        {1, {"Z"}, ""},
        {2, {"7"}, "/"},
        {3, {"7", "Z"}, ""},
        {4, {"Num-", "Enter"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const auto key = std::find_if(keys.begin(), keys.end(), [&](const KeyMapKey& k) {
            return k.position && k.position->row == 1 && k.position->column == c.column;
        });
        ASSERT_NE(key, keys.end());
        EXPECT_EQ(key->caption, c.caption);
        EXPECT_EQ(key->shifted, c.shifted);
    }
}

TEST(KeyMapDrawingTest, GridHasEveryPositionAndGreysThoseALevelLacks) {
    // A Mirsk 8x8 table has rows 7 and 8 on its FN1 level only.
    const KeyTable table = tableOf({Chip::Mirsk, Matrix::M8x8}, [](KeyTable& filled) {
        put(filled, {1, 7, 2}, {usageA});
    });
    const KeyMapDrawing drawing(table, "map.asm");
    EXPECT_EQ(drawing.title(), QStringLiteral("Tavrix Mirsk 8x8 Matrix - map.asm"));
    for (int level = 0; level < drawing.levelCount(); ++level) {
        const std::vector<KeyMapKey> keys = drawing.keys(level);
        ASSERT_EQ(keys.size(), 64u);
        for (const KeyMapKey& key : keys) {
            ASSERT_TRUE(key.position);
            // Without a layout a key is a unit square placed from its position: row 7, column 2
            // sits at x 1, y 6.
            EXPECT_EQ(key.rect, QRectF(key.position->column - 1, key.position->row - 1, 1, 1));
            EXPECT_EQ(key.enabled, key.position->row <= 6 || level == 1)
                << positionName(*key.position);
        }
    }
    // Keys run row by row, so row 7, column 2 is at index 6 * 8 + 1 = 49.
    EXPECT_EQ(drawing.keys(1)[6 * 8 + 1].caption, QStringList{"A"});
}

TEST(KeyMapDrawingTest, LayoutKeysTakeTheirPositionsCaptionsAndBeyondTheMatrixAreGrey) {
    const KeyLayout sixty = readFixture("sixty.json");
    const KeyTable table = tableOf({Chip::Sylvo, Matrix::M20x12}, [](KeyTable& filled) {
        put(filled, {0, 1, 1}, {usageA});
        put(filled, {0, 3, 12}, {usageReturn});
    });
    const KeyMapDrawing drawing(table, "map.asm", &sixty);
    const std::vector<KeyMapKey> keys = drawing.keys(0);
    const std::vector<LayoutKey> shown = sixty.shownKeys();
    ASSERT_EQ(keys.size(), shown.size());
    int outside = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const LayoutKey& from = shown[i];
        const KeyMapKey& key = keys[i];
        EXPECT_EQ(key.rect, from.rect);
        ASSERT_TRUE(key.position);
        EXPECT_EQ(key.position->row, from.row + 1);
        EXPECT_EQ(key.position->column, from.column + 1);
        EXPECT_EQ(key.enabled, from.column < 12);
        // A key the table cannot take shows its position alone, none of the
        // layout file's legends.
        EXPECT_EQ(key.legend, key.enabled ? from.legend : QString());
        outside += key.enabled ? 0 : 1;
        if (from.row == 0 && from.column == 0)
            EXPECT_EQ(key.caption, QStringList{"A"});
        else if (from.row == 2 && from.column == 11)
            EXPECT_EQ(key.caption, QStringList{"Return"});
        else
            EXPECT_TRUE(key.caption.isEmpty()) << from.row << "," << from.column;
    }
    EXPECT_EQ(outside, 9);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sixty.svg"));
    QString error;
    ASSERT_TRUE(writeKeyMap(drawing, path, KeyMapFormat::Svg, {0}, error));
    const QString svg = QString::fromUtf8(readAll(path));
    EXPECT_TRUE(svg.contains(QStringLiteral(">Tab</text>")));   // empty, but the table's
    EXPECT_FALSE(svg.contains(QStringLiteral(">Bksp</text>"))); // 1,13: beyond the matrix
    EXPECT_TRUE(svg.contains(QStringLiteral(">1,13</text>")));
}

class KeyMapExportTest : public ::testing::Test {
protected:
    // Pentra 16x8: three levels, each with a caption of its own.
    KeyTable threeLevels() const {
        // No caption occurs on two levels, so a test can tell the levels apart by what is present
        // and what is absent. The FN2 entry sits in the last corner of the matrix, row 16, column
        // 8.
        return tableOf({Chip::Pentra, Matrix::M16x8}, [](KeyTable& filled) {
            put(filled, {0, 1, 1}, {usageLeftShift});
            put(filled, {1, 2, 2}, {usageReturn});
            put(filled, {2, 16, 8}, {usageA, usageB}, 4, false);
        });
    }
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    QTemporaryDir folder;
};

TEST_F(KeyMapExportTest, PdfHasAPageALevelWithCaptionsAsText) {
    // The folder must not show: the headings below expect the bare file name.
    const KeyMapDrawing drawing(threeLevels(), "/some/folder/macros.asm");
    QString error;
    ASSERT_TRUE(writeKeyMap(drawing, path("map.pdf"), KeyMapFormat::Pdf, allLevels(drawing), error))
        << error.toStdString();
    const QByteArray pdf = readAll(path("map.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdfPageCount(pdf), 3);

#ifndef TAVRIX_PDFTOTEXT
    // Stands after the signature and page count, which need no tool and are still checked.
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF's text is not read";
#endif
    // notThere is a caption of another level, so a page that mixed in that level's keys would
    // fail.
    const struct {
        int page;
        const char* heading;
        const char* caption;
        const char* notThere;
    } pages[] = {
        {1, "Normal level", "L-Shift", "Return"},
        {2, "FN1 level", "Return", "L-Shift"},
        // A key has room for a macro's number; its keys are listed below.
        {3, "FN2 level", "M4 (typing): A, B", "Return"},
    };
    for (const auto& page : pages) {
        const QString text = pdfText(path("map.pdf"), page.page);
        EXPECT_TRUE(text.contains(QStringLiteral("Tavrix Pentra 16x8 Matrix - macros.asm")))
            << page.page << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(page.heading))) << page.page;
        EXPECT_TRUE(text.contains(QLatin1String(page.caption))) << page.page;
        EXPECT_FALSE(text.contains(QLatin1String(page.notThere))) << page.page;
    }
}

TEST_F(KeyMapExportTest, PdfOfOneLevelHasThatPageAlone) {
    const KeyMapDrawing drawing(threeLevels(), "macros.asm");
    QString error;
    // The list holds level numbers, not page numbers: 1 is FN1, and it becomes page 1 of the file.
    ASSERT_TRUE(writeKeyMap(drawing, path("fn1.pdf"), KeyMapFormat::Pdf, {1}, error));
    EXPECT_EQ(pdfPageCount(readAll(path("fn1.pdf"))), 1);
#ifdef TAVRIX_PDFTOTEXT
    const QString text = pdfText(path("fn1.pdf"), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("FN1 level"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Return")));
#endif
}

TEST_F(KeyMapExportTest, SvgHoldsTheLevelsCaptionsAsText) {
    const KeyMapDrawing drawing(threeLevels(), "macros.asm");
    QString error;
    ASSERT_TRUE(writeKeyMap(drawing, path("map.svg"), KeyMapFormat::Svg, {2}, error));
    const QString svg = QString::fromUtf8(readAll(path("map.svg")));
    ASSERT_TRUE(svg.contains(QStringLiteral("<svg")));
    // The '>' and '</text>' around the text demand a whole element, so 'M4' on the key and 'M4
    // (typing): A, B' in the list below are found separately.
    for (const char* text :
         {"Tavrix Pentra 16x8 Matrix - macros.asm", "FN2 level", "M4", "M4 (typing): A, B"})
        EXPECT_TRUE(svg.contains(QStringLiteral(">%1</text>").arg(QLatin1String(text)))) << text;
    EXPECT_FALSE(svg.contains(QStringLiteral(">L-Shift</text>")));
}

TEST_F(KeyMapExportTest, PngIsTheDrawingsSize) {
    const KeyLayout sixty = readFixture("sixty.json");
    const std::vector<std::pair<const char*, const KeyLayout*>> drawings = {{"grid", nullptr},
                                                                            {"sixty", &sixty}};
    for (const auto& [name, layout] : drawings) {
        const KeyMapDrawing drawing(tableOf({Chip::Sylvo, Matrix::M20x12}), "map.asm", layout);
        QString error;
        ASSERT_TRUE(writeKeyMap(drawing, path("map.png"), KeyMapFormat::Png, {0}, error)) << name;
        const QImage image(path("map.png"), "PNG");
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), drawing.pixelSize(keyMapPixelsPerKey)) << name;
        // A 60% keyboard is wide, a 20x12 grid tall.
        EXPECT_EQ(image.width() > image.height(), layout != nullptr) << name;
    }
}

// The bounding box of the pixels painted in the grey of a disabled key.
QRect greyArea(const QImage& image) {
    // Has to equal the colour the renderer fills disabled keys with; otherwise the area comes out
    // empty.
    const QRgb grey = qRgb(0xd6, 0xd6, 0xd6);
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        int count = 0, first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == grey) {
                ++count;
                first = first < 0 ? x : first;
                last = x;
            }
        // A stray pixel of anti-aliased text is no key.
        if (count > 4)
            area |= QRect(first, y, last - first + 1, 1);
    }
    return area;
}

TEST_F(KeyMapExportTest, RotatedKeysAreDrawnRotated) {
    // One key 3 units wide and no position, so that it is drawn grey, beside
    // a plain key; turned a quarter about its centre it stands upright.
    for (const double rotation : {0.0, 90.0}) {
        KeyLayout layout;
        LayoutKey key;
        key.rect = QRectF(0, 0, 3, 1);
        key.rotation = rotation;
        // The origin is the key's centre. Turned by 90 degrees the 3 by 1 key covers x 1 to 2 and
        // y -1 to 2, partly above the layout's zero line. Were it cut off there, the grey would be
        // about 2 high by 1 wide and fail the check below.
        key.rotationOrigin = QPointF(1.5, 0.5);
        layout.keys.push_back(key);
        const KeyMapDrawing drawing(tableOf({Chip::Bevra, Matrix::M8x8}), "map.asm", &layout);
        QString error;
        ASSERT_TRUE(writeKeyMap(drawing, path("turn.png"), KeyMapFormat::Png, {0}, error));
        const QRect grey = greyArea(QImage(path("turn.png"), "PNG"));
        ASSERT_FALSE(grey.isEmpty()) << rotation;
        // The key is 3 to 1; asking for more than 2 to 1 leaves room for borders and margins
        // around the fill.
        if (rotation == 0)
            EXPECT_GT(grey.width(), 2 * grey.height());
        else
            EXPECT_GT(grey.height(), 2 * grey.width());
    }
}

TEST_F(KeyMapExportTest, RefusesALevelTheTableLacksAndAnUnwritablePath) {
    const KeyMapDrawing drawing(tableOf({Chip::Sylvo, Matrix::M20x12}), "map.asm");
    QString error;
    // Level 0 exists, yet the whole list is refused and no file is left with just the good page.
    EXPECT_FALSE(writeKeyMap(drawing, path("fn1.pdf"), KeyMapFormat::Pdf, {0, 1}, error));
    EXPECT_TRUE(error.contains(QStringLiteral("no level 1"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path("fn1.pdf")));

    // Cleared so that a message left by the previous call cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(writeKeyMap(drawing, path("map.png"), KeyMapFormat::Png, {}, error));
    EXPECT_FALSE(error.isEmpty());

    error.clear();
    const QString missing = path("no-such-folder/map.svg");
    EXPECT_FALSE(writeKeyMap(drawing, missing, KeyMapFormat::Svg, {0}, error));
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
}

// The key-map style users ask for most: one page, each key with all its
// levels on it.
TEST_F(KeyMapExportTest, EveryLevelOnEachKeyOnOnePage) {
    const KeyMapDrawing drawing(threeLevels(), "macros.asm");
    EXPECT_EQ(drawing.levelHeading(KeyMapDrawing::everyLevel), QStringLiteral("All levels"));
    QString error;
    // everyLevel goes into the list in place of a level number and yields one page instead of
    // three.
    ASSERT_TRUE(writeKeyMap(drawing, path("all.pdf"), KeyMapFormat::Pdf,
                            {KeyMapDrawing::everyLevel}, error))
        << error.toStdString();
    EXPECT_EQ(pdfPageCount(readAll(path("all.pdf"))), 1);
#ifdef TAVRIX_PDFTOTEXT
    const QString text = pdfText(path("all.pdf"), 1);
    for (const char* shown :
         {"All levels", "Normal", "FN1", "FN2", "L-Shift", "Return", "M4 (typing): A, B"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << ": " << text.toStdString();
    // U+2026 is the ellipsis; finding none means that no caption was shortened with one to fit its
    // key.
    EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
#endif
}

// Names are the user's: whatever they hold, the SVG stays XML.
TEST_F(KeyMapExportTest, SvgStaysXmlWhateverTheNamesHold) {
    QString error;
    const std::optional<KeyLayout> layout =
        readKeyLayout(R"([{"name": "Y&R <board> \"one\""}, ["0,0", "0,1"]])", error);
    ASSERT_TRUE(layout) << error.toStdString();
    const KeyMapDrawing drawing(threeLevels(), "a&b <c>.asm", &*layout);
    ASSERT_TRUE(writeKeyMap(drawing, path("map.svg"), KeyMapFormat::Svg, {0}, error))
        << error.toStdString();
    QXmlStreamReader xml(readAll(path("map.svg")));
    QStringList texts;
    // Reads to the end of the document; a syntax error ends the loop as well, which is why
    // hasError() is asked afterwards. The reader hands back text with its entities resolved, so
    // the names are compared in their plain form.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::Characters)
            texts << xml.text().toString();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Tavrix Pentra 16x8 Matrix - a&b <c>.asm")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Normal level - layout: Y&R <board> \"one\"")));
}

// Keys a thousand units apart would make specks on a page and a 20 GB
// image: refused before anything is drawn.
TEST_F(KeyMapExportTest, ALayoutFarBeyondAnyKeyboardIsRefused) {
    QString error;
    // The second key starts at x 1000 and is 1 wide, which makes the span 1001 by 2 units.
    const std::optional<KeyLayout> far = readKeyLayout(R"([["0,0"], [{"x": 1000}, "0,1"]])", error);
    ASSERT_TRUE(far);
    const KeyMapDrawing drawing(threeLevels(), "far.asm", &*far);
    for (const KeyMapFormat format : {KeyMapFormat::Pdf, KeyMapFormat::Svg, KeyMapFormat::Png}) {
        error.clear();
        EXPECT_FALSE(writeKeyMap(drawing, path("far"), format, {0}, error));
        // The message prints numbers in the user's locale, so the expected text is built the same
        // way and holds for a decimal comma too.
        EXPECT_TRUE(error.contains(
            QStringLiteral("the layout spans %1 by %2 key units")
                .arg(QLocale().toString(1001.0, 'f', 1), QLocale().toString(2.0, 'f', 1))))
            << error.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path("far")));
}

KeyMapSize widthOf(int pixels) {
    KeyMapSize size;
    size.pngWidth = pixels;
    return size;
}

KeyMapSize dpiOf(int dpi) {
    KeyMapSize size;
    size.dpi = dpi;
    return size;
}

// An image as wide as asked, or at the resolution asked; a PDF on the paper
// named, else on the locale's.
TEST_F(KeyMapExportTest, SizeAndPaperAreTheUsers) {
    const KeyMapDrawing drawing(threeLevels(), "macros.asm");
    QString error;
    // Exactly as wide as asked, whatever the drawing's shape and level.
    const KeyLayout numpad = readFixture("numpad.json");
    const KeyLayout sixty = readFixture("sixty.json");
    for (const KeyLayout* layout : {static_cast<const KeyLayout*>(nullptr), &numpad, &sixty}) {
        const KeyMapDrawing shaped(threeLevels(), "macros.asm", layout);
        for (const int level : {0, KeyMapDrawing::everyLevel})
            for (const int width : {1000, 1599, 1600, 1601}) {
                const std::string what = (layout ? layout->name.toStdString() : "grid") + " " +
                                         std::to_string(level) + " " + std::to_string(width);
                ASSERT_TRUE(writeKeyMap(shaped, path("wide.png"), KeyMapFormat::Png, {level}, error,
                                        widthOf(width)))
                    << what;
                EXPECT_EQ(QImage(path("wide.png")).width(), width) << what;
                ASSERT_TRUE(writeKeyMap(shaped, path("wide.svg"), KeyMapFormat::Svg, {level}, error,
                                        widthOf(width)))
                    << what;
                EXPECT_TRUE(readAll(path("wide.svg"))
                                .contains(QStringLiteral("viewBox=\"0 0 %1 ").arg(width).toUtf8()))
                    << what;
            }
    }
    ASSERT_TRUE(writeKeyMap(drawing, path("fine.png"), KeyMapFormat::Png, {0}, error, dpiOf(192)));
    // 192 dpi is twice the natural 96.
    EXPECT_NEAR(QImage(path("fine.png")).width(), 2 * drawing.pixelSize(keyMapPixelsPerKey).width(),
                2);
    EXPECT_FALSE(
        writeKeyMap(drawing, path("huge.png"), KeyMapFormat::Png, {0}, error, widthOf(15000)));
    EXPECT_TRUE(error.contains(QStringLiteral("px high"))) << error.toStdString();

    EXPECT_EQ(paperNamed(QStringLiteral("letter"))->id(), QPageSize::Letter);
    EXPECT_EQ(paperNamed(QStringLiteral("A4"))->id(), QPageSize::A4);
    EXPECT_FALSE(paperNamed(QStringLiteral("napkin")));
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(localePaper().id(), QPageSize::Letter);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(localePaper().id(), QPageSize::A4);
    QLocale::setDefault(before);
}

// A split backspace chosen is drawn where the whole one stands.
TEST(KeyMapDrawingTest, AChosenOptionStandsInPlaceOfOptionZero) {
    QString error;
    // The fourth line of a label gives option and choice. The whole key, choice 0, is 2 wide at x
    // 1; the split keys, choice 1, lie at x 6 and 7, after a gap of 3. Choosing {1} for option 0
    // hides the whole key and moves the halves 5 to the left, to 1 and 2.
    const std::optional<KeyLayout> layout = readKeyLayout(
        R"([["0,0", {"w": 2}, "0,1\n\n\n0,0", {"x": 3}, "0,1\n\n\n0,1", "0,2\n\n\n0,1"]])", error);
    ASSERT_TRUE(layout) << error.toStdString();
    const KeyMapDrawing drawing(KeyTable{}, "t.asm", &*layout, {1});
    std::vector<double> lefts;
    for (const KeyMapKey& key : drawing.keys(0))
        lefts.push_back(key.rect.left());
    EXPECT_EQ(lefts, (std::vector<double>{0, 1, 2}));
}

TEST_F(KeyMapExportTest, AFailedWriteKeepsTheFileThatWasThere) {
    // A folder where the file should go cannot be replaced by it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.pdf")));
    const KeyMapDrawing drawing(tableOf({Chip::Bevra, Matrix::M8x8}), "map.asm");
    QString error;
    EXPECT_FALSE(writeKeyMap(drawing, path("taken.pdf"), KeyMapFormat::Pdf, {0}, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path("taken.pdf")).isDir());
}

// A device would take the map and lose it; the link to it stays as it is.
TEST_F(KeyMapExportTest, ADeviceIsNoPlaceForAKeyMap) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path("null.svg")));
    const KeyMapDrawing drawing(tableOf({Chip::Bevra, Matrix::M8x8}), "map.asm");
    QString error;
    EXPECT_FALSE(writeKeyMap(drawing, path("null.svg"), KeyMapFormat::Svg, {0}, error));
    EXPECT_EQ(error,
              QStringLiteral("Cannot write \"%1\": not a regular file").arg(path("null.svg")));
    // A writer that renamed a finished file over the path would have turned the link into a plain
    // file.
    EXPECT_TRUE(QFileInfo(path("null.svg")).isSymLink());
}

// A full disk is told as the system tells it, not as "Unknown error", and
// leaves neither the file nor a temporary.
TEST_F(KeyMapExportTest, AFullDiskIsToldAsSuchAndLeavesNothing) {
    const QString full = path("full");
    ASSERT_TRUE(QDir().mkpath(full));
    const QByteArray mount = QFile::encodeName(full);
    // Mounting needs rights an ordinary user lacks, and the test is skipped then. 16 KiB is less
    // than the picture takes, so the write itself runs out of room.
    if (std::system(("mount -t tmpfs -o size=16k tmpfs '" + mount.toStdString() + "' 2>/dev/null")
                        .c_str()) != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    // Its destructor runs on each return from here on, and as a local before the fixture's
    // temporary folder is deleted, which could not remove a folder still mounted.
    struct Unmount {
        std::string folder;
        ~Unmount() {
            [[maybe_unused]] const int ignored = std::system(("umount '" + folder + "'").c_str());
        }
    } unmount{mount.toStdString()};

    const KeyMapDrawing drawing(tableOf({Chip::Sylvo, Matrix::M20x12}), "map.asm");
    const QString map = full + QStringLiteral("/map.png");
    QString error;
    EXPECT_FALSE(writeKeyMap(drawing, map, KeyMapFormat::Png, {0}, error));
    EXPECT_EQ(error, QStringLiteral("Cannot write \"%1\": No space left on device").arg(map));
    // Hidden entries are listed as well, so a temporary file with a leading dot would be found.
    EXPECT_TRUE(
        QDir(full).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(KeyMapFormatTest, TheExtensionTellsTheFormat) {
    // Case does not matter, and the last extension of the last path part decides: 'map.pdf.txt'
    // and 'dir.pdf/map' give nothing. A name that starts with its one dot, such as '.pdf', has no
    // extension in this sense.
    const std::vector<std::pair<const char*, std::optional<KeyMapFormat>>> cases = {
        {"map.pdf", KeyMapFormat::Pdf}, {"a/b/MAP.PDF", KeyMapFormat::Pdf},
        {"map.svg", KeyMapFormat::Svg}, {"map.Png", KeyMapFormat::Png},
        {"map.pdf.txt", std::nullopt},  {"map", std::nullopt},
        {".pdf", std::nullopt},         {"dir/.png", std::nullopt},
        {"dir.pdf/map", std::nullopt},  {"", std::nullopt},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(keyMapFormatOf(path), format) << path;
}

} // namespace
} // namespace tavrix
