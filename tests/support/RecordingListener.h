#pragma once
// A screen that writes down what the match tells it.

#include "MatchListener.h"

#include <utility>
#include <vector>

struct RecordingListener : MatchListener {
    struct Drawn {
        CellPoint cell;
        uint8_t value;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    struct Ended {
        GameEnd end;
        int winner;
        friend bool operator==(const Ended&, const Ended&) = default;
    };

    int newGames = 0;
    std::vector<Drawn> drawn;
    std::vector<std::pair<int, int32_t>> scores;
    std::vector<int> playersToMove;
    std::vector<std::vector<PlayerOut>> out;
    std::vector<Move> suggestions;
    std::vector<int> handedOver;
    std::vector<Move> moves;
    std::vector<CellList> captures;
    int passes = 0;
    std::vector<Ended> ended;

    void NewGame() override { ++newGames; }
    void CellChanged(CellPoint c, uint8_t value) override { drawn.push_back({c, value}); }
    void ScoreChanged(int player, int32_t value) override { scores.emplace_back(player, value); }
    void PlayerToMove(int player) override { playersToMove.push_back(player); }
    void PlayersOut(const std::vector<PlayerOut>& players) override { out.push_back(players); }
    void MoveSuggested(int, Move suggestion) override { suggestions.push_back(suggestion); }
    void TurnHandedOver(int player) override { handedOver.push_back(player); }
    void MoveMade(int, Move move, MoveKind) override { moves.push_back(move); }
    void CapturesStarted(const CellList& cells) override { captures.push_back(cells); }
    void TurnPassed() override { ++passes; }
    void GameEnded(GameEnd end, int winner) override { ended.push_back({end, winner}); }

    // Forgets what was recorded.
    void Forget() { *this = RecordingListener{}; }
};
