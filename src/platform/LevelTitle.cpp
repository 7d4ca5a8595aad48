#include "platform/LevelTitle.h"

#include <QCoreApplication>

#include <array>

namespace tavrix::platform {

namespace {

// The key maps translate the core's English names in the same context, so
// these entries are the only ones a translator sees.
constexpr std::array<const char*, 3> levelTitles{//: The keys' level with no FN key held
                                                 QT_TRANSLATE_NOOP("Level", "Normal"),
                                                 //: The keys' level while the FN1 key is held
                                                 QT_TRANSLATE_NOOP("Level", "FN1"),
                                                 //: The keys' level while the FN2 key is held
                                                 QT_TRANSLATE_NOOP("Level", "FN2")};

} // namespace

QString levelTitle(int level) {
    const auto at = static_cast<std::size_t>(level);
    return QCoreApplication::translate("Level", levelTitles.at(at));
}

} // namespace tavrix::platform
