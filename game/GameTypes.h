#pragma once
// Values shared by the rules, the evaluation and the screen.

#include <array>
#include <cstdint>

constexpr int BoardSize = 10;
constexpr int PlayerCount = 5;

// A cell of the board: column x (1 at the left), row y (1 at the top).
// (0, 0) means no cell.
struct CellPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend constexpr bool operator==(CellPoint, CellPoint) = default;
    constexpr bool IsCell() const { return x > 0 && y > 0; }
};
constexpr CellPoint NoCell{0, 0};

enum PlayerKind : uint8_t { pkComputer = 0, pkHuman = 1, pkOut = 2 };
enum Behaviour : uint8_t { bhCautious = 1, bhNormal = 2, bhAggressive = 3 };

struct PlayerSlot {
    PlayerKind Kind = pkComputer;
    ::Behaviour Behaviour = static_cast<::Behaviour>(0);
    friend constexpr bool operator==(PlayerSlot, PlayerSlot) = default;
};

// Indexed 1..5; entry 0 is unused so that player numbers index directly.
using PlayerSlots = std::array<PlayerSlot, PlayerCount + 1>;

struct PlayerInfoEntry {
    const char* Name;  // UTF-8
    uint32_t Color;    // $00BBGGRR
};

inline constexpr std::array<PlayerInfoEntry, PlayerCount + 1> PlayerInfo{{
    {"", 0},
    {"Синие", 0xFF0000},
    {"Красные", 0x0000FF},
    {"Фиолетовые", 0xFF00FF},
    {"Зелёные", 0x00FF00},
    {"Жёлтые", 0x00FFFF},
}};

inline constexpr std::array<CellPoint, PlayerCount + 1> StartCells{{
    {0, 0}, {10, 1}, {1, 10}, {1, 1}, {10, 10}, {5, 5},
}};

inline constexpr PlayerSlots DefaultPlayerSettings{{
    {},
    {pkHuman, bhNormal},
    {pkComputer, bhNormal},
    {pkComputer, bhCautious},
    {pkComputer, bhCautious},
    {pkComputer, bhAggressive},
}};

// Points 1..Count are meaningful; 16 is the most a ring of distance 2 holds.
struct TargetList {
    int32_t Count = 0;
    std::array<CellPoint, 17> Points{};
};

// [x][y] with x, y in 1..10; row and column 0 and 11 are a border that stays empty.
using BoardArray = std::array<std::array<uint8_t, BoardSize + 2>, BoardSize + 2>;
