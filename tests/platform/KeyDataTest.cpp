#include "platform/KeyData.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace tavrix {
namespace {

// xcb and Wayland report the evdev code plus 8 as the native scan code.
QKeyEvent keyEvent(QEvent::Type type, std::uint32_t evdev, Qt::KeyboardModifiers modifiers = {},
                   bool autoRepeat = false) {
    return QKeyEvent(type, Qt::Key_unknown, modifiers, evdev + 8, 0, 0, QString(), autoRepeat);
}

TEST(KeyDataFromEvent, BuildsTheKeyDataWord) {
    const struct {
        const char* name;
        QEvent::Type type;
        std::uint32_t evdev;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        std::uint32_t word;
    } cases[] = {
        {"A pressed", QEvent::KeyPress, 30, {}, false, 0x001E0000},
        {"A repeated", QEvent::KeyPress, 30, {}, true, 0x401E0000},
        {"A released", QEvent::KeyRelease, 30, {}, false, 0xC01E0000},
        {"F4 with Alt", QEvent::KeyPress, 62, Qt::AltModifier, false, 0x203E0000},
        {"right Ctrl", QEvent::KeyPress, 97, Qt::ControlModifier, false, 0x011D0000},
        {"keypad Enter released", QEvent::KeyRelease, 96, {}, false, 0xC11C0000},
        {"NumLock", QEvent::KeyPress, 69, {}, false, 0x01450000},
        {"Pause", QEvent::KeyPress, 119, {}, false, 0x00450000},
        {"unknown key", QEvent::KeyPress, 240, {}, false, 0x00000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event = keyEvent(c.type, c.evdev, c.modifiers, c.autoRepeat);
        const auto word = keyDataFromEvent(event);
        ASSERT_TRUE(word.has_value());
        EXPECT_EQ(*word, c.word);
    }
}

// A held key repeats as release/press pairs that are both marked auto-repeat;
// the releases are no key messages of their own.
TEST(KeyDataFromEvent, DropsTheReleaseHalfOfAnAutoRepeat) {
    const QKeyEvent event = keyEvent(QEvent::KeyRelease, 30, {}, true);
    EXPECT_FALSE(keyDataFromEvent(event).has_value());
}

// Under X a busy program may get a held key's repeats unmarked; a press with
// the same time stamp as the release before it is still a repeat, a later one
// is a new press.
TEST(KeyDataFromEvent, TellsUnmarkedRepeatsByTheirTimeStamp) {
    const struct {
        QEvent::Type type;
        std::uint32_t evdev;
        quint64 timestamp;
        std::uint32_t wasDown;
    } events[] = {
        {QEvent::KeyPress, 48, 1000, 0},
        {QEvent::KeyRelease, 48, 1500, keyDataWasDownFlag},
        {QEvent::KeyPress, 48, 1500, keyDataWasDownFlag}, // the repeat
        {QEvent::KeyRelease, 48, 1540, keyDataWasDownFlag},
        {QEvent::KeyPress, 30, 1540, 0}, // another key at the same moment
        {QEvent::KeyRelease, 30, 1600, keyDataWasDownFlag},
        {QEvent::KeyPress, 30, 1700, 0}, // pressed again
        {QEvent::KeyRelease, 30, 0, keyDataWasDownFlag},
        {QEvent::KeyPress, 30, 0, 0}, // made by the program: no time stamp
    };
    int i = 0;
    for (const auto& e : events) {
        SCOPED_TRACE(testing::Message() << "event " << i++);
        QKeyEvent event = keyEvent(e.type, e.evdev);
        event.setTimestamp(e.timestamp);
        const auto word = keyDataFromEvent(event);
        ASSERT_TRUE(word.has_value());
        EXPECT_EQ(*word & keyDataWasDownFlag, e.wasDown);
    }
}

// A key event without a native code (synthesised by some input methods) must
// not look like a key with a scan code.
TEST(KeyDataFromEvent, GivesScanCodeZeroForEventsWithoutANativeCode) {
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    const auto word = keyDataFromEvent(event);
    ASSERT_TRUE(word.has_value());
    EXPECT_EQ(keyDataCode(*word), 0);
}

// A press stands for its key's code, once; a release only for a modifier and
// only where releases count; a key the chips have no code for for nothing.
TEST(UsageOfKeyPress, TurnsAKeyDataWordIntoAKeyCode) {
    const struct {
        const char* name;
        std::uint32_t word;
        ModifierReleases releases;
        std::optional<std::uint16_t> usage;
    } cases[] = {
        {"A pressed", 0x001E0000, ModifierReleases::Ignored, 0x04},
        {"A with Alt", 0x201E0000, ModifierReleases::Ignored, 0x04},
        {"A repeated", 0x401E0000, ModifierReleases::Recorded, std::nullopt},
        {"A released", 0xC01E0000, ModifierReleases::Recorded, std::nullopt},
        {"keypad Enter", 0x011C0000, ModifierReleases::Ignored, 0x58},
        {"L-Shift pressed", 0x002A0000, ModifierReleases::Recorded, 0xE1},
        {"L-Shift released", 0xC02A0000, ModifierReleases::Recorded, 0xE9},
        {"L-Shift released, stable", 0xC02A0000, ModifierReleases::Ignored, std::nullopt},
        {"right Win released", 0xC15C0000, ModifierReleases::Recorded, 0xEF},
        {"Katakana", 0x00700000, ModifierReleases::Ignored, std::nullopt},
        {"no scan code", 0x00000000, ModifierReleases::Ignored, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(usageOfKeyPress(c.word, c.releases), c.usage);
    }
}

} // namespace
} // namespace tavrix
