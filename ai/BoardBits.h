#pragma once
// The board as a 100-bit set, one bit per cell in reading order, with the
// squares around every cell precomputed. Ascending bits are reading order.

#include "GameTypes.h"

#include <array>
#include <cstdint>

namespace boardbits {

__extension__ typedef unsigned __int128 Bits;

// A board with a one-cell border, row-major, for neighbour sums without bound tests.
constexpr int PadWidth = BoardSize + 2;
constexpr int PadCells = PadWidth * PadWidth;

constexpr int Index(int x, int y) { return CellIndex({x, y}); }
constexpr Bits Bit(int i) { return Bits(1) << i; }

struct Tables {
    std::array<Bits, CellCount> square3{};  // distance <= 1, the cell included
    std::array<Bits, CellCount> square5{};  // distance <= 2, the cell included
    std::array<Bits, CellCount> ring{};     // distance exactly 2
    std::array<CellPoint, CellCount> cell{};
    std::array<int16_t, CellCount> pad{};
};

constexpr Tables MakeTables()
{
    Tables t;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            const int i = Index(x, y);
            t.cell[i] = {x, y};
            t.pad[i] = static_cast<int16_t>(y * PadWidth + x);
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int cx = x + dx, cy = y + dy;
                    if (cx < 1 || cx > BoardSize || cy < 1 || cy > BoardSize)
                        continue;
                    const Bits b = Bit(Index(cx, cy));
                    const int d = (dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy) ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
                    t.square5[i] |= b;
                    if (d <= 1)
                        t.square3[i] |= b;
                    else
                        t.ring[i] |= b;
                }
        }
    return t;
}

inline constexpr Tables kTables = MakeTables();

inline int Lowest(Bits b)
{
    const auto lo = static_cast<uint64_t>(b);
    return lo != 0 ? __builtin_ctzll(lo) : 64 + __builtin_ctzll(static_cast<uint64_t>(b >> 64));
}

// For the few bits of a small intersection; no popcount instruction is assumed.
inline int CountFew(Bits b)
{
    int n = 0;
    for (; b != 0; b &= b - 1)
        ++n;
    return n;
}

}  // namespace boardbits
