#pragma once
// Boards written as ten strings of ten characters, top row first:
// '.' an empty cell, '1'..'5' a piece of that player.

#include "Board.h"

#include <array>
#include <string>

using BoardRows = std::array<const char*, 10>;

inline Board BoardFrom(const BoardRows& rows)
{
    Board board;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            const char c = rows[y - 1][x - 1];
            board.Set({x, y}, c == '.' ? 0 : static_cast<uint8_t>(c - '0'));
        }
    return board;
}

// The kinds of players 1..5 ("h" a person, "c" a computer, "-" out), each
// with the behaviour it has at the program's start.
inline PlayerSlots KindsFrom(const char* kinds)
{
    PlayerSlots players = DefaultPlayerSettings;
    for (int p = 1; p <= PlayerCount; ++p) {
        const char k = kinds[p - 1];
        players[p].kind = k == 'h' ? PlayerKind::Person : k == 'c' ? PlayerKind::Computer : PlayerKind::Out;
    }
    return players;
}

inline std::string BoardText(const Board& board)
{
    std::string text;
    for (int y = 1; y <= BoardSize; ++y) {
        for (int x = 1; x <= BoardSize; ++x)
            text += board.At(x, y) == 0 ? '.' : static_cast<char>('0' + board.At(x, y));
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
