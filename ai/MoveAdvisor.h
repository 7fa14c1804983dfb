#pragma once
// The suggestion of every turn: the moves rated, one of the best drawn at
// random, and the hint walk through the others.

#include "MoveRating.h"
#include "Players.h"
#include "RandomSource.h"

class MoveAdvisor : public Advisor {
public:
    explicit MoveAdvisor(RandomSource& random) : random(random) {}

    Move Suggest(const Board& position, int player, Behaviour behaviour) override;
    // The next best-rated move after the one the hints reached last (the
    // first of them after a rating), wrapping round; NoMove without one.
    Move NextHint();

    // The last rating; empty before the first.
    const Ratings& LastRatings() const { return ratings; }

private:
    RandomSource& random;
    Ratings ratings;
    int hint = -1;
};
