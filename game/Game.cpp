/*
 * Changes to the real board, the scores and the player to move pass through setters that tell the
 * view only when the value differs. In trial mode SetCell writes to TrialBoard alone, and the
 * screen hears nothing. StartGame takes Players and ActiveCount as it finds them, sets one piece
 * per player in the game and leaves the rest to NextTurn.
 */
#include "Game.h"

void Game::SetCell(int32_t x, int32_t y, uint8_t value)
{
    if (TrialMode) {
        TrialBoard[x][y] = value;
        return;
    }
    // Only a real change reaches the screen.
    if (Board[x][y] == value)
        return;
    Board[x][y] = value;
    view.DrawCell(x, y, value);
}

void Game::SetTrialMode(bool on)
{
    if (TrialMode == on)
        return;
    TrialMode = on;
    // Leaving keeps the last trial position; entering starts from the real board.
    if (on)
        TrialBoard = Board;
}

void Game::ClearBoard()
{
    // The repaint waits for the next event dispatch, so it draws the emptied board and wipes text
    // that unchanged cells would leave standing.
    view.RepaintBoard();
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            SetCell(x, y, 0);
}

void Game::CopySettingsToPlayers()
{
    Players = PlayerSettings;
    for (int p = 1; p <= PlayerCount; ++p)
        if (IsInGame(p))
            SetScore(p, CountPieces(p));
}

int32_t Game::CountPieces(int player) const
{
    int32_t n = 0;
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            n += Board[x][y] == player;
    return n;
}

void Game::SetDefaults()
{
    RemoveLosers = true;
    PlayerSettings = DefaultPlayerSettings;
    ActiveCount = PlayerCount;
    CopySettingsToPlayers();
}

int Game::CountInPlay(const PlayerSlots& slots)
{
    int n = 0;
    // Entry 0 defaults to pkComputer, so starting at 0 would count one too many.
    for (int p = 1; p <= PlayerCount; ++p)
        if (slots[p].Kind != pkOut)
            ++n;
    return n;
}

void Game::StartGame()
{
    ++GameNumber;
    ClearBoard();
    GameOver = false;
    for (int p = 1; p <= PlayerCount; ++p) {
        if (Players[p].Kind != pkOut) {
            SetScore(p, 1);
            SetCell(StartCells[p], static_cast<uint8_t>(p));
        } else {
            SetScore(p, 0);
        }
    }
    // From 0, NextPlayer searches upwards from player 1.
    SetCurrentPlayer(0);
    NextTurn();
}

void Game::SetScore(int player, int32_t value)
{
    if (Scores[player] == value)
        return;
    Scores[player] = value;
    view.ShowScore(player, value);
}

void Game::SetCurrentPlayer(int32_t player)
{
    if (player == CurrentPlayer)
        return;
    CurrentPlayer = player;
    if (player > 0)
        view.ShowCurrentPlayer(player);
}
