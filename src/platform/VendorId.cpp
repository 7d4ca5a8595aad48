#include "platform/VendorId.h"

namespace tavrix {

std::uint16_t tavrixVendorId() {
    return static_cast<std::uint16_t>(TAVRIX_VENDOR_ID);
}

} // namespace tavrix
