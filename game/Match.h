#pragma once
// The match owns the turn: it counts and eliminates, rates the move and
// hands it to the player to move, makes the move and waits on whatever the
// screen holds it for (a conversion's clip, the messages' two seconds)
// before the next turn. It tells what happened through its listener.

#include "Board.h"
#include "MatchListener.h"
#include "Players.h"
#include "Timer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

enum class TurnState : uint8_t {
    NotStarted,    // before the first game
    AwaitingMove,  // a move has been handed over and not yet made
    Moving,        // a move made or passed: its captures convert
    Counting,      // counted; the turn ends once nothing holds it (messages)
    Over,
};

// The move made last: who, from where to where, a copy or a jump, and what it takes.
struct PlayedMove {
    int player = 0;
    Move move;
    MoveKind kind = MoveKind::None;
    CellList captures;
};

class Match {
public:
    Match(MatchListener& listener, Advisor& advisor, TimerSource& timers);
    ~Match();

    // The player object that takes the computers' turns.
    void SetComputerPlayer(Player* player) { computer = player; }

    // --- starting ----------------------------------------------------------
    // A fresh game with the settings: every player in the game on its start cell.
    void Start();
    // A game from a position: the players' kinds and behaviours (in the game
    // and in the settings), the move to the first player in the game after
    // previous.
    void Start(const Board& position, const PlayerSlots& players, int previous = 0);

    // --- the move ------------------------------------------------------------
    // The move handed over, if it is the mover's and legal: true when made.
    bool Play(Move move);
    // The move handed over is not made: the turn passes on.
    void Pass();

    // --- what the screen holds the turn for ------------------------------------
    using HoldId = uint32_t;
    // The turn waits until every hold is released.
    HoldId Hold();
    // A hold on the capture of the move just made (an index of its
    // captures): the piece converts when it is released.
    HoldId HoldCapture(int index);
    // A hold of an earlier game, or released before, is ignored.
    void Release(HoldId hold);

    // --- the settings dialog --------------------------------------------------
    // While the settings show, a computer's move waits.
    void Pause() { paused = true; }
    bool Paused() const { return paused; }
    void SetRemoveLosers(bool on) { removeLosers = on; }
    bool RemoveLosers() const { return removeLosers; }
    // The settings closed: the players take them (at least two must be in
    // the game). A fresh game starts, or the running one goes on: a move
    // handed over to a player now out passes on, and a computer's move that
    // waits becomes a person's when the player is now a person.
    void Resume(const PlayerSlots& settings, bool freshGame);
    const PlayerSlots& Settings() const { return settings; }

    // --- queries ---------------------------------------------------------------
    const Board& Position() const { return board; }
    TurnState State() const { return state; }
    bool IsOver() const { return state == TurnState::Over; }
    // The player to move, 0 before the first game.
    int PlayerToMove() const { return current; }
    const PlayerSlots& Players() const { return players; }
    PlayerKind KindOf(int player) const { return players[player].kind; }
    bool IsInGame(int player) const
    {
        return player >= 1 && player <= PlayerCount && players[player].kind != PlayerKind::Out;
    }
    int InGameCount() const { return activeCount; }
    int32_t Score(int player) const { return scores[player]; }
    // The one gate of the board's input: a move has been handed over, not
    // yet made, and no computer is about to make it.
    bool AwaitsPersonMove() const { return state == TurnState::AwaitingMove && !computerTakesTurn; }
    // A computer's move has been handed over and waits to be made.
    bool ComputerMoveWaits() const { return state == TurnState::AwaitingMove && computerTakesTurn; }
    Move Suggestion() const { return suggestion; }
    const PlayedMove& LastMove() const { return lastMove; }
    // The games started in this run.
    uint32_t GameNumber() const { return gameNumber; }

    // After the last hold of a move, the next turn starts on this pace from the move.
    static constexpr int MovePaceMs = 100;

private:
    struct HeldTurn {
        HoldId id;
        int capture;  // -1 for a plain hold
    };

    void SetCell(CellPoint c, uint8_t value);
    void SetScore(int player, int32_t value);
    void SetPlayerToMove(int player);
    void NextPlayer();
    // Passes the move on, counts, and eliminates smashed and shut-in players.
    void NextTurn();
    // Every player's pieces, shown as the scores.
    std::array<int32_t, PlayerCount + 1> CountScores();
    // A full board ends the game at once: the most pieces win.
    void EndOnFullBoard();
    // Players without pieces (smashed) or without a move (shut in) go out.
    std::vector<PlayerOut> Eliminate(const std::array<int32_t, PlayerCount + 1>& pieces);
    // Once nothing holds the count: the shut-in pieces go, then the game
    // ends or the move is rated and handed over.
    void FinishTurn();
    void RemoveShutInPieces();
    void HandOver();
    void PassTurn();
    void StopTurn();
    void End(GameEnd end, int winner);
    // Nothing holds the turn any more: it goes on.
    void Unheld();
    void ConvertCapture(int index);

    MatchListener& listener;
    Advisor& advisor;
    Player* computer = nullptr;
    std::unique_ptr<Timer> turnEndTimer;  // the count's end, once pending events are dispatched
    std::unique_ptr<Timer> moveTimer;     // the next turn, on the move's pace
    TimerSource& timers;

    Board board;
    PlayerSlots players{};
    PlayerSlots settings = DefaultPlayerSettings;
    int activeCount = PlayerCount;
    int current = 0;
    std::array<int32_t, PlayerCount + 1> scores{};
    TurnState state = TurnState::NotStarted;
    bool removeLosers = true;
    bool paused = false;
    bool computerTakesTurn = false;
    bool makingMove = false;
    uint8_t shutInSet = 0;  // bit p for player p, at the last count
    Move suggestion;
    PlayedMove lastMove;
    std::array<bool, 16> converted{};
    int64_t moveTime = 0;
    std::vector<HeldTurn> holds;
    HoldId nextHold = 1;
    uint32_t gameNumber = 0;
};
