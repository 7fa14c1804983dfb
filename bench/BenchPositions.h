#pragma once
// Positions for the benchmarks, made the same way on every run.

#include "Game.h"
#include "MoveEvaluator.h"

#include <random>

struct NullView : GameView {
    void DrawCell(int32_t, int32_t, uint8_t) override {}
    void RepaintBoard() override {}
    void ShowScore(int, int32_t) override {}
    void ShowCurrentPlayer(int) override {}
    void ShowMessages(const std::vector<std::string>&) override {}
    // Only the counting half of a turn is measured.
    void WaitForTurnEnd() override {}
    void ShowWinner(const std::string&, const std::string&, uint32_t) override {}
    void PrepareMove() override {}
    void ShowNoWinner() override {}
};

struct FirstOfTies : RandomSource {
    int32_t Draw(int32_t) override { return 1; }
};

// Blues to move with the given behaviour; every slot a computer.
inline void SetPlayers(Game& game, int behaviour)
{
    for (int p = 1; p <= PlayerCount; ++p)
        game.Players[p] = {pkComputer, bhNormal};
    game.Players[1].Behaviour = static_cast<Behaviour>(behaviour);
    game.CurrentPlayer = 1;
}

inline void WorkedExample(Game& game)
{
    game.Board = BoardArray{};
    for (auto [x, y] : {std::pair{2, 2}, {3, 2}, {2, 3}})
        game.Board[x][y] = 1;
    for (auto [x, y] : {std::pair{5, 2}, {4, 4}, {1, 5}})
        game.Board[x][y] = 2;
}

// The most moves a player can have comes near 570: every own piece has at most 24
// cells around it, and own pieces crowd out each other's empty cells. Rows of Blues
// two deep with two empty rows between, and a few enemies in the gaps.
inline void StripedPosition(Game& game)
{
    static const char* const rows[BoardSize] = {
        "..2.......", "1111111111", "1111111111", "......3...", "4.........",
        "1111111111", "1111111111", ".....2....", "........5.", "1111111111",
    };
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            const char c = rows[y - 1][x - 1];
            game.Board[x][y] = c == '.' ? 0 : static_cast<uint8_t>(c - '0');
        }
}

// A crowded position: many Blues among empty cells and scattered enemies, searched
// until the Blues have between lo and hi moves. Returns the number of moves.
inline int CrowdedPosition(Game& game, int lo, int hi, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> enemy(2, PlayerCount);
    FirstOfTies random;
    MoveEvaluator ev(random);
    for (;;) {
        const double ownShare = 0.25 + 0.3 * unit(rng);
        const double enemyShare = 0.05 + 0.2 * unit(rng);
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x) {
                const double r = unit(rng);
                game.Board[x][y] = r < ownShare ? 1 : r < ownShare + enemyShare ? static_cast<uint8_t>(enemy(rng)) : 0;
            }
        ev.ChooseMove(game);
        if (ev.CandidateCount >= lo && ev.CandidateCount <= hi)
            return ev.CandidateCount;
    }
}
