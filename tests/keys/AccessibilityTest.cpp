#include "DarkPalette.h"
#include "UnnamedControls.h"
#include "keys/KeyButton.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroDialog.h"
#include "keys/MacroSelectDialog.h"
#include "platform/Contrast.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace tavrix {
namespace {

// Asks the accessibility interface, not the widget's own properties, so a test sees the text a
// screen reader would get, fallbacks included.
QString accessibleText(QWidget& widget, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(&widget)->text(text);
}

TEST(KeyButtonAccess, TheNameSaysWhereTheKeyIsAndWhatItHolds) {
    QWidget parent;
    KeyButton button(&parent);
    EXPECT_EQ(accessibleText(button, QAccessible::Name), "empty");
    button.setPosition({1, 4, 3});
    EXPECT_EQ(accessibleText(button, QAccessible::Name), "FN1, row 3, column 2: empty");
    // A glyph face has no text; the name still tells the key.
    button.showKeys({{0xE0}, 0, false});
    ASSERT_FALSE(button.faceGlyph().isEmpty());
    EXPECT_EQ(accessibleText(button, QAccessible::Name), "FN1, row 3, column 2: L-Ctrl");
    button.showKeys({{0x04, 0x05}, 3, true},
                    FaceRule::of({Chip::Sylvo, Matrix::M8x8, false}, {1, 4, 3}));
    EXPECT_EQ(accessibleText(button, QAccessible::Name), "FN1, row 3, column 2: macro 3: A, B");
    // The words follow the face without being set: the tooltip shows what
    // the name says.
    EXPECT_TRUE(button.toolTipText().contains(QStringLiteral("macro 3: A, B")));
}

TEST(KeyButtonAccess, RecordingIsToldInTheDescription) {
    QWidget parent;
    KeyButton button(&parent);
    button.setPosition({0, 1, 1});
    const QString idle = accessibleText(button, QAccessible::Description);
    EXPECT_EQ(idle, button.toolTipText());
    button.setRecording(true);
    EXPECT_TRUE(accessibleText(button, QAccessible::Description).startsWith("Recording"));
    EXPECT_TRUE(accessibleText(button, QAccessible::Description).endsWith(button.toolTipText()));
    button.setRecording(false);
    EXPECT_EQ(accessibleText(button, QAccessible::Description), idle);
}

TEST(KeyButtonAccess, PressingTheKeyFromAReaderStartsRecording) {
    QWidget parent;
    KeyButton button(&parent);
    parent.show();
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(&button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(button.recording());
}

TEST(KeyButtonAccess, TheTooltipIsMadeWhenItShows) {
    QWidget parent;
    KeyButton button(&parent);
    button.setPosition({0, 2, 1});
    button.showKeys({{0x04}, 0, false});
    parent.show();
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&button, &help);
    EXPECT_EQ(QToolTip::text(), "Normal, row 1, column 0\nA");
    QToolTip::hideText();
}

TEST(KeySelectDialogAccess, EveryKeyAndControlHasAName) {
    KeySelectDialog dialog(nullptr);
    dialog.enableExtraKeys(true, Chip::Sylvo, Matrix::M20x12);
    int glyphKeys = 0;
    for (QToolButton* key : dialog.findChildren<QToolButton*>()) {
        // Tool buttons without a key code are not keys; unnamedControls below looks over the whole
        // dialog.
        if (!key->property("keyCode").isValid())
            continue;
        SCOPED_TRACE(key->objectName().toStdString());
        glyphKeys += key->text().isEmpty();
        EXPECT_FALSE(accessibleText(*key, QAccessible::Name).isEmpty());
    }
    // A floor on the count, so that the loop cannot pass by finding no keys, or only keys with
    // text.
    EXPECT_GE(glyphKeys, 14); // Tab, Enter, Backspace, the arrows, Space, FN, mouse...
    EXPECT_EQ(test::unnamedControls(dialog), "");
}

TEST(MacroDialogsAccess, EveryControlHasAName) {
    // Factories rather than finished dialogs, so that each dialog is built and destroyed within
    // its own turn of the loop.
    const std::vector<std::function<std::unique_ptr<QDialog>()>> dialogs = {
        [] { return std::make_unique<MacroDialog>(31, nullptr); },
        [] { return std::make_unique<MacroDialog>(8, nullptr); },
        [] { return std::make_unique<MacroDialog>(4, nullptr); },
        [] { return std::make_unique<MacroSelectDialog>(nullptr); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        EXPECT_EQ(test::unnamedControls(*dialog), "");
    }
}

// The face as the style drew it: the commonest colour of the key's middle.
QColor faceOf(const QImage& image) {
    // The six pixels left out on each side keep the edge from being counted: a 40 by 40 image
    // leaves 28 by 28. The image must be more than 12 pixels wide and high, or there is no entry
    // to pick below.
    std::map<QRgb, int> counts;
    for (int y = 6; y < image.height() - 6; ++y)
        for (int x = 6; x < image.width() - 6; ++x)
            ++counts[image.pixel(x, y)];
    // Compares the counts, not the colours. On a tie the lowest colour value wins, since the map
    // is sorted by it and max_element keeps the first.
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                  })->first);
}

// The greatest contrast of any pixel in the key's middle with its face: the
// caption's or glyph's ink as the style drew it.
qreal inkContrast(KeyButton& button) {
    const QImage image = button.grab().toImage();
    const QColor face = faceOf(image);
    // Equal colours have a ratio of 1, so a key with nothing drawn on it gives 1 and fails any
    // higher demand.
    qreal best = 1;
    for (int y = 6; y < image.height() - 6; ++y)
        for (int x = 6; x < image.width() - 6; ++x)
            best = std::max(best, contrastRatio(image.pixelColor(x, y), face));
    return best;
}

TEST(KeyButtonPalette, CaptionsAndGlyphsContrastWithTheFaceLightOrDark) {
    struct Case {
        const char* what;
        std::vector<std::uint16_t> keys;
        const char* legend;
        qreal needed;
    };
    const Case cases[] = {
        {"caption", {0x04}, "", textContrast},
        {"glyph", {0x2B}, "", textContrast},
        {"arrow glyph", {0x52}, "", textContrast},
        {"code no key stands for", {0xA5}, "", textContrast},
        {"greyed legend", {}, "Esc", textContrast},
    };
    for (const bool dark : {false, true}) {
        // Stays null in the light round. Declared outside the inner loop, it holds the dark
        // palette for all the cases and drops it before the next round.
        std::unique_ptr<test::DarkPalette> palette;
        if (dark)
            palette = std::make_unique<test::DarkPalette>();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (dark ? ", dark" : ", light"));
            QWidget parent;
            KeyButton button(&parent);
            button.setLegend(QString::fromLatin1(c.legend));
            button.showKeys({c.keys, 0, true});
            parent.show();
            if (button.faceGlyph().isEmpty()) {
                // Despite its name, faceColor() is the caption's colour; the background comes from
                // faceOf. A glyph face has no caption to compare, so it is judged by its pixels
                // alone.
                EXPECT_GE(contrastRatio(button.faceColor(), faceOf(button.grab().toImage())),
                          c.needed);
            }
            // Smoothed edges never reach the ink itself; the strokes do, near enough.
            EXPECT_GE(inkContrast(button), c.needed * 0.8);
        }
    }
}

TEST(KeyButtonPalette, MarksAndTheRecordingFrameShowOnDarkFaces) {
    const test::DarkPalette dark;
    QWidget parent;
    KeyButton button(&parent);
    const QColor face = button.palette().color(QPalette::Button);
    for (const QColor mark : {QColor(255, 140, 0), QColor(40, 170, 60), QColor(128, 0, 0)}) {
        button.setMark(mark);
        // Compares the edge colour, not the mark itself: the button may shift the owner's colour
        // until it shows on this face.
        EXPECT_GE(contrastRatio(button.edgeColour(), face), markContrast)
            << mark.name().toStdString();
    }
}

} // namespace
} // namespace tavrix
