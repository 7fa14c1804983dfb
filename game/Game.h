#pragma once
// The state of a game and the rules that change it.

#include "GameTypes.h"
#include "GameView.h"

class Game {
public:
    explicit Game(GameView& view) : view(view) {}

    // --- board -----------------------------------------------------------
    uint8_t GetCell(int32_t x, int32_t y) const { return TrialMode ? TrialBoard[x][y] : Board[x][y]; }
    uint8_t GetCell(CellPoint p) const { return GetCell(p.x, p.y); }
    void SetCell(int32_t x, int32_t y, uint8_t value);
    void SetCell(CellPoint p, uint8_t value) { SetCell(p.x, p.y, value); }
    void SetTrialMode(bool on);
    void ClearBoard();

    // --- players and the start of a game --------------------------------
    // The values the window sets when it is created.
    void SetDefaults();
    // Hands the edited settings to the running game. A player brought back
    // shows its pieces at once rather than "--" until the next count.
    void CopySettingsToPlayers();
    int32_t CountPieces(int player) const;
    static int CountInPlay(const PlayerSlots& slots);
    bool IsInGame(int player) const { return player >= 1 && player <= PlayerCount && Players[player].Kind != pkOut; }
    void StartGame();

    // --- moves and captures ---------------------------------------------
    void FindTargets(CellPoint p);
    static bool InTargetList(const TargetList& list, CellPoint p);
    // 1 step target, 2 jump target, 0 neither, of the piece examined last.
    int TargetKind(CellPoint p) const;
    // Moves the piece of CurrentPlayer: a jump (kind 2) empties its origin,
    // a step (kind 1) clones it; the landing cell gets the mover's value.
    void ApplyMove(CellPoint from, CellPoint to, int kind);
    // The cells a landing on t captures, in reading order (at most 8).
    TargetList CollectCaptures(CellPoint t) const;

    // --- scores and the player to move ----------------------------------
    void SetScore(int player, int32_t value);
    int32_t GetScore(int player) const { return Scores[player]; }
    void SetCurrentPlayer(int32_t player);

    // --- turn cycle -----------------------------------------------------
    void NextPlayer();
    // Passes the move on, counts and eliminates; the view then calls
    // FinishTurn, which ends the game or prepares the next move.
    void NextTurn();
    void FinishTurn();
    // The end of the elimination messages: blocked players of this turn
    // lose their pieces when RemoveLosers is on.
    void RemoveBlockedPieces();

    // --- state ----------------------------------------------------------
    BoardArray Board{};
    BoardArray TrialBoard{};
    bool TrialMode = false;

    PlayerSlots Players{};
    PlayerSlots PlayerSettings{};
    int32_t CurrentPlayer = 0;
    uint8_t ActiveCount = 0;
    std::array<int32_t, PlayerCount + 1> Scores{};
    bool GameOver = false;
    bool SomeBlocked = false;
    uint8_t BlockedSet = 0;  // bit p for player p
    bool RemoveLosers = false;
    bool DialogOpen = false;
    bool RestartRequested = false;

    TargetList StepTargets;
    TargetList JumpTargets;

    // The number of games started in this run.
    uint32_t GameNumber = 0;

private:
    GameView& view;
};
