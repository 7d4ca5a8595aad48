#include "VendorId.h"

namespace tavrix {

std::uint16_t TavrixVendorId() {
    return static_cast<std::uint16_t>(TAVRIX_VENDOR_ID);
}

} // namespace tavrix
