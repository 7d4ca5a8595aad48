#include "platform/KeyData.h"
#include "vocabulary/KeyVocabulary.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <set>

namespace tavrix {
namespace {

// xcb and Wayland report the evdev code plus 8 as the native scan code.
QKeyEvent keyEvent(QEvent::Type type, std::uint32_t evdev, Qt::KeyboardModifiers modifiers = {},
                   bool autoRepeat = false) {
    return QKeyEvent(type, Qt::Key_unknown, modifiers, evdev + 8, 0, 0, QString(), autoRepeat);
}

// Every key the vocabulary ties to a scan code can be pressed on a Linux
// keyboard, and no two evdev codes claim the same scan code.
TEST(ScanCodeFromEvdev, ReachesEveryPcKeyOfTheVocabulary) {
    std::set<std::uint16_t> reachable;
    for (std::uint32_t evdev = 0; evdev < 0x300; ++evdev) {
        const std::uint16_t code = scanCodeFromEvdev(evdev);
        if (code == 0)
            continue;
        EXPECT_TRUE(reachable.insert(code).second) << "scan code 0x" << std::hex << code;
    }
    for (const auto& entry : keyVocabulary()) {
        if (entry.scanCode != 0) {
            EXPECT_TRUE(reachable.count(entry.scanCode)) << entry.caption;
        }
    }
}

TEST(ScanCodeFromEvdev, MapsTheKeysThatDifferFromSetOne) {
    const struct {
        std::uint32_t evdev;
        std::uint16_t scanCode;
    } cases[] = {
        {1, 0x01},    {30, 0x1E},   {55, 0x37},  {69, 0x145},  {70, 0x46},   {86, 0x56},
        {88, 0x58},   {96, 0x11C},  {97, 0x11D}, {98, 0x135},  {99, 0x54},   {100, 0x138},
        {103, 0x148}, {111, 0x153}, {119, 0x45}, {125, 0x15B}, {127, 0x15D}, {93, 0x70},
        {0, 0},       {89, 0},      {113, 0},    {240, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "evdev " << c.evdev);
        EXPECT_EQ(scanCodeFromEvdev(c.evdev), c.scanCode);
    }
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

} // namespace
} // namespace tavrix
