/*
 * Swaps the host legends, then signals listeners such as key buttons to refresh.
 */
#include "keys/HostLegendsChange.h"

#include <utility>

namespace tavrix {

HostLegendsNotice& hostLegendsNotice() {
    static HostLegendsNotice notice;
    return notice;
}

void changeHostLegends(HostLegends legends) {
    setHostLegends(std::move(legends));
    // Emitted only after the new legends are installed, because KeyButton::refreshFace looks them
    // up again.
    emit hostLegendsNotice().changed();
}

} // namespace tavrix
