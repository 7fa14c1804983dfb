#include "BoardGeometry.h"

#include <array>
#include <cmath>

namespace {
// Columns lie 44.9 pixels apart and rows 44.8, rounded half to even; the
// openings of the board picture's grid are cut to exactly these places.
constexpr std::array<int32_t, BoardSize + 1> ColumnLeft{0, 30, 75, 120, 165, 210, 254, 299, 344, 389, 434};
constexpr std::array<int32_t, BoardSize + 1> RowTop{0, 25, 70, 115, 159, 204, 249, 294, 339, 383, 428};

int32_t HitIndex(int32_t pixel, int32_t origin)
{
    // The eleventh band (the margin after the last cell) folds to 0.
    const int32_t k = static_cast<int32_t>(std::trunc((pixel - origin) / 45.0 + 1)) % 11;
    return k >= 1 && k <= BoardSize ? k : 0;
}
}  // namespace

CellRectangle CellRect(int32_t x, int32_t y)
{
    if (!CellPoint{x, y}.OnBoard())
        return {};
    const int32_t left = ColumnLeft[x];
    const int32_t top = RowTop[y];
    return {left, top, left + CellSize, top + CellSize};
}

CellPoint PointToCell(int32_t X, int32_t Y)
{
    const int32_t column = HitIndex(X, 25);
    const int32_t row = HitIndex(Y, 20);
    if (column == 0 || row == 0)
        return NoCell;
    return {column, row};
}
