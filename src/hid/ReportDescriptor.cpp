#include "hid/ReportDescriptor.h"

#include <algorithm>
#include <map>
#include <vector>

namespace tavrix {
namespace {

// Item prefixes with their size bits cleared: bits 2-3 the type, 4-7 the tag.
constexpr std::uint8_t mainFeature = 0xB0;
constexpr std::uint8_t globalReportSize = 0x74;
constexpr std::uint8_t globalReportId = 0x84;
constexpr std::uint8_t globalReportCount = 0x94;
constexpr std::uint8_t globalPush = 0xA4;
constexpr std::uint8_t globalPop = 0xB4;
constexpr std::uint8_t longItemPrefix = 0xFE;

// The kernel keeps four levels of pushed state; a descriptor needing more
// is refused there, and a deep stack is all a hostile one could cost here.
constexpr std::size_t maxPushDepth = 16;
constexpr std::uint64_t maxReportBits = std::uint64_t{1} << 40;

struct Globals {
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint32_t reportId = 0;
};

std::uint32_t itemData(std::span<const std::uint8_t> data) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < data.size(); ++i)
        value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    return value;
}

} // namespace

std::optional<std::uint16_t> featureReportByteLength(std::span<const std::uint8_t> descriptor) {
    Globals globals;
    std::vector<Globals> pushed;
    std::map<std::uint32_t, std::uint64_t> featureBits; // by report ID

    std::size_t at = 0;
    while (at < descriptor.size()) {
        const std::uint8_t prefix = descriptor[at];
        if (prefix == longItemPrefix) {
            // Long items carry no report layout; skip them whole.
            if (descriptor.size() - at < 3)
                return std::nullopt;
            const std::size_t size = descriptor[at + 1];
            if (descriptor.size() - at < 3 + size)
                return std::nullopt;
            at += 3 + size;
            continue;
        }
        const std::size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
        if (descriptor.size() - at - 1 < size)
            return std::nullopt;
        const std::uint32_t value = itemData(descriptor.subspan(at + 1, size));
        at += 1 + size;

        switch (prefix & 0xFC) {
        case globalReportSize:
            globals.reportSize = value;
            break;
        case globalReportCount:
            globals.reportCount = value;
            break;
        case globalReportId:
            globals.reportId = value;
            break;
        case globalPush:
            if (pushed.size() == maxPushDepth)
                return std::nullopt;
            pushed.push_back(globals);
            break;
        case globalPop:
            if (pushed.empty())
                return std::nullopt;
            globals = pushed.back();
            pushed.pop_back();
            break;
        case mainFeature: {
            // Saturates long before the 64 bits could wrap.
            const std::uint64_t itemBits =
                std::min(static_cast<std::uint64_t>(globals.reportSize) * globals.reportCount,
                         maxReportBits);
            std::uint64_t& bits = featureBits[globals.reportId];
            bits = std::min(bits + itemBits, maxReportBits);
            break;
        }
        default:
            break;
        }
    }

    std::uint64_t longest = 0;
    for (const auto& [id, bits] : featureBits)
        longest = std::max(longest, (bits + 7) / 8);
    if (longest == 0)
        return std::uint16_t{0};
    // The length is a 16-bit field; a report that long cannot be a chip's.
    return static_cast<std::uint16_t>(std::min<std::uint64_t>(longest + 1, 0xFFFF));
}

} // namespace tavrix
