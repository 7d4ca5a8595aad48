#pragma once

#include "document/KeyTable.h"

#include <cstddef>
#include <cstdint>

namespace tavrix {

// An image whose every byte differs from its neighbours and, past 256, from
// the byte 256 before it: a report that takes the wrong bytes shows.
inline TableImage numberedImage() {
    TableImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    return image;
}

} // namespace tavrix
