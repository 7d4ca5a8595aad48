#include "download/core/ProbeTable.h"

#include "download/core/Download.h"
#include "vocabulary/EvdevCodes.h"
#include "vocabulary/KeyVocabulary.h"

#include <algorithm>
#include <array>

namespace tavrix {
namespace {

// The keys of the HID keyboard page; the modifiers (0xE0 up) lie beyond.
// Power, the media keys and the lock keys of that page (LockCaps ...) have
// no PC scan code, so they do not come back as themselves.
constexpr std::uint8_t firstKeyCode = 0x04;
constexpr std::uint8_t lastKeyCode = 0xA4;
// Two leads, each opening a run of the other codes: with 92 codes, 270 keys
// in a pass, more than the 240 positions of a 20x12 matrix.
constexpr std::size_t leadCount = 2;

// Keys the desktop or the finder itself would act on.
constexpr std::array<std::uint8_t, 6> heldBack{
    0x29, // Esc: ends the search
    0x39, // CapsLock
    0x46, // Print Screen: a desktop's screenshot
    0x47, // ScrollLock
    0x53, // NumLock
    0x9A, // SysReq
};

// The key's scan code finds the key again, and a keyboard can send it.
bool comesBackAsItself(std::uint8_t code) {
    KeyEntry entry;
    if (!findKeyByUsage(code, entry) || entry.scanCode == 0)
        return false;
    KeyEntry back;
    return findKeyByScanCode(entry.scanCode, back) && back.usage == code &&
           evdevFromScanCode(entry.scanCode) != 0;
}

std::vector<std::uint8_t> makeProbeCodes() {
    std::vector<std::uint8_t> codes;
    for (int code = firstKeyCode; code <= lastKeyCode; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        if (std::ranges::find(heldBack, c) != heldBack.end())
            continue;
        if (comesBackAsItself(c))
            codes.push_back(c);
    }
    return codes;
}

} // namespace

std::span<const std::uint8_t> probeCodes() {
    static const std::vector<std::uint8_t> codes = makeProbeCodes();
    return codes;
}

WiringProbe::WiringProbe(const KeyTable& userTable) : m_user(chipTable(userTable)) {
    const TableType type = m_user.tableType;
    m_pairs = true;
    for (int row = 1; row <= matrixRows(type.matrix); ++row) {
        for (int column = 1; column <= matrixColumns(type.matrix); ++column) {
            const std::optional<int> offset = keyOffset(type, 0, row, column);
            if (!offset)
                continue;
            m_positions.push_back({0, row, column});
            m_sentLength = std::max(m_sentLength, *offset + keyWidth(type, 0, row));
            m_pairs = m_pairs && keyWidth(type, 0, row) >= 2;
        }
    }
    // Whole reports: the last one carries the bytes behind the level, which
    // stay the user's.
    m_sentLength = std::min(m_user.length, reportCount(m_sentLength) * bytesPerReport);
}

std::size_t WiringProbe::perPass() const {
    const std::size_t codes = probeCodes().size();
    return m_pairs ? (codes - leadCount) * (leadCount + 1) : codes;
}

std::size_t WiringProbe::singles(std::size_t count) const {
    // Leads are kept back only when one code a position is not enough.
    const std::size_t codes = probeCodes().size();
    return m_pairs && count > codes ? codes - leadCount : codes;
}

int WiringProbe::passCount() const {
    const std::size_t each = perPass();
    return static_cast<int>((m_positions.size() + each - 1) / each);
}

std::vector<KeyPosition> WiringProbe::positionsOfPass(int pass) const {
    const std::size_t each = perPass();
    const auto first = static_cast<std::size_t>(std::max(pass, 0)) * each;
    if (pass < 0 || first >= m_positions.size())
        return {};
    const auto last = std::min(first + each, m_positions.size());
    return {m_positions.begin() + static_cast<std::ptrdiff_t>(first),
            m_positions.begin() + static_cast<std::ptrdiff_t>(last)};
}

ProbeKeys WiringProbe::keysOf(int pass, std::size_t index) const {
    const std::size_t count = positionsOfPass(pass).size();
    if (index >= count)
        return {};
    const std::span<const std::uint8_t> codes = probeCodes();
    const std::size_t alone = singles(count);
    if (index < alone)
        return {codes[index]};
    // The leads are the last codes; each opens a run of the other codes.
    const std::size_t paired = index - alone;
    return {codes[alone + paired / alone], codes[paired % alone]};
}

bool WiringProbe::isLead(int pass, std::uint8_t code) const {
    const std::span<const std::uint8_t> codes = probeCodes();
    const std::size_t alone = singles(positionsOfPass(pass).size());
    return std::find(codes.begin() + static_cast<std::ptrdiff_t>(alone), codes.end(), code) !=
           codes.end();
}

KeyTable WiringProbe::table(int pass) const {
    KeyTable probe = m_user;
    const TableType type = probe.tableType;
    for (const KeyPosition& at : m_positions) {
        const auto offset = static_cast<std::size_t>(*keyOffset(type, 0, at.row, at.column));
        std::fill_n(probe.bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                    keyWidth(type, 0, at.row), std::uint8_t{0});
    }
    const std::vector<KeyPosition> probed = positionsOfPass(pass);
    for (std::size_t i = 0; i < probed.size(); ++i) {
        const KeyPosition& at = probed[i];
        const auto offset = static_cast<std::size_t>(*keyOffset(type, 0, at.row, at.column));
        const ProbeKeys keys = keysOf(pass, i);
        std::ranges::copy(keys, probe.bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    recountMacrosInUse(probe);
    return probe;
}

std::optional<KeyPosition> WiringProbe::positionOf(int pass, const ProbeKeys& keys) const {
    const std::vector<KeyPosition> probed = positionsOfPass(pass);
    const std::span<const std::uint8_t> codes = probeCodes();
    const std::size_t alone = singles(probed.size());
    const auto indexOf = [&](std::uint8_t code) {
        return static_cast<std::size_t>(std::ranges::find(codes, code) - codes.begin());
    };
    std::size_t index = 0;
    if (keys.size() == 1 && indexOf(keys[0]) < alone) {
        index = indexOf(keys[0]);
    } else if (keys.size() == 2 && isLead(pass, keys[0]) && indexOf(keys[1]) < alone) {
        index = alone + (indexOf(keys[0]) - alone) * alone + indexOf(keys[1]);
    } else {
        return std::nullopt;
    }
    if (index >= probed.size())
        return std::nullopt;
    return probed[index];
}

} // namespace tavrix
