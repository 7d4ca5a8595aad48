#include "document/TypeRefusal.h"

#include "document/CoreText.h"
#include "document/HeaderBlock.h"

#include <vector>

namespace tavrix {

std::string matrixAlternatives(std::span<const Matrix> matrices) {
    if (matrices.empty())
        return {};
    std::string list(matrixName(matrices.front()));
    if (matrices.size() == 1)
        return list;
    for (std::size_t i = 1; i + 1 < matrices.size(); ++i)
        list = fillArguments(coreText("TypeRefusal", "%1, %2", "between items of a list"),
                             {list, matrixName(matrices[i])});
    //: The last two items of a list of alternatives, such as "8x8, 16x8 or 20x12"
    return fillArguments(coreText("TypeRefusal", "%1 or %2"), {list, matrixName(matrices.back())});
}

std::string whyMatricesAreMissing(Chip chip, std::span<const Matrix> missing) {
    std::string kept;
    for (int m = 0; m < matrixCount; ++m)
        if (typeExists({chip, static_cast<Matrix>(m), false}))
            kept.append(kept.empty() ? "" : ", ").append(matrixName(static_cast<Matrix>(m)));
    //: %1 is a chip, %2 one or more matrices, %3 those it has:
    //: "Tavrix Pentra has no 8x8 table (it has 16x8, 20x12)"
    return fillArguments(coreText("TypeRefusal", "%1 has no %2 table (it has %3)"),
                         {chipNames[chip], matrixAlternatives(missing), kept});
}

std::string whyComboIsRefused(TableType type) {
    if (comboAllowed(type))
        return {};
    //: %1 is a chip or a matrix: "20x12 tables cannot be Combo"
    return fillArguments(
        coreText("TypeRefusal", "%1 tables cannot be Combo"),
        {type.chip == Chip::Mirsk ? chipNames[type.chip] : matrixName(type.matrix)});
}

std::string whyTypeIsRefused(TableType type) {
    if (!typeExists(type))
        return whyMatricesAreMissing(type.chip, std::span(&type.matrix, 1));
    return type.combo ? whyComboIsRefused(type) : std::string();
}

} // namespace tavrix
