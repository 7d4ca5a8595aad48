#include "vocabulary/HostLegends.h"

#include <utility>

namespace tavrix {
namespace {

// Read and written on the one thread that shows or prints keys.
HostLegends& installed() {
    static HostLegends legends;
    return legends;
}

} // namespace

void setHostLegends(HostLegends legends) {
    installed() = std::move(legends);
}

const HostLegends& hostLegends() {
    return installed();
}

const HostLegend* hostLegend(std::uint16_t usage) {
    const auto& byUsage = installed().byUsage;
    const auto it = byUsage.find(usage);
    return it == byUsage.end() ? nullptr : &it->second;
}

ScopedHostLegends::ScopedHostLegends(HostLegends legends) : m_previous(hostLegends()) {
    setHostLegends(std::move(legends));
}

ScopedHostLegends::~ScopedHostLegends() {
    setHostLegends(std::move(m_previous));
}

} // namespace tavrix
