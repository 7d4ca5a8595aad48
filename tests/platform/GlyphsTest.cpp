/*
 * Compares the glyph set with a table of names and sizes, drawing each entry at two screen ratios
 * and examining the pixels that result. A name outside the set has to give an invalid size, a null
 * pixmap and a null icon.
 */
#include "platform/Glyphs.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tavrix {
namespace {

struct GlyphCase {
    const char* name;
    int width;
    int height;
};

// The table's length is compared with glyphNames(), so a new glyph needs a row here, with its size
// at ratio 1.
const GlyphCase glyphs[] = {
    {"RsEnter", 13, 17},      {"RsBack", 17, 7},      {"RsTab", 17, 9},     {"RsShiftLock", 23, 22},
    {"RsScrollLock", 24, 22}, {"RsPgUp", 14, 22},     {"RsPgDn", 14, 22},   {"RsRight", 16, 7},
    {"RsLeft", 16, 7},        {"RsDown", 7, 16},      {"RsUp", 7, 16},      {"RsNumLock", 21, 22},
    {"RsLCtrlDn", 26, 17},    {"RsLShiftDn", 29, 17}, {"RsLAltDn", 21, 17}, {"RsLWinDn", 21, 17},
    {"RsRCtrlDn", 26, 17},    {"RsRShiftDn", 29, 17}, {"RsRAltDn", 21, 17}, {"RsRWinDn", 21, 17},
    {"RsLCtrlUp", 26, 17},    {"RsLShiftUp", 29, 17}, {"RsLAltUp", 21, 17}, {"RsLWinUp", 21, 17},
    {"RsRCtrlUp", 26, 17},    {"RsRShiftUp", 29, 17}, {"RsRAltUp", 21, 17}, {"RsRWinUp", 21, 17},
    {"RsMouseM", 31, 31},     {"RsMouseR", 31, 31},   {"RsMouseL", 31, 31}, {"RsFN2", 21, 17},
    {"RsFN1", 21, 17},
};

// Partly transparent pixels count too, as any alpha above 0 is enough.
int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

// Each glyph exists under its name at its size, scales with the screen, has a
// picture in it and lets the button show through its lower-left corner.
TEST(Glyphs, DrawEveryGlyphAtItsSizeAndScale) {
    EXPECT_EQ(glyphNames().size(), std::size(glyphs));
    for (const auto& g : glyphs) {
        SCOPED_TRACE(g.name);
        const QString name = QString::fromLatin1(g.name);
        EXPECT_EQ(glyphSize(name), QSize(g.width, g.height));
        // At ratio 2 RsEnter is 26 by 34 pixels, yet its device-independent size stays 13 by 17.
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = loadGlyph(name, ratio);
            ASSERT_FALSE(pixmap.isNull());
            EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(g.width, g.height));
            const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(image.size(), QSize(g.width, g.height) * ratio);
            EXPECT_LT(qAlpha(image.pixel(0, image.height() - 1)), 255);
            // At least about a twentieth of the area must be drawn: for RsEnter at ratio 1 that is
            // 221 / 20 = 11, so 12 pixels pass.
            EXPECT_GT(opaquePixels(image), image.width() * image.height() / 20);
        }
        EXPECT_FALSE(glyphIcon(name).isNull());
    }
}

TEST(Glyphs, UnknownNameGivesNothing) {
    // A default QSize is invalid at -1 by -1, whereas 0 by 0 would count as valid and fail here.
    EXPECT_FALSE(glyphSize(QStringLiteral("RsNone")).isValid());
    EXPECT_TRUE(loadGlyph(QStringLiteral("RsNone"), 1.0).isNull());
    EXPECT_TRUE(glyphIcon(QStringLiteral("RsNone")).isNull());
}

} // namespace
} // namespace tavrix
