#pragma once
// A screen that writes down what the rules ask of it.

#include "Game.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct RecordingView : GameView {
    struct Drawn {
        int32_t x, y;
        uint8_t value;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    struct Winner {
        std::string title, name;
        uint32_t color;
    };

    std::vector<Drawn> drawn;
    int repaints = 0;
    std::vector<std::pair<int, int32_t>> scores;
    std::vector<int> currentPlayers;
    std::vector<std::vector<std::string>> messages;
    int waits = 0;
    std::vector<Winner> winners;
    int noWinner = 0;
    int prepared = 0;
    // The game whose turns this screen finishes; the test sets it.
    Game* game = nullptr;
    // Runs between the two halves of a turn, as the window's events would.
    std::function<void()> duringWait;

    void DrawCell(int32_t x, int32_t y, uint8_t value) override { drawn.push_back({x, y, value}); }
    void RepaintBoard() override { ++repaints; }
    void ShowScore(int player, int32_t value) override { scores.emplace_back(player, value); }
    void ShowCurrentPlayer(int player) override { currentPlayers.push_back(player); }
    void ShowMessages(const std::vector<std::string>& lines) override { messages.push_back(lines); }
    // The messages' two seconds pass at once.
    void WaitForTurnEnd() override
    {
        ++waits;
        if (duringWait) {
            auto once = std::move(duringWait);
            duringWait = nullptr;
            once();
        }
        if (game)
            game->FinishTurn();
    }
    void ShowWinner(const std::string& title, const std::string& name, uint32_t color) override
    {
        winners.push_back({title, name, color});
    }
    void PrepareMove() override { ++prepared; }
    void ShowNoWinner() override { ++noWinner; }
    // Forgets what was recorded; keeps the game.
    void Forget()
    {
        Game* kept = game;
        *this = RecordingView{};
        game = kept;
    }
};
