// The wording of a refused table type, which the tool's usage errors and the
// Change Table Type dialog both show.

#include "document/TypeRefusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

TEST(TypeRefusal, SaysWhatTheChipHasAndWhatCannotBeCombo) {
    struct Case {
        TableType type;
        const char* why; // empty for a type that can be made
    };
    const Case cases[] = {
        {{Chip::Sylvo, Matrix::M16x8, true}, ""},
        {{Chip::Quesk, Matrix::M20x12, false}, ""},
        {{Chip::Pentra, Matrix::M8x8, false},
         "Tavrix Pentra has no 8x8 table (it has 16x8, 20x12)"},
        {{Chip::Mirsk, Matrix::M16x8, true}, "Tavrix Mirsk has no 16x8 table (it has 8x8)"},
        {{Chip::Mirsk, Matrix::M8x8, true}, "Tavrix Mirsk tables cannot be Combo"},
        {{Chip::Sylvo, Matrix::M20x12, true}, "20x12 tables cannot be Combo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(whyTypeIsRefused(c.type), c.why);
    }
}

TEST(TypeRefusal, NamesSeveralMissingMatricesAsAlternatives) {
    const std::vector<Matrix> two = {Matrix::M16x8, Matrix::M20x12};
    EXPECT_EQ(whyMatricesAreMissing(Chip::Mirsk, two),
              "Tavrix Mirsk has no 16x8 or 20x12 table (it has 8x8)");
    const std::vector<Matrix> three = {Matrix::M8x8, Matrix::M16x8, Matrix::M20x12};
    EXPECT_EQ(matrixAlternatives(three), "8x8, 16x8 or 20x12");
    EXPECT_EQ(matrixAlternatives({}), "");
}

} // namespace
} // namespace tavrix
