#include "MoveAdvisor.h"

Move MoveAdvisor::Suggest(const Board& position, int player, Behaviour behaviour)
{
    RateMoves(position, player, behaviour, ratings);
    hint = ratings.first;
    if (ratings.first < 0)
        return NoMove;
    // Among equals the draw decides: the k-th best-rated move in the order rated.
    int chosen = ratings.first;
    if (ratings.ties > 1) {
        const int32_t k = random.Draw(ratings.ties);
        int32_t seen = 0;
        for (int n = ratings.first; n < static_cast<int>(ratings.moves.size()); ++n)
            if (ratings.moves[n].score == ratings.bestScore && ++seen == k) {
                chosen = n;
                break;
            }
    }
    return ratings.moves[chosen].move;
}

Move MoveAdvisor::NextHint()
{
    const int count = static_cast<int>(ratings.moves.size());
    auto find = [&](int from) {
        for (int n = from; n < count; ++n)
            if (ratings.moves[n].score == ratings.bestScore)
                return n;
        return -1;
    };
    int n = find(hint + 1);
    if (n < 0)
        n = find(0);
    // No rating yet, or nothing to move: there is no hint to show.
    if (n < 0)
        return NoMove;
    hint = n;
    return ratings.moves[n].move;
}
