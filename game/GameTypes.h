#pragma once
// Values shared by the rules, the rating and the screen.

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
    constexpr bool OnBoard() const { return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize; }
};
constexpr CellPoint NoCell{0, 0};

// Cells in reading order, 0..99, as lists and tables number them.
constexpr int CellCount = BoardSize * BoardSize;
constexpr int CellIndex(CellPoint c) { return (c.y - 1) * BoardSize + c.x - 1; }
constexpr CellPoint CellAtIndex(int index) { return {index % BoardSize + 1, index / BoardSize + 1}; }

enum class PlayerKind : uint8_t { Computer = 0, Person = 1, Out = 2 };
// Any stored value is rated; the settings offer the three named ones.
enum class Behaviour : uint8_t { None = 0, Cautious = 1, Normal = 2, Aggressive = 3 };

struct PlayerSlot {
    PlayerKind kind = PlayerKind::Computer;
    Behaviour behaviour = Behaviour::None;
    friend constexpr bool operator==(PlayerSlot, PlayerSlot) = default;
};

// Indexed 1..5; entry 0 is unused so that player numbers index directly.
using PlayerSlots = std::array<PlayerSlot, PlayerCount + 1>;

// A copy puts a new piece next to its origin; a jump moves it two cells.
enum class MoveKind : uint8_t { None = 0, Copy = 1, Jump = 2 };

struct Move {
    CellPoint from;
    CellPoint to;
    friend constexpr bool operator==(Move, Move) = default;
    constexpr bool IsMove() const { return from.IsCell() && to.IsCell(); }
};
constexpr Move NoMove{};

// Each player's colour; the screen names the players after them.
// $00BBGGRR, indexed by player; entry 0 is no player.
inline constexpr std::array<uint32_t, PlayerCount + 1> PlayerColors{
    0, 0xFF0000, 0x0000FF, 0xFF00FF, 0x00FF00, 0x00FFFF,
};

inline constexpr std::array<CellPoint, PlayerCount + 1> StartCells{{
    {0, 0}, {10, 1}, {1, 10}, {1, 1}, {10, 10}, {5, 5},
}};

inline constexpr PlayerSlots DefaultPlayerSettings{{
    {},
    {PlayerKind::Person, Behaviour::Normal},
    {PlayerKind::Computer, Behaviour::Normal},
    {PlayerKind::Computer, Behaviour::Cautious},
    {PlayerKind::Computer, Behaviour::Cautious},
    {PlayerKind::Computer, Behaviour::Aggressive},
}};

// The players in the game among the slots.
constexpr int CountInPlay(const PlayerSlots& players)
{
    int n = 0;
    for (int p = 1; p <= PlayerCount; ++p)
        n += players[p].kind != PlayerKind::Out;
    return n;
}

// Up to 16 cells in reading order: the targets of a piece, the captures of a landing.
class CellList {
public:
    void Add(CellPoint p) { cells[count++] = p; }
    int size() const { return count; }
    const CellPoint& operator[](int i) const { return cells[i]; }
    const CellPoint* begin() const { return cells.data(); }
    const CellPoint* end() const { return cells.data() + count; }
    bool Contains(CellPoint p) const
    {
        for (CellPoint c : *this)
            if (c == p)
                return true;
        return false;
    }

private:
    std::array<CellPoint, 16> cells{};
    int count = 0;
};
