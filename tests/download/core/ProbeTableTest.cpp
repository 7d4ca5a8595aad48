// The wiring probe: every Normal-level position sends a code of its own, the
// codes are keys a desktop leaves alone, the passes cover every position once,
// and only the Normal level of what the chip holds is changed.

#include "download/core/ProbeTable.h"
#include "download/core/Download.h"
#include "hid/VirtualChip.h"
#include "vocabulary/KeyVocabulary.h"

#include "NumberedImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace tavrix {
namespace {

KeyTable numberedTable(TableType type) {
    KeyTable table;
    setTableType(table, type);
    table.bytes = numberedImage();
    return table;
}

std::string name(TableType type) {
    return std::to_string(type.chip) + " " + std::string(matrixName(type.matrix));
}

// Every type, with the passes its Normal level takes: one code a position
// tells 92 positions apart; the sequences of Sylvo and Mirsk positions tell
// 270, a lead code and another.
struct TypeCase {
    TableType type;
    int passes;
};
const std::vector<TypeCase> everyType = {
    {{Chip::Bevra, Matrix::M8x8, false}, 1},   {{Chip::Bevra, Matrix::M16x8, false}, 2},
    {{Chip::Bevra, Matrix::M20x12, false}, 3}, {{Chip::Sylvo, Matrix::M8x8, false}, 1},
    {{Chip::Sylvo, Matrix::M16x8, true}, 1},   {{Chip::Sylvo, Matrix::M20x12, false}, 1},
    {{Chip::Pentra, Matrix::M16x8, false}, 2}, {{Chip::Pentra, Matrix::M20x12, false}, 3},
    {{Chip::Quesk, Matrix::M16x8, true}, 2},   {{Chip::Quesk, Matrix::M20x12, false}, 3},
    {{Chip::Mirsk, Matrix::M8x8, false}, 1},
};

TEST(ProbeCodes, AreKeysTheDesktopLeavesAloneAndComeBackAsThemselves) {
    const auto codes = probeCodes();
    const std::set<std::uint8_t> distinct(codes.begin(), codes.end());
    EXPECT_EQ(distinct.size(), codes.size());
    // Enough for an 8x8 matrix in one pass.
    EXPECT_GE(codes.size(), 64u);
    for (const std::uint8_t held :
         {0x29, 0x39, 0x46, 0x47, 0x53, 0x66, 0x7F, 0x80, 0x81, 0x82, 0x83, 0x84, 0xE0, 0xE3, 0xE7})
        EXPECT_EQ(distinct.count(held), 0u) << "code " << int(held);
    for (const std::uint8_t code : codes) {
        KeyEntry entry;
        ASSERT_TRUE(findKeyByUsage(code, entry)) << int(code);
        KeyEntry back;
        ASSERT_TRUE(findKeyByScanCode(entry.scanCode, back)) << int(code);
        EXPECT_EQ(back.usage, code);
    }
}

TEST(WiringProbe, PassesGiveEveryPositionKeysOfItsOwn) {
    const auto& codes = probeCodes();
    const auto isProbeCode = [&](std::uint8_t code) {
        return std::ranges::find(codes, code) != codes.end();
    };
    for (const TypeCase& c : everyType) {
        const TableType type = c.type;
        SCOPED_TRACE(name(type));
        const KeyTable user = numberedTable(type);
        const WiringProbe probe(user);
        const int rows = type.chip == Chip::Mirsk ? mirskWideRows : matrixRows(type.matrix);
        ASSERT_EQ(static_cast<int>(probe.positions().size()), rows * matrixColumns(type.matrix));
        EXPECT_EQ(probe.passCount(), c.passes);

        std::vector<KeyPosition> covered;
        for (int pass = 0; pass < probe.passCount(); ++pass) {
            const KeyTable table = probe.table(pass);
            std::set<ProbeKeys> sent;
            for (const KeyPosition& at : probe.positions()) {
                const int offset = *keyOffset(type, 0, at.row, at.column);
                ProbeKeys keys;
                for (int i = 0; i < keyWidth(type, 0, at.row); ++i) {
                    const std::uint8_t code = table.bytes[static_cast<std::size_t>(offset + i)];
                    if (code == 0) {
                        // Nothing after the keys.
                        for (int j = i; j < keyWidth(type, 0, at.row); ++j)
                            EXPECT_EQ(table.bytes[static_cast<std::size_t>(offset + j)], 0);
                        break;
                    }
                    keys.push_back(code);
                }
                if (keys.empty())
                    continue;
                ASSERT_LE(keys.size(), 2u);
                EXPECT_TRUE(std::ranges::all_of(keys, isProbeCode));
                // A lead opens a pair and never stands alone or second.
                EXPECT_EQ(probe.isLead(pass, keys.front()), keys.size() == 2);
                EXPECT_FALSE(probe.isLead(pass, keys.back()) && keys.size() == 2);
                EXPECT_TRUE(sent.insert(keys).second) << "keys twice at " << positionName(at);
                EXPECT_EQ(probe.positionOf(pass, keys), at);
                covered.push_back(at);
            }
            EXPECT_EQ(sent.size(), probe.positionsOfPass(pass).size());
        }
        EXPECT_EQ(covered, probe.positions());
    }
}

TEST(WiringProbe, ChangesOnlyTheNormalLevel) {
    struct Case {
        TableType type;
        int sentLength;
    };
    for (const Case& c : {Case{{Chip::Bevra, Matrix::M8x8, false}, 64},
                          Case{{Chip::Sylvo, Matrix::M16x8, false}, 1024},
                          Case{{Chip::Pentra, Matrix::M20x12, false}, 240},
                          Case{{Chip::Mirsk, Matrix::M8x8, false}, 384}}) {
        SCOPED_TRACE(name(c.type));
        const KeyTable user = numberedTable(c.type);
        const WiringProbe probe(user);
        EXPECT_EQ(probe.sentLength(), c.sentLength);
        const KeyTable table = probe.table(0);
        EXPECT_EQ(table.tableType, user.tableType);
        EXPECT_EQ(table.length, user.length);
        EXPECT_TRUE(std::equal(user.bytes.begin() + c.sentLength, user.bytes.end(),
                               table.bytes.begin() + c.sentLength));
    }
}

TEST(WiringProbe, ACodeOutsideThePassFindsNoPosition) {
    const WiringProbe probe(numberedTable({Chip::Bevra, Matrix::M20x12, false}));
    ASSERT_EQ(probe.passCount(), 3);
    EXPECT_FALSE(probe.isLead(0, probeCodes().back()));
    const std::uint8_t first = probeCodes().front();
    const std::uint8_t last = probeCodes().back();
    EXPECT_EQ(probe.positionOf(0, {first}), (KeyPosition{0, 1, 1}));
    EXPECT_FALSE(probe.positionOf(0, {0x29})); // Esc
    EXPECT_FALSE(probe.positionOf(0, {0x00}));
    EXPECT_FALSE(probe.positionOf(0, {first, first})); // no pairs on a chip of one code
    EXPECT_FALSE(probe.positionOf(2, {last}));         // the last pass has fewer positions
    EXPECT_FALSE(probe.positionOf(3, {first}));
    EXPECT_TRUE(probe.table(3).bytes[0] == 0);
}

TEST(WiringProbe, LeadsOnlyWhereOneCodeAPositionIsNotEnough) {
    const WiringProbe small(numberedTable({Chip::Sylvo, Matrix::M8x8, false}));
    for (const std::uint8_t code : probeCodes())
        EXPECT_FALSE(small.isLead(0, code));
    const WiringProbe large(numberedTable({Chip::Sylvo, Matrix::M20x12, false}));
    const std::uint8_t lead = probeCodes().back();
    ASSERT_TRUE(large.isLead(0, lead));
    EXPECT_FALSE(large.positionOf(0, {lead})); // a lead alone
    EXPECT_FALSE(large.positionOf(0, {lead, lead}));
    EXPECT_EQ(large.positionOf(0, {probeCodes()[89]}), (KeyPosition{0, 8, 6}));
    EXPECT_EQ(large.positionOf(0, {probeCodes()[90], probeCodes()[0]}), (KeyPosition{0, 8, 7}));
    EXPECT_EQ(large.positionOf(0, {lead, probeCodes()[59]}), (KeyPosition{0, 20, 12}));
}

TEST(SendTableStart, SendsTheStartInTheWholeTablesForm) {
    VirtualChip chip({0xFFF0, 0x0100, 8}, "probe");
    const KeyTable user = numberedTable({Chip::Pentra, Matrix::M20x12, false});
    const WiringProbe probe(user);
    const KeyTable table = probe.table(0);
    ASSERT_TRUE(sendTableStart(chip, table.bytes, table.length, probe.sentLength()));
    ASSERT_EQ(chip.reports().size(), 60u);
    EXPECT_EQ(chip.reports().back().size(), 7u); // two address bytes: a 1920-byte table
    EXPECT_TRUE(std::equal(table.bytes.begin(), table.bytes.begin() + 240, chip.memory().begin()));
    EXPECT_FALSE(sendTableStart(chip, table.bytes, table.length, table.length + 4));
    EXPECT_FALSE(sendTableStart(chip, table.bytes, table.length, -4));
}

TEST(VirtualChipPress, SendsThePositionsBytesOfTheTableItHolds) {
    VirtualChip chip({0xFFF0, 0x0100, 8}, "panel");
    TableImage image{};
    image[8] = 0x04;
    image[10] = 0x05; // a zero between keys is skipped
    image[16] = 0x06;
    ASSERT_TRUE(sendTable(chip, image, 64));
    chip.wire({{8, 8}, {16, 1}, {24, 8}});
    EXPECT_EQ(chip.press(0), (std::vector<std::uint8_t>{0x04, 0x05}));
    EXPECT_EQ(chip.press(1), (std::vector<std::uint8_t>{0x06}));
    EXPECT_TRUE(chip.press(2).empty());
    EXPECT_TRUE(chip.press(3).empty()); // not wired
}

} // namespace
} // namespace tavrix
