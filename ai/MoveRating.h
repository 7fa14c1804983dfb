#pragma once
// Rates every move of a player for its behaviour. The rating reads the
// position and writes nothing: what it finds is returned.

#include "Board.h"

#include <cstdint>
#include <vector>

struct RatedMove {
    Move move;
    bool jump = false;
    int32_t captured = 0;  // the pieces the landing takes
    int32_t score = 0;
    friend bool operator==(const RatedMove&, const RatedMove&) = default;
};

struct Ratings {
    // Origins in reading order, each one's copies then its jumps, each in reading order.
    std::vector<RatedMove> moves;
    int32_t bestScore = 0;
    int32_t ties = 0;  // the moves rated best
    int first = -1;    // the first of them, -1 without a move
};

// Each move is rated as if tried alone on a fresh copy of the position. The
// ratings' storage is reused from call to call.
void RateMoves(const Board& position, int player, Behaviour behaviour, Ratings& into);
