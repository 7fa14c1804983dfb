#pragma once
// Boards written as ten strings of ten characters, top row first:
// '.' an empty cell, '1'..'5' a piece of that player.

#include "Game.h"

#include <array>
#include <string>

using BoardRows = std::array<const char*, 10>;

// Puts the position straight into the real board, drawing nothing.
inline void LoadBoard(Game& game, const BoardRows& rows)
{
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            const char c = rows[y - 1][x - 1];
            game.Board[x][y] = c == '.' ? 0 : static_cast<uint8_t>(c - '0');
        }
}

// A position with the given kinds ("h" human, "c" computer, "-" out, for
// players 1..5), both in the game and in the settings; the move goes to the
// first player in the game after `previous` at the next turn.
inline void LoadPosition(Game& game, const BoardRows& rows, const char* kinds, int previous = 0)
{
    LoadBoard(game, rows);
    for (int p = 1; p <= PlayerCount; ++p) {
        const char k = kinds[p - 1];
        game.Players[p].Kind = k == 'h' ? pkHuman : k == 'c' ? pkComputer : pkOut;
        game.PlayerSettings[p] = game.Players[p];
    }
    game.ActiveCount = static_cast<uint8_t>(Game::CountInPlay(game.Players));
    game.CurrentPlayer = previous;
    game.GameOver = false;
}

inline std::string BoardText(const BoardArray& board)
{
    std::string text;
    for (int y = 1; y <= BoardSize; ++y) {
        for (int x = 1; x <= BoardSize; ++x)
            text += board[x][y] == 0 ? '.' : static_cast<char>('0' + board[x][y]);
        text += '\n';
    }
    return text;
}

inline std::string BoardText(const BoardRows& rows)
{
    std::string text;
    for (const char* row : rows)
        text += std::string(row) + '\n';
    return text;
}
