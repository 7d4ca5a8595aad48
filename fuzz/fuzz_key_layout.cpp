// Arbitrary bytes as a keyboard layout file. Nothing may crash; a refusal
// always says why. A layout that is taken has finite key outlines of a
// positive size, positions and options either both given (within their
// limits) or both -1, no more keys than a keyboard has, and a bounding box
// that holds every shown key under any choice of options. The matrix warning
// speaks exactly when keys lie outside. Reading the same bytes twice gives
// the same layout.

#include "FuzzRequire.h"
#include "layout/KeyLayout.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace tavrix;

bool finite(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

void checkKey(const LayoutKey& key) {
    REQUIRE(finite(key.rect));
    REQUIRE(key.rect.width() > 0 && key.rect.height() > 0);
    REQUIRE(finite(key.secondRect));
    REQUIRE(key.secondRect.isNull() || (key.secondRect.width() > 0 && key.secondRect.height() > 0));
    REQUIRE(std::isfinite(key.rotation));
    REQUIRE(std::isfinite(key.rotationOrigin.x()) && std::isfinite(key.rotationOrigin.y()));
    REQUIRE(key.row >= -1 && key.column >= -1);
    REQUIRE((key.row == -1) == (key.column == -1));
    REQUIRE(key.row <= maxLayoutPosition && key.column <= maxLayoutPosition);
    REQUIRE(key.group >= -1 && key.option >= -1);
    REQUIRE((key.group == -1) == (key.option == -1));
    REQUIRE(key.group <= maxLayoutOption && key.option <= maxLayoutOption);
}

// The box holds every key shown, however it is turned; a little slack for
// the rounding of a rotation.
void checkBounds(const KeyLayout& layout, const std::vector<int>& chosen) {
    const std::vector<LayoutKey> shown = layout.shownKeys(chosen);
    const QRectF box = layout.bounds(chosen);
    REQUIRE(finite(box));
    REQUIRE(shown.empty() == box.isNull());
    for (const LayoutKey& key : shown) {
        const QRectF drawn = key.transform().mapRect(key.rect);
        REQUIRE(finite(drawn));
        const double slack = 1e-6 * (1 + std::fabs(drawn.x()) + std::fabs(drawn.y()) +
                                     std::fabs(drawn.width()) + std::fabs(drawn.height()));
        REQUIRE(drawn.left() >= box.left() - slack && drawn.right() <= box.right() + slack);
        REQUIRE(drawn.top() >= box.top() - slack && drawn.bottom() <= box.bottom() + slack);
        if (key.group >= 0)
            REQUIRE(key.option == layout.shownOption(key.group, chosen));
    }
}

void checkMatrixWarning(const KeyLayout& layout) {
    for (const Matrix matrix : {Matrix::M8x8, Matrix::M16x8, Matrix::M20x12}) {
        const std::vector<const LayoutKey*> outside = keysOutsideMatrix(layout, matrix);
        std::set<std::pair<int, int>> named;
        for (const LayoutKey* key : outside) {
            REQUIRE(key->hasPosition() && layout.shows(*key, {}));
            REQUIRE(key->row >= matrixRows(matrix) || key->column >= matrixColumns(matrix));
            REQUIRE(named.insert({key->row, key->column}).second);
        }
        const std::string warning = outsideMatrixWarning(outside, matrix);
        REQUIRE(warning.empty() == outside.empty());
        REQUIRE(warning.empty() || warning.rfind("WARNING: ", 0) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const std::optional<KeyLayout> layout = readKeyLayout(json, error);
    if (!layout) {
        REQUIRE(!error.isEmpty());
        return 0;
    }

    QString again;
    const std::optional<KeyLayout> second = readKeyLayout(json, again);
    REQUIRE(second && second->keys.size() == layout->keys.size() && second->name == layout->name);
    REQUIRE(layout->keys.size() + layout->blockers.size() <= maxLayoutKeys);

    for (const LayoutKey& key : layout->keys)
        checkKey(key);
    for (const LayoutKey& blocker : layout->blockers) {
        checkKey(blocker);
        REQUIRE(blocker.group >= 0);
    }
    const int groups = layout->groupCount();
    REQUIRE(groups >= 0 && groups <= maxLayoutOption + 1);

    // Every group's option 0, every group's option 1, and group 0 on an
    // option from the first byte, which may be one that no key has.
    checkBounds(*layout, {});
    checkBounds(*layout, std::vector<int>(static_cast<std::size_t>(groups), 1));
    checkBounds(*layout, {size > 0 ? data[0] % 70 : 0});
    checkMatrixWarning(*layout);
    return 0;
}
