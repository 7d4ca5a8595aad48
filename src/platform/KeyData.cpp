#include "platform/KeyData.h"

#include "vocabulary/KeyVocabulary.h"

#include <QKeyEvent>

namespace tavrix {

namespace {

// xcb and Wayland report the evdev code shifted by the X server's offset.
constexpr std::uint32_t xKeycodeOffset = 8;

std::uint16_t scanCodeOf(const QKeyEvent& event) {
#ifdef Q_OS_WIN
    // Windows hands over the scan code with the extended flag in bit 8.
    return static_cast<std::uint16_t>(event.nativeScanCode() & 0x1FF);
#else
    const std::uint32_t native = event.nativeScanCode();
    if (native < xKeycodeOffset)
        return 0;
    return scanCodeFromEvdev(native - xKeycodeOffset);
#endif
}

// The last real release seen. The X server repeats a held key as a release and
// a press with the same time stamp; Qt marks such pairs as auto-repeat only
// when it finds the press already queued behind the release, which a busy
// program misses. The time stamp still gives the repeat away.
struct LastRelease {
    quint32 nativeScanCode = 0;
    quint64 timestamp = 0;
};

LastRelease& lastRelease() {
    static LastRelease last; // key events arrive on the one UI thread
    return last;
}

bool isRepeat(const QKeyEvent& event) {
    if (event.isAutoRepeat())
        return true;
    const LastRelease& last = lastRelease();
    // Events made by the program itself carry no time stamp.
    return event.timestamp() != 0 && event.timestamp() == last.timestamp &&
           event.nativeScanCode() == last.nativeScanCode;
}

} // namespace

std::optional<std::uint32_t> keyDataFromEvent(const QKeyEvent& event) {
    const bool release = event.type() == QEvent::KeyRelease;
    // A held key comes as release/press pairs marked auto-repeat; only the
    // presses stand for the repeats, and only an unmarked release is real.
    if (release && event.isAutoRepeat())
        return std::nullopt;
    std::uint32_t data = std::uint32_t{scanCodeOf(event)} << 16;
    if (event.modifiers() & Qt::AltModifier)
        data |= keyDataAltFlag;
    if (release) {
        lastRelease() = {event.nativeScanCode(), event.timestamp()};
        data |= keyDataWasDownFlag | keyDataReleaseFlag;
    } else if (isRepeat(event)) {
        data |= keyDataWasDownFlag;
    }
    return data;
}

std::optional<std::uint16_t> usageOfKeyPress(std::uint32_t keyData, ModifierReleases releases) {
    KeyEntry entry;
    if (keyData & keyDataReleaseFlag) {
        if (releases == ModifierReleases::Ignored ||
            !findKeyUpByScanCode(keyDataCode(keyData), entry))
            return std::nullopt;
        return entry.usage;
    }
    if (keyData & keyDataWasDownFlag)
        return std::nullopt; // an auto-repeat
    if (!findKeyByScanCode(keyDataCode(keyData), entry) || entry.usage == noUsage)
        return std::nullopt;
    return entry.usage;
}

} // namespace tavrix
