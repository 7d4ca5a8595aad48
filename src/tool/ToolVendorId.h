#pragma once

// The chips' vendor ID in force for tavrix-table: --vendor-id, then the
// sources the editor reads too (see VendorId.h).

#include "hid/vendor/VendorId.h"
#include "tool/args/TableToolArgs.h"

namespace tavrix {

VendorIdChoice toolVendorId(const ToolOptions& options);

} // namespace tavrix
