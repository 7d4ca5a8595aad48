// Arbitrary bytes as a HID report descriptor. Nothing may crash, and the
// answer must be what the header promises, read off the descriptor by a walk
// of its own: empty for an item cut off or a Pop without a Push; else the
// byte length of the longest feature report plus one for the report ID, 0
// when there is none, at most 0xFFFF. Pushes nested deeper than the kernel's
// four levels may be refused (the header leaves "too deep" open); shallower
// ones may not. A descriptor cut at an item boundary is one too, and the
// items behind the cut can only add to its reports or break it.

#include "FuzzRequire.h"
#include "hid/ReportDescriptor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace {

// What the USB HID rules for report descriptors make of the descriptor.
struct Reading {
    bool malformed = false;        // an item cut off, or a Pop without a Push
    std::size_t deepestPush = 0;   // the most levels pushed at once
    std::uint16_t length = 0;      // the promised answer if not malformed
    std::vector<std::size_t> ends; // where each whole item ends
};

// Far beyond any length the 16-bit answer can tell, and far from wrapping.
constexpr std::uint64_t bitsCeiling = std::uint64_t{1} << 48;

std::uint64_t addBits(std::uint64_t a, std::uint64_t b) {
    return std::min(std::min(a, bitsCeiling) + std::min(b, bitsCeiling), bitsCeiling);
}

Reading readDescriptor(std::span<const std::uint8_t> bytes) {
    struct State {
        std::uint64_t size = 0, count = 0, id = 0;
    };
    Reading reading;
    State state;
    std::vector<State> stack;
    std::map<std::uint64_t, std::uint64_t> bitsOfReport;
    std::size_t at = 0;
    while (at < bytes.size() && !reading.malformed) {
        const std::uint8_t prefix = bytes[at];
        if (prefix == 0xFE) { // long item: size, tag, data
            if (at + 3 > bytes.size() || at + 3 + bytes[at + 1] > bytes.size()) {
                reading.malformed = true;
                break;
            }
            at += 3 + bytes[at + 1];
            reading.ends.push_back(at);
            continue;
        }
        const std::size_t size = (prefix & 3) == 3 ? 4 : prefix & 3;
        if (at + 1 + size > bytes.size()) {
            reading.malformed = true;
            break;
        }
        std::uint64_t value = 0; // unsigned, little-endian
        for (std::size_t i = 0; i < size; ++i)
            value += std::uint64_t{bytes[at + 1 + i]} << (8 * i);
        at += 1 + size;
        reading.ends.push_back(at);

        const int type = (prefix >> 2) & 3; // 0 main, 1 global, 2 local
        const int tag = prefix >> 4;
        if (type == 0 && tag == 0xB) { // Feature
            bitsOfReport[state.id] = addBits(bitsOfReport[state.id], state.size * state.count);
        } else if (type == 1) {
            switch (tag) {
            case 7:
                state.size = value;
                break;
            case 8:
                state.id = value;
                break;
            case 9:
                state.count = value;
                break;
            case 0xA:
                stack.push_back(state);
                reading.deepestPush = std::max(reading.deepestPush, stack.size());
                break;
            case 0xB:
                if (stack.empty()) {
                    reading.malformed = true;
                } else {
                    state = stack.back();
                    stack.pop_back();
                }
                break;
            default:
                break;
            }
        }
    }
    std::uint64_t longest = 0;
    for (const auto& [id, bits] : bitsOfReport)
        longest = std::max(longest, (bits + 7) / 8);
    reading.length =
        static_cast<std::uint16_t>(longest == 0 ? 0 : std::min<std::uint64_t>(longest + 1, 0xFFFF));
    return reading;
}

// The kernel keeps four levels of pushed state.
constexpr std::size_t kernelPushLevels = 4;

void checkAnswer(const Reading& reading, const std::optional<std::uint16_t>& answer) {
    if (reading.malformed)
        REQUIRE(!answer);
    else if (reading.deepestPush <= kernelPushLevels)
        REQUIRE(answer && *answer == reading.length);
    else
        REQUIRE(!answer || *answer == reading.length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<std::uint16_t> answer = tavrix::featureReportByteLength(bytes);
    REQUIRE(tavrix::featureReportByteLength(bytes) == answer);
    const Reading reading = readDescriptor(bytes);
    checkAnswer(reading, answer);
    // The answer never counts the report ID byte alone.
    REQUIRE(!answer || *answer != 1);

    // The descriptor cut after one of its items, the item picked by the
    // first byte: a broken head breaks the whole, and the items behind a
    // sound head may only make its reports longer (or break them).
    const std::vector<std::size_t>& ends = reading.ends;
    if (!ends.empty()) {
        const std::span<const std::uint8_t> head = bytes.first(ends[data[0] % ends.size()]);
        const std::optional<std::uint16_t> headAnswer = tavrix::featureReportByteLength(head);
        checkAnswer(readDescriptor(head), headAnswer);
        if (!headAnswer)
            REQUIRE(!answer);
        else if (answer)
            REQUIRE(*answer >= *headAnswer);
    }
    return 0;
}
