/*
 * Checks the colour helpers with fixed samples: the ratio between two colours, the shifting of a
 * colour until it reaches a minimum ratio against its surface, the dark-palette decision and the
 * ink of drawn glyphs. The shift is judged through contrastRatio() itself, so those results mean
 * something only while the ratio test holds.
 */
#include "platform/Contrast.h"
#include "platform/Glyphs.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tavrix {
namespace {

TEST(Contrast, RatiosRunFromOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(QColor(90, 40, 200), QColor(90, 40, 200)), 1.0);
    // The guidelines' own example: #767676 is the lightest grey for text on white.
    EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

TEST(Contrast, ASignalColourKeepsItsHueAndShiftsOnlyAsFarAsNeeded) {
    // `kept` marks a colour that already meets the minimum and must come back unchanged. `lighter`
    // gives the direction of the shift and is not looked at for kept colours.
    struct Case {
        QColor colour;
        QColor surface;
        qreal minimum;
        bool kept;
        bool lighter;
    };
    const Case cases[] = {
        {{210, 30, 30}, {239, 239, 239}, markContrast, true, false},
        {{240, 140, 0}, {239, 239, 239}, markContrast, false, false},
        {{128, 0, 0}, {53, 53, 53}, textContrast, false, true},
        {{40, 170, 60}, {53, 53, 53}, markContrast, true, false},
        {{40, 170, 60}, {239, 239, 239}, markContrast, false, false},
        {{127, 127, 127}, {69, 69, 69}, textContrast, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour.name().toStdString() + " on " + c.surface.name().toStdString());
        const QColor shown = contrasting(c.colour, c.surface, c.minimum);
        EXPECT_GE(contrastRatio(shown, c.surface), c.minimum);
        // Not far past it: a mark stays the colour it was meant to be.
        if (c.kept) {
            EXPECT_EQ(shown, c.colour);
            continue;
        }
        EXPECT_LT(contrastRatio(shown, c.surface), c.minimum + 0.6);
        // Dark red on the 53 grey has to rise in lightness, while orange on the 239 grey has to
        // fall.
        EXPECT_EQ(shown.lightness() > c.colour.lightness(), c.lighter);
        // A grey has no hue to keep: hslHue() gives -1 for it, so the (127, 127, 127) row skips
        // this check.
        if (c.colour.hslSaturation() > 0) {
            EXPECT_NEAR(shown.hslHue(), c.colour.hslHue(), 3);
        }
    }
}

TEST(Contrast, PalettesAreDarkWhenTheirTextIsLighterThanTheirWindows) {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(239, 239, 239));
    palette.setColor(QPalette::WindowText, Qt::black);
    EXPECT_FALSE(isDarkPalette(palette));
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    EXPECT_TRUE(isDarkPalette(palette));
}

TEST(Glyphs, LinesAreDrawnInTheInkGiven) {
    for (const QColor ink : {QColor(Qt::black), QColor(230, 230, 230)}) {
        // The dark grey equals neither ink, so pixels drawn in it are not counted below.
        const QImage image = loadGlyph(QStringLiteral("RsTab"), 1.0, ink, Qt::darkGray).toImage();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixelColor(x, y) == ink;
        EXPECT_GT(inked, 10) << ink.name().toStdString();
    }
}

} // namespace
} // namespace tavrix
