#pragma once
// Plays whole games without a window: every player is a computer, and each move
// and its captures are applied the moment the turn is handed over.

#include "Game.h"
#include "MoveEvaluator.h"
#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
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
    int Winner = 0;           // 0 when nobody was left to win
    int32_t Turns = 0;        // moves made
    bool Finished = false;    // ended by the rules, not by the turn limit
};

class SelfPlay : public GameView {
public:
    explicit SelfPlay(RandomSource& random) : game(*this), evaluator(random) {}

    // Plays one game from the start to its end, or to TurnLimit moves.
    GameResult PlayGame(const Lineup& lineup, bool removeLosers = true);

    Game game;
    MoveEvaluator evaluator;
    int32_t TurnLimit = 20000;

    void DrawCell(int32_t, int32_t, uint8_t) override {}
    void RepaintBoard() override {}
    void ShowScore(int, int32_t) override {}
    void ShowCurrentPlayer(int) override {}
    void ShowMessages(const std::vector<std::string>&) override { messagesShown = true; }
    void WaitForTurnEnd() override;
    void ShowWinner(const std::string&, const std::string&, uint32_t color) override;
    void PrepareMove() override;
    void ShowNoWinner() override {}

private:
    bool moved = false;
    bool messagesShown = false;
    GameResult result;
};
