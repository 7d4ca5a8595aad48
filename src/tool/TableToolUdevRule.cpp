// udev-rule: the rule the build installs, for the vendor ID in force, so that
// a machine is set up for chips of any maker without building the program.

#include "UdevRuleTemplate.h"
#include "tool/TableToolCommon.h"
#include "tool/TableToolDownload.h"

#include <iostream>
#include <string>

namespace tavrix {

int runUdevRule(const ToolOptions&, const VendorIdChoice& vendor) {
    // udev compares the IDs as the kernel writes them: four lower-case hex
    // digits, without 0x.
    const std::string placeholder = "@TAVRIX_UDEV_VENDOR@";
    std::string rule = udevRuleTemplate;
    for (std::size_t at = rule.find(placeholder); at != std::string::npos;
         at = rule.find(placeholder, at))
        rule.replace(at, placeholder.size(), vendorIdText(vendor.id).substr(2));
    std::cout << rule;
    return exitOk;
}

} // namespace tavrix
