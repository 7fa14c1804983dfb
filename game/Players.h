#pragma once
// What the match hands a turn to: the rating that suggests a move for every
// player to move, and the player object that takes a computer's turn. A
// person's turn needs no object: the board's input makes its move.

#include "Board.h"

class Advisor {
public:
    virtual ~Advisor() = default;
    // Rates every move of the player on the position; the move it
    // suggests, or NoMove when it has none.
    virtual Move Suggest(const Board& position, int player, Behaviour behaviour) = 0;
};

class Player {
public:
    virtual ~Player() = default;
    // The move is the player's: make it (through the match) when ready.
    virtual void TakeTurn(Move suggestion) = 0;
    // The turn went elsewhere before the move was made.
    virtual void StopTurn() = 0;
};
