#include "keys/KeyButton.h"
#include "platform/Contrast.h"

#include <QImage>
#include <QProxyStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <vector>

namespace tavrix {
namespace {

// The caption colour expected for codes shown as bare hex numbers; faceColor() is compared with
// it.
const QColor maroon(128, 0, 0);

// Keys 0x04, 0x05, 0x06 ... (A, B, C ...), `count` of them.
std::vector<std::uint16_t> letters(int count) {
    std::vector<std::uint16_t> keys;
    // Wraps after 26 keys, so the codes stay within the letters 0x04 to 0x1D: of 31 keys the last
    // has i = 30, 30 % 26 = 4, and is 0x08, E.
    for (int i = 0; i < count; ++i)
        keys.push_back(static_cast<std::uint16_t>(0x04 + i % 26));
    return keys;
}

// How a table of `chip` draws a position of its narrowest row.
FaceRule ruleOf(Chip chip) {
    return FaceRule::of({chip, Matrix::M8x8, false}, {1, chip == Chip::Mirsk ? 7 : 1, 1});
}

TEST(KeyButton, StartsEmptyAtItsDefaults) {
    QWidget parent;
    KeyButton button(&parent);
    EXPECT_EQ(button.geometry(), QRect(0, 0, 40, 40));
    EXPECT_TRUE(button.autoNext());
    EXPECT_EQ(button.face().rule.keyLimit, 1);
    EXPECT_FALSE(button.face().rule.macroOnFace);
    EXPECT_TRUE(button.stable());
    EXPECT_EQ(button.macro(), 0);
    EXPECT_EQ(button.keyCount(), 0);
    EXPECT_TRUE(button.faceCaption().isEmpty());
    EXPECT_TRUE(button.faceGlyph().isEmpty());
    EXPECT_TRUE(button.text().isEmpty());
}

// A sequence shows its keys where they fit the face, else its length, up to
// each chip's limit.
TEST(KeyButton, ShowsSequencesUpToTheChipLimit) {
    const struct {
        Chip chip;
        int count;
        const char* caption;
    } cases[] = {
        {Chip::Bevra, 1, "A"},   {Chip::Sylvo, 8, "Seq\r\n8"}, {Chip::Pentra, 31, "Seq\r\n31"},
        {Chip::Quesk, 5, "E"},   {Chip::Mirsk, 3, "A B C"},    {Chip::Mirsk, 4, "A B C D"},
        {Chip::Sylvo, 2, "A B"}, {Chip::Sylvo, 5, "Seq\r\n5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chip " << int(c.chip) << ", " << c.count << " keys");
        KeyButton button;
        button.showKeys({letters(c.count)}, ruleOf(c.chip));
        EXPECT_EQ(button.keyCount(), c.count);
        EXPECT_EQ(button.faceCaption(), QString::fromLatin1(c.caption));
    }
}

TEST(KeyButton, ShowsTheFaceItsRulesGive) {
    const struct {
        const char* name;
        Chip chip;
        bool stable;
        int macro;
        std::vector<std::uint16_t> keys;
        const char* caption;
        const char* glyph;
        bool maroonCaption;
    } cases[] = {
        {"empty", Chip::Bevra, true, 0, {}, "", "", false},
        {"caption", Chip::Bevra, true, 0, {0x04}, "A", "", false},
        {"two-line caption", Chip::Bevra, true, 0, {0x58}, "Num-\r\nEnter", "", false},
        {"glyph", Chip::Bevra, true, 0, {0x2B}, "", "RsTab", false},
        {"release glyph", Chip::Bevra, true, 0, {0xE9}, "", "RsLShiftUp", false},
        {"mouse glyph", Chip::Bevra, true, 0, {0xFD}, "", "RsMouseL", false},
        {"press, stable", Chip::Bevra, true, 0, {0xE1}, "L-Shift", "", false},
        {"press, typing", Chip::Bevra, false, 0, {0xE1}, "", "RsLShiftDn", false},
        {"no caption", Chip::Bevra, true, 0, {0xA7}, "0xA7", "", true},
        {"HID Return", Chip::Bevra, true, 0, {0x9E}, "0x9E", "", true},
        {"raw code", Chip::Bevra, true, 0, {0x01}, "0x01", "", true},
        {"macro", Chip::Pentra, true, 3, {0x04, 0x05}, "Macro\r\n#3", "", false},
        {"macro, no keys", Chip::Pentra, true, 3, {}, "Macro\r\n#3", "", false},
        {"short sequence", Chip::Pentra, true, 0, {0x04, 0x05}, "A B", "", false},
        {"sequence too long to show",
         Chip::Pentra,
         true,
         0,
         {0x04, 0x05, 0x06, 0x07, 0x08},
         "Seq\r\n5",
         "",
         false},
        {"sequence with a glyph key", Chip::Sylvo, true, 0, {0x04, 0x2B}, "Seq\r\n2", "", false},
        {"one key", Chip::Pentra, true, 0, {0x2B}, "", "RsTab", false},
        {"Quesk shows its last key", Chip::Quesk, true, 3, {0x04, 0x05, 0x2A}, "", "RsBack", false},
        {"Sylvo sequence", Chip::Sylvo, true, 5, {0x04, 0x05, 0x06}, "A B C", "", false},
        {"Mirsk sequence", Chip::Mirsk, true, 0, {0x04, 0x05, 0x06}, "A B C", "", false},
        {"long Mirsk sequence", Chip::Mirsk, true, 0, {0xE0, 0x05}, "Mirsk\r\n2", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyButton button;
        button.showKeys({c.keys, c.macro, c.stable}, ruleOf(c.chip));
        EXPECT_EQ(button.faceCaption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(button.faceGlyph(), QString::fromLatin1(c.glyph));
        EXPECT_EQ(button.icon().isNull(), *c.glyph == '\0');
        EXPECT_EQ(button.faceColor() == maroon, c.maroonCaption);
        // The platform button draws the caption's lines, without mnemonics.
        EXPECT_EQ(button.text(), QString::fromLatin1(c.caption).replace("\r\n", "\n"));
    }
}

// Each face given replaces the last one whole: no glyph, icon or caption of
// the one before stays.
TEST(KeyButton, ShowsEachFaceItIsGiven) {
    KeyButton button;
    const FaceRule pentra = ruleOf(Chip::Pentra);
    button.showKeys({{0xE0}, 0, false}, pentra);
    EXPECT_EQ(button.faceGlyph(), "RsLCtrlDn");
    button.showKeys({{0xE0}, 0, true}, pentra);
    EXPECT_EQ(button.faceCaption(), "L-Ctrl");
    EXPECT_TRUE(button.icon().isNull());
    button.showKeys({{0xE0}, 7, true}, pentra);
    EXPECT_EQ(button.faceCaption(), "Macro\r\n#7");
    button.showKeys({{0xE0}, 0, true}, pentra);
    EXPECT_EQ(button.faceCaption(), "L-Ctrl");
    EXPECT_TRUE(button.stable());
}

// A button shows what a position holds, a code the vocabulary lacks too.
TEST(KeyButton, ShowsWhatAPositionHolds) {
    KeyButton button;
    button.showKeys({{0x28, 0xF5}, 2, false}, ruleOf(Chip::Pentra));
    EXPECT_EQ(button.keysInWords(), QStringLiteral("macro 2: Return, 0xF5"));
    EXPECT_EQ(button.macro(), 2);
    EXPECT_FALSE(button.stable());
    EXPECT_EQ(button.faceCaption(), QStringLiteral("Macro\r\n#2"));
    button.showKeys({});
    EXPECT_EQ(button.keyCount(), 0);
    EXPECT_EQ(button.macro(), 0);
    EXPECT_EQ(button.keysInWords(), QStringLiteral("empty"));
}

// A mark is an edge in the owner's colour round the face, the face itself
// left as it is; taken away, no trace of it stays.
TEST(KeyButton, AMarkIsAnEdgeInTheOwnersColour) {
    QWidget parent;
    KeyButton button(&parent);
    button.showKeys({{0x04}});
    parent.show();
    const QColor orange(255, 140, 0);
    QColor drawn;
    // Gives the part of an area whose pixels equal `drawn` exactly. `drawn` is captured by
    // reference, so each call uses its current value; while it is invalid nothing counts.
    const auto share = [&](QRect area) {
        const QImage face = button.grab().toImage();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += drawn.isValid() && face.pixel(x, y) == drawn.rgba();
        // The cast keeps the division from being done in whole numbers, which would turn every
        // part below 1 into 0.
        return double(count) / (area.width() * area.height());
    };
    // The left edge is 3 by 24 = 72 pixels, clear of the corners, so a share above 0.5 takes at
    // least 37 of them. The middle lies 12 pixels in from each side.
    const QRect leftEdge(0, 8, 3, 24), middle(12, 12, 16, 16);
    EXPECT_EQ(share(leftEdge), 0.0);
    button.setMark(orange);
    EXPECT_EQ(button.mark(), orange);
    // The owner's hue, darkened on a light face as far as it must to show.
    drawn = button.edgeColour();
    // Only the hue is held to the owner's colour, within 2 degrees; the lightness is free to
    // change for contrast.
    EXPECT_NEAR(drawn.hslHue(), orange.hslHue(), 2);
    EXPECT_GE(contrastRatio(drawn, button.palette().color(QPalette::Button)), markContrast);
    EXPECT_GT(share(leftEdge), 0.5);
    EXPECT_EQ(share(middle), 0.0);
    EXPECT_EQ(button.faceCaption(), "A");
    // An invalid colour stands for no mark.
    button.setMark({});
    EXPECT_FALSE(button.mark().isValid());
    EXPECT_FALSE(button.edgeColour().isValid());
    // `drawn` still holds the old edge colour here, so this looks for remains of the mark just
    // removed.
    EXPECT_EQ(share(leftEdge), 0.0);
}

// The palettes the style is asked to draw key faces in.
class FacePalettes : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_PushButtonBevel || element == CE_PushButton)
            keys.push_back(option->palette.cacheKey());
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable std::vector<qint64> keys;
};

// Styles keep the faces they drew by palette: a key must draw its face in
// its own palette, or every paint of every key keeps a picture of its own.
TEST(KeyButton, DrawsItsFaceInItsOwnPalette) {
    FacePalettes style;
    QWidget parent;
    KeyButton button(&parent);
    button.setStyle(&style);
    for (const PositionKeys& keys : {PositionKeys{}, PositionKeys{{0xA7}}, PositionKeys{{0x04}}}) {
        button.showKeys(keys); // greyed legend, maroon and plain captions
        button.setLegend(QStringLiteral("Esc"));
        style.keys.clear();
        button.grab();
        button.grab();
        ASSERT_EQ(style.keys.size(), 2u);
        EXPECT_EQ(style.keys[0], button.palette().cacheKey());
        EXPECT_EQ(style.keys[1], button.palette().cacheKey());
    }
}

} // namespace
} // namespace tavrix
