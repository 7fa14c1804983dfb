#pragma once
// What the rules need from the screen. The window fills it in; the tests
// record it; the headless player answers every turn at once.

#include <cstdint>
#include <string>
#include <vector>

class GameView {
public:
    virtual ~GameView() = default;

    // A cell of the real board changed: draw it now.
    virtual void DrawCell(int32_t x, int32_t y, uint8_t value) = 0;
    // Repaint the whole board from the board state when events are next
    // dispatched; this wipes any text drawn over it.
    virtual void RepaintBoard() = 0;
    // The score of a player changed (0 or less shows as "--").
    virtual void ShowScore(int player, int32_t value) = 0;
    // Another player (1..5) is to move: show its piece and clear the selection.
    virtual void ShowCurrentPlayer(int player) = 0;
    // Draw the elimination lines over the board and start their two seconds.
    virtual void ShowMessages(const std::vector<std::string>& lines) = 0;
    // The counting half of a turn is done. Call Game::FinishTurn once the
    // messages have shown their two seconds (removing the blocked pieces at
    // their end), or, with no messages, once pending events have been
    // dispatched. Nothing waits here: the turn returns and goes on later.
    virtual void WaitForTurnEnd() = 0;
    // Draw the winner banner.
    virtual void ShowWinner(const std::string& title, const std::string& name, uint32_t color) = 0;
    // The turn is ready: evaluate, show the suggestion and hand it to the player.
    virtual void PrepareMove() = 0;
    // The game ended with nobody left to win: end it as any game ends, with no banner.
    virtual void ShowNoWinner() = 0;
};
