#pragma once
// The rating done the plain way: every candidate tried on a fresh trial board
// through the game's own cell access. The fast rating must agree with it exactly.

#include "Game.h"
#include "MoveEvaluator.h"
#include "RandomSource.h"

void LiteralChooseMove(MoveEvaluator& ev, Game& game, RandomSource& random);
