#pragma once
// The rating done the plain way: every move tried on its own copy of the
// position, cell by cell. The fast rating must agree with it exactly.

#include "Board.h"
#include "MoveRating.h"
#include "RandomSource.h"

// Rates as RateMoves does; returns how many of the moves leave their origin
// exposed, so that a test can tell the case came up.
int LiteralRateMoves(const Board& position, int me, Behaviour behaviour, Ratings& into);

// The suggestion drawn among the best as the advisor draws it.
Move LiteralSuggest(const Board& position, int me, Behaviour behaviour, RandomSource& random, Ratings& into);
