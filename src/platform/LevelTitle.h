#pragma once

// A level's name as the windows show it: a tab's title, a key's place read
// aloud. The table and the tool keep the English name (document/KeyPosition.h).

#include <QString>

namespace tavrix::platform {

// "Normal", "FN1", "FN2", translated.
QString levelTitle(int level);

} // namespace tavrix::platform
