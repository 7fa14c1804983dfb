#pragma once
// Plays whole games without a window: every player is a computer, and the
// match runs on a clock that jumps straight from one timer to the next, so
// that the computer's half second and the move's pace cost nothing.

#include "ComputerPlayer.h"
#include "ManualClock.h"
#include "Match.h"
#include "MatchListener.h"
#include "MoveAdvisor.h"
#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

// A reproducible source for the draw among ties.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine(seed) {}
    int32_t Draw(int32_t n) override { return std::uniform_int_distribution<int32_t>(1, n)(engine); }

private:
    std::mt19937 engine;
};

// Behaviour of each player 1..5; 0 leaves the slot out of the game.
using Lineup = std::array<int, PlayerCount + 1>;

struct GameResult {
    int Winner = 0;         // 0 when nobody was left to win
    int32_t Turns = 0;      // moves made
    bool Finished = false;  // ended by the rules, not by the turn limit
};

// A listener that shows nothing.
struct NullListener : MatchListener {
    void NewGame() override {}
    void CellChanged(CellPoint, uint8_t) override {}
    void ScoreChanged(int, int32_t) override {}
    void PlayerToMove(int) override {}
    void PlayersOut(const std::vector<PlayerOut>&) override {}
    void MoveSuggested(int, Move) override {}
    void TurnHandedOver(int) override {}
    void MoveMade(int, Move, MoveKind) override {}
    void CapturesStarted(const CellList&) override {}
    void TurnPassed() override {}
    void GameEnded(GameEnd, int) override {}
};

class SelfPlay : public NullListener {
public:
    explicit SelfPlay(RandomSource& random);

    // Plays one game from the start to its end, or to TurnLimit moves.
    GameResult PlayGame(const Lineup& lineup, bool removeLosers = true);

    // Jumps straight to the next timer: the pace and the waits cost nothing.
    ManualClock clock;
    MoveAdvisor advisor;
    Match match;
    ComputerPlayer computer;
    int32_t TurnLimit = 20000;

    void MoveMade(int, Move, MoveKind) override { ++result.Turns; }
    void GameEnded(GameEnd, int winner) override { result.Winner = winner; }

private:
    GameResult result;
};
