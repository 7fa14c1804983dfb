#pragma once
// What the match tells whoever shows it: the window's board, the tests'
// recording, nothing at all for the headless player.

#include "GameTypes.h"

#include <vector>

// A player that left the game at a count: smashed (no pieces) or shut in
// (pieces, but no move).
struct PlayerOut {
    int player = 0;
    bool shutIn = false;
    friend bool operator==(PlayerOut, PlayerOut) = default;
};

// How a game ended: the board filled (the most pieces win), one player
// left, or the last players gone out together (nobody wins).
enum class GameEnd : uint8_t { BoardFull, LastPlayer, NobodyLeft };

class MatchListener {
public:
    virtual ~MatchListener() = default;

    // A game starts: whatever plays out for the one before stops, and the
    // board is drawn anew (wiping any text over it) before its cells change.
    virtual void NewGame() = 0;
    virtual void CellChanged(CellPoint c, uint8_t value) = 0;
    // 0 once a player is out or has no pieces.
    virtual void ScoreChanged(int player, int32_t value) = 0;
    virtual void PlayerToMove(int player) = 0;
    // Players left the game at the count. Whoever tells it may hold the
    // turn (Match::Hold) while it shows.
    virtual void PlayersOut(const std::vector<PlayerOut>& out) = 0;
    // The moves of the player to move were rated: the suggestion, or NoMove.
    virtual void MoveSuggested(int player, Move suggestion) = 0;
    // The move went to the player and may be made; again when the player's
    // kind changed while it waited.
    virtual void TurnHandedOver(int player) = 0;
    // The move handed over is being made; its captures follow.
    virtual void MoveMade(int player, Move move, MoveKind kind) = 0;
    // The pieces the move takes. Each one that is held (Match::HoldCapture)
    // converts at its release, the others at once.
    virtual void CapturesStarted(const CellList& captures) = 0;
    // The move handed over will not be made: the turn passes on.
    virtual void TurnPassed() = 0;
    // winner: 0 for nobody.
    virtual void GameEnded(GameEnd end, int winner) = 0;
};
