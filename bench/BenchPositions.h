#pragma once
// Positions for the benchmarks, made the same way on every run.

#include "Board.h"
#include "MoveRating.h"
#include "RandomSource.h"

#include <random>
#include <utility>
#include <vector>

// The first of the tied moves, every time.
struct FirstOfTies : RandomSource {
    int32_t Draw(int32_t) override { return 1; }
};

inline Board WorkedExample()
{
    Board board;
    for (auto [x, y] : {std::pair{2, 2}, {3, 2}, {2, 3}})
        board.Set({x, y}, 1);
    for (auto [x, y] : {std::pair{5, 2}, {4, 4}, {1, 5}})
        board.Set({x, y}, 2);
    return board;
}

// The most moves a player can have comes near 570: every own piece has at most 24
// cells around it, and own pieces crowd out each other's empty cells. Rows of Blues
// two deep with two empty rows between, and a few enemies in the gaps.
inline Board StripedPosition()
{
    static const char* const rows[BoardSize] = {
        "..2.......", "1111111111", "1111111111", "......3...", "4.........",
        "1111111111", "1111111111", ".....2....", "........5.", "1111111111",
    };
    Board board;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            const char c = rows[y - 1][x - 1];
            board.Set({x, y}, c == '.' ? 0 : static_cast<uint8_t>(c - '0'));
        }
    return board;
}

// A crowded position: many Blues among empty cells and scattered enemies, searched
// until the Blues have between lo and hi moves.
inline Board CrowdedPosition(int lo, int hi, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> enemy(2, PlayerCount);
    Ratings ratings;
    Board board;
    for (;;) {
        const double ownShare = 0.25 + 0.3 * unit(rng);
        const double enemyShare = 0.05 + 0.2 * unit(rng);
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x) {
                const double r = unit(rng);
                board.Set({x, y}, r < ownShare ? 1 : r < ownShare + enemyShare ? static_cast<uint8_t>(enemy(rng)) : 0);
            }
        RateMoves(board, 1, Behaviour::Normal, ratings);
        const int moves = static_cast<int>(ratings.moves.size());
        if (moves >= lo && moves <= hi)
            return board;
    }
}
