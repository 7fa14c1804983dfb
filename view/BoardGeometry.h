#pragma once
// Where the cells sit on the board picture, and which cell a pixel hits.

#include "GameTypes.h"

#include <QRect>

#include <cstdint>

// Right and Bottom are exclusive, as the cell covers Left..Right - 1.
struct CellRectangle {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    friend constexpr bool operator==(const CellRectangle&, const CellRectangle&) = default;
};

constexpr int CellSize = 35;
constexpr int BoardPixels = 500;

CellRectangle CellRect(int32_t x, int32_t y);
inline CellRectangle CellRect(CellPoint p) { return CellRect(p.x, p.y); }

// The cell under pixel (X, Y) of the board, or (0, 0).
CellPoint PointToCell(int32_t X, int32_t Y);
