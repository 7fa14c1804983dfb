#pragma once
// Whether the names of the players out show over the board: text over it
// while the turn is still being counted. The winner's lines come only once
// the game is over, and the text goes when the board is drawn anew.

#include "BoardScene.h"
#include "Match.h"

inline bool PlayersOutShow(const Match& match, const BoardScene& scene)
{
    return match.State() == TurnState::Counting && !scene.BannerLines().isEmpty();
}
