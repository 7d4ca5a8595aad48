#include "document/ConversionLosses.h"
#include "document/KeyPosition.h"
#include "document/TableKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

using Lines = std::vector<std::string>;

struct Filled {
    KeyPosition at; // row and column from 1
    std::vector<std::uint16_t> keys;
    int macro = 0;
};

// A table of `type` with the positions filled as the editor fills them: a
// macro called first, then its keys entered.
KeyTable tableWith(TableType type, const std::vector<Filled>& positions) {
    KeyTable table;
    setTableType(table, type);
    for (const Filled& filled : positions) {
        if (filled.macro > 0)
            keyEdit::callMacro(table, filled.at, filled.macro);
        keyEdit::enterKeys(table, filled.at, filled.keys);
    }
    return table;
}

TEST(ConversionLosses, NothingLostIsAnEmptyList) {
    const KeyTable bevra = tableWith({Chip::Bevra, Matrix::M8x8}, {{{0, 1, 1}, {0x04}}});
    EXPECT_EQ(conversionLosses(bevra, Chip::Sylvo), Lines{});
    const KeyTable pentra =
        tableWith({Chip::Pentra, Matrix::M16x8}, {{{2, 16, 8}, {0x04, 0x05}, 47}});
    EXPECT_EQ(conversionLosses(pentra, Chip::Quesk), Lines{});
    // The current chip and a refused conversion: nothing to tell.
    EXPECT_EQ(conversionLosses(bevra, Chip::Bevra), Lines{});
    const KeyTable wide = tableWith({Chip::Sylvo, Matrix::M16x8}, {{{0, 1, 1}, {0x04, 0x05}}});
    EXPECT_EQ(conversionLosses(wide, Chip::Mirsk), Lines{});
}

// Sequences in rows 0 to count - 1 of column 7 on FN1, and a single key.
KeyTable sylvoSequences(int count) {
    std::vector<Filled> positions = {{{1, 16, 1}, {0x29}}};
    for (int row = 1; row <= count; ++row)
        positions.push_back({{1, row, 8}, {0x04, 0x05, 0x06}});
    return tableWith({Chip::Sylvo, Matrix::M16x8}, positions);
}

TEST(ConversionLosses, SequencesKeepTheirFirstKeyAndLongRunsAreCounted) {
    Lines expected;
    for (int row = 0; row < 11; ++row)
        expected.push_back("FN1 row " + std::to_string(row) +
                           " col 7 keeps only the first of its 3 keys.");
    // Eleven are listed: a count of one would be no shorter.
    EXPECT_EQ(conversionLosses(sylvoSequences(11), Chip::Bevra), expected);

    expected.resize(10);
    expected.push_back("3 more positions keep only their first key.");
    EXPECT_EQ(conversionLosses(sylvoSequences(13), Chip::Quesk), expected);

    // The whole list leaves none of them to a count.
    Lines whole = expected;
    whole.pop_back();
    for (int row = 10; row < 13; ++row)
        whole.push_back("FN1 row " + std::to_string(row) +
                        " col 7 keeps only the first of its 3 keys.");
    EXPECT_EQ(conversionLosses(sylvoSequences(13), Chip::Quesk, LossList::Whole), whole);
    EXPECT_EQ(conversionLosses(sylvoSequences(13), TableType{Chip::Quesk, Matrix::M16x8},
                               LossList::Whole),
              whole);
}

// To a whole type: positions past the new matrix lose their keys, levels it
// lacks are dropped, and Combo left off where it could stay is named.
TEST(ConversionLosses, ToAWholeType) {
    const KeyTable bevra =
        tableWith({Chip::Bevra, Matrix::M16x8, true},
                  {{{0, 9, 1}, {0x04}}, {{0, 1, 1}, {0x05}}, {{1, 2, 2}, {0x06}}});
    EXPECT_EQ(conversionLosses(bevra, TableType{Chip::Bevra, Matrix::M8x8}),
              (Lines{"The matrix changes from 16x8 to 8x8.",
                     "Combo is dropped: the converted table has no mouse buttons.",
                     "Normal row 8 col 0 loses its key."}));
    EXPECT_EQ(conversionLosses(bevra, TableType{Chip::Pentra, Matrix::M20x12}),
              (Lines{"The matrix changes from 16x8 to 20x12.",
                     "Combo is dropped: Tavrix Pentra 20x12 tables have no mouse buttons.",
                     "The FN1 level is dropped with 1 position in use: Tavrix Pentra 20x12 "
                     "tables have no FN1 level."}));
    EXPECT_EQ(conversionLosses(bevra, TableType{Chip::Bevra, Matrix::M16x8, false}),
              Lines{"Combo is dropped: the converted table has no mouse buttons."});
}

TEST(ConversionLosses, MacroChipToSylvoLosesFn2TheMacrosAndTheirCalls) {
    const KeyTable pentra =
        tableWith({Chip::Pentra, Matrix::M16x8}, {{{0, 1, 1}, {0x04, 0x05}, 2},
                                                  {{0, 1, 2}, {0x06}},
                                                  {{2, 5, 3}, {0x07}},
                                                  {{2, 5, 4}, {0x08, 0x09}, 7}});
    EXPECT_EQ(conversionLosses(pentra, Chip::Sylvo),
              (Lines{"The FN2 level is dropped with 2 positions in use: Tavrix Sylvo 16x8 "
                     "tables have no FN2 level.",
                     "Macro 2 is dropped: Tavrix Sylvo 16x8 tables have no macros.",
                     "Macro 7 is dropped: Tavrix Sylvo 16x8 tables have no macros.",
                     "Normal row 0 col 0 calls macro 2 and becomes empty."}));
}

TEST(ConversionLosses, QueskHasNoMacro48) {
    const KeyTable pentra = tableWith({Chip::Pentra, Matrix::M20x12},
                                      {{{0, 20, 12}, {0x04}, 48}, {{0, 1, 1}, {0x05}, 1}});
    EXPECT_EQ(conversionLosses(pentra, Chip::Quesk),
              (Lines{"Macro 48 is dropped: Tavrix Quesk 20x12 tables hold macros 1 to 47 only.",
                     "Normal row 19 col 11 calls macro 48 and becomes empty."}));
}

TEST(ConversionLosses, TheMatrixChangeAndMirsksRows) {
    const KeyTable bevra = tableWith({Chip::Bevra, Matrix::M8x8, true}, {{{2, 8, 8}, {0x04}}});
    EXPECT_EQ(conversionLosses(bevra, Chip::Pentra), Lines{"The matrix changes from 8x8 to 16x8."});

    // Rows 7 and 8 (6 and 7 from 0) do not go to Mirsk, on any level.
    EXPECT_EQ(conversionLosses(bevra, Chip::Mirsk),
              (Lines{"Combo is dropped: Tavrix Mirsk 8x8 tables have no mouse buttons.",
                     "FN2 row 7 col 7 loses its key."}));
    const KeyTable sylvo = tableWith({Chip::Sylvo, Matrix::M8x8},
                                     {{{0, 6, 8}, {0x04, 0x05}}, {{1, 7, 1}, {0x04, 0x05}}});
    EXPECT_EQ(conversionLosses(sylvo, Chip::Mirsk), Lines{"FN1 row 6 col 0 loses its 2 keys."});

    // Nor do they come back: Mirsk's FN1 rows 7 and 8 stay behind.
    const KeyTable mirsk = tableWith(
        {Chip::Mirsk, Matrix::M8x8},
        {{{0, 1, 1}, {0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B}}, {{1, 8, 2}, {0x29}}});
    EXPECT_EQ(conversionLosses(mirsk, Chip::Quesk),
              (Lines{"The matrix changes from 8x8 to 16x8.",
                     "Normal row 0 col 0 keeps only the first of its 8 keys.",
                     "FN1 row 7 col 1 loses its key."}));
}

} // namespace
} // namespace tavrix
