/*
 * Turns the --legends layout name, if given, into legends and installs them; a layout that fails
 * is printed and never reaches setHostLegends.
 */
#include "tool/ToolLegends.h"

#include "legends/LayoutLegends.h"
#include "tool/TableToolCommon.h"

namespace tavrix {

bool installToolLegends(const ToolOptions& options) {
    if (!options.legends)
        return true;
    std::string error;
    std::optional<HostLegends> legends = layoutLegends(std::string_view(*options.legends), error);
    if (!legends) {
        printToolError(error);
        return false;
    }
    setHostLegends(std::move(*legends));
    return true;
}

} // namespace tavrix
