#include "Match.h"

#include <algorithm>

namespace {
// Whether the piece on (px, py) has a copy or a jump: an empty cell at most two away.
bool CanMove(const Board& board, int32_t px, int32_t py)
{
    for (int32_t y = py - 2; y <= py + 2; ++y)
        for (int32_t x = px - 2; x <= px + 2; ++x)
            if (CellPoint{x, y}.OnBoard() && board.At(x, y) == 0)
                return true;
    return false;
}
}  // namespace

Match::Match(MatchListener& listener, Advisor& advisor, TimerSource& timers)
    : listener(listener), advisor(advisor), timers(timers), players(DefaultPlayerSettings)
{
    // A zero delay ends the count after the events already pending: presses
    // queued before the hand-over find no move to make.
    turnEndTimer = timers.MakeTimer([this] { FinishTurn(); }, false, false);
    moveTimer = timers.MakeTimer([this] { NextTurn(); }, false, false);
}

Match::~Match() = default;

// --- starting -------------------------------------------------------------------

void Match::Start()
{
    Board position;
    for (int p = 1; p <= PlayerCount; ++p)
        if (settings[p].kind != PlayerKind::Out)
            position.Set(StartCells[p], static_cast<uint8_t>(p));
    Start(position, settings, 0);
}

void Match::Start(const Board& position, const PlayerSlots& startPlayers, int previous)
{
    ++gameNumber;
    StopTurn();
    turnEndTimer->Stop();
    moveTimer->Stop();
    holds.clear();
    lastMove = {};
    suggestion = NoMove;
    listener.NewGame();
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            SetCell({x, y}, position.At(x, y));
    players = startPlayers;
    settings = startPlayers;
    activeCount = CountInPlay(startPlayers);
    state = TurnState::Moving;
    for (int p = 1; p <= PlayerCount; ++p)
        SetScore(p, IsInGame(p) ? board.Count(p) : 0);
    // Told anew at the first turn, even when it is the same player as before.
    current = previous;
    NextTurn();
}

// --- cells, scores and the player to move ---------------------------------------------

void Match::SetCell(CellPoint c, uint8_t value)
{
    // Only a real change reaches the screen.
    if (board.At(c) == value)
        return;
    board.Set(c, value);
    listener.CellChanged(c, value);
}

void Match::SetScore(int player, int32_t value)
{
    if (scores[player] == value)
        return;
    scores[player] = value;
    listener.ScoreChanged(player, value);
}

void Match::SetPlayerToMove(int player)
{
    if (player == current)
        return;
    current = player;
    listener.PlayerToMove(player);
}

// --- the turn cycle ------------------------------------------------------------------

void Match::NextPlayer()
{
    int i = current + 1;
    while (i <= PlayerCount && players[i].kind == PlayerKind::Out)
        ++i;
    if (i > PlayerCount) {
        i = 1;
        while (i <= current && players[i].kind == PlayerKind::Out)
            ++i;
    }
    // With nobody left in the game the move stays where it is, so the
    // player to move always names a player.
    if (i > PlayerCount || players[i].kind == PlayerKind::Out)
        return;
    SetPlayerToMove(i);
}

void Match::NextTurn()
{
    NextPlayer();
    shutInSet = 0;
    const std::array<int32_t, PlayerCount + 1> pieces = CountScores();
    if (board.Full()) {
        EndOnFullBoard();
        return;
    }
    const std::vector<PlayerOut> out = Eliminate(pieces);
    state = TurnState::Counting;
    if (!out.empty())
        listener.PlayersOut(out);
    if (holds.empty())
        turnEndTimer->Start(0);
}

std::array<int32_t, PlayerCount + 1> Match::CountScores()
{
    std::array<int32_t, PlayerCount + 1> pieces{};
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            ++pieces[board.At(x, y)];
    for (int p = 1; p <= PlayerCount; ++p)
        SetScore(p, pieces[p]);
    return pieces;
}

void Match::EndOnFullBoard()
{
    // Among equals the lowest number wins.
    int winner = 0;
    for (int p = 1; p <= PlayerCount; ++p)
        if (IsInGame(p) && (winner == 0 || scores[p] > scores[winner]))
            winner = p;
    End(winner != 0 ? GameEnd::BoardFull : GameEnd::NobodyLeft, winner);
}

std::vector<PlayerOut> Match::Eliminate(const std::array<int32_t, PlayerCount + 1>& pieces)
{
    // One move anywhere keeps a player in: its pieces are looked at only
    // until one of them can move.
    std::array<bool, PlayerCount + 1> canMove{};
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const uint8_t v = board.At(x, y);
            if (v != 0 && !canMove[v] && CanMove(board, x, y))
                canMove[v] = true;
        }

    std::vector<PlayerOut> out;
    for (int p = 1; p <= PlayerCount; ++p) {
        if (!IsInGame(p) || (pieces[p] > 0 && canMove[p]))
            continue;
        const bool shutIn = pieces[p] > 0;
        out.push_back({p, shutIn});
        if (shutIn)
            shutInSet |= static_cast<uint8_t>(1u << p);
        SetScore(p, 0);
        players[p].kind = PlayerKind::Out;
        --activeCount;
        if (p == current)
            NextPlayer();
    }
    return out;
}

void Match::FinishTurn()
{
    RemoveShutInPieces();
    if (activeCount == 1) {
        for (int p = 1; p <= PlayerCount; ++p)
            if (IsInGame(p)) {
                End(GameEnd::LastPlayer, p);
                return;
            }
    }
    if (activeCount > 1) {
        // The settings, closed since the count, may have put out the player to move.
        if (!IsInGame(current))
            NextPlayer();
        if (IsInGame(current)) {
            HandOver();
            return;
        }
    }
    // Nobody left to move (the last players went out together): the game is
    // over without a winner.
    End(GameEnd::NobodyLeft, 0);
}

void Match::RemoveShutInPieces()
{
    if (!removeLosers || shutInSet == 0)
        return;
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            // A player the settings have brought back since keeps its pieces.
            const uint8_t v = board.At(x, y);
            if (v != 0 && (shutInSet & (1u << v)) && !IsInGame(v))
                SetCell({x, y}, 0);
        }
}

void Match::End(GameEnd end, int winner)
{
    state = TurnState::Over;
    listener.GameEnded(end, winner);
}

void Match::HandOver()
{
    suggestion = advisor.Suggest(board, current, players[current].behaviour);
    listener.MoveSuggested(current, suggestion);
    if (!suggestion.IsMove()) {
        // Possible only when the settings changed the players since the
        // count: nothing to suggest.
        PassTurn();
        return;
    }
    state = TurnState::AwaitingMove;
    computerTakesTurn = players[current].kind == PlayerKind::Computer;
    listener.TurnHandedOver(current);
    if (computerTakesTurn && computer)
        computer->TakeTurn(suggestion);
}

void Match::StopTurn()
{
    if (computerTakesTurn && computer)
        computer->StopTurn();
    computerTakesTurn = false;
}

// --- the move --------------------------------------------------------------------------

bool Match::Play(Move move)
{
    if (state != TurnState::AwaitingMove || board.At(move.from) != current)
        return false;
    const MoveKind kind = board.KindOf(move);
    if (kind == MoveKind::None)
        return false;
    StopTurn();
    state = TurnState::Moving;
    moveTime = timers.NowMs();
    lastMove = {current, move, kind, {}};
    listener.MoveMade(current, move, kind);
    // A jump empties its origin; a copy leaves the piece where it was.
    if (kind == MoveKind::Jump)
        SetCell(move.from, 0);
    SetCell(move.to, static_cast<uint8_t>(current));
    lastMove.captures = board.CapturesAround(move.to, current);
    converted = {};
    // Holds released while the screen takes them (a clip that cannot play)
    // convert their piece; the turn goes on only once all are settled.
    makingMove = true;
    listener.CapturesStarted(lastMove.captures);
    makingMove = false;
    // What nobody holds converts at once.
    for (int i = 0; i < lastMove.captures.size(); ++i) {
        const bool held = std::any_of(holds.begin(), holds.end(), [i](const HeldTurn& h) { return h.capture == i; });
        if (!held)
            ConvertCapture(i);
    }
    if (holds.empty())
        Unheld();
    return true;
}

void Match::Pass()
{
    if (state == TurnState::AwaitingMove)
        PassTurn();
}

void Match::PassTurn()
{
    StopTurn();
    state = TurnState::Moving;
    moveTime = timers.NowMs();
    listener.TurnPassed();
    if (holds.empty())
        Unheld();
}

void Match::ConvertCapture(int index)
{
    if (index < 0 || index >= lastMove.captures.size() || converted[index])
        return;
    converted[index] = true;
    SetCell(lastMove.captures[index], static_cast<uint8_t>(lastMove.player));
}

// --- holds -------------------------------------------------------------------------------

Match::HoldId Match::Hold()
{
    holds.push_back({nextHold, -1});
    return nextHold++;
}

Match::HoldId Match::HoldCapture(int index)
{
    holds.push_back({nextHold, index});
    return nextHold++;
}

void Match::Release(HoldId hold)
{
    const auto it = std::find_if(holds.begin(), holds.end(), [hold](const HeldTurn& h) { return h.id == hold; });
    if (it == holds.end())
        return;
    const int capture = it->capture;
    holds.erase(it);
    if (capture >= 0)
        ConvertCapture(capture);
    if (holds.empty() && !makingMove)
        Unheld();
}

void Match::Unheld()
{
    switch (state) {
    case TurnState::Moving: {
        // The next turn comes on the move's pace, at the first step after the
        // last conversion.
        const int64_t elapsed = std::max<int64_t>(0, timers.NowMs() - moveTime);
        moveTimer->Start(static_cast<int>(MovePaceMs - elapsed % MovePaceMs));
        break;
    }
    case TurnState::Counting:
        // Released by a later event than the count's: nothing is pending.
        if (!turnEndTimer->IsActive())
            FinishTurn();
        break;
    default:
        break;
    }
}

// --- the settings -----------------------------------------------------------------------

void Match::Resume(const PlayerSlots& edited, bool freshGame)
{
    paused = false;
    settings = edited;
    players = edited;
    activeCount = CountInPlay(edited);
    // A player brought back shows its pieces at once rather than "--" until the next count.
    for (int p = 1; p <= PlayerCount; ++p)
        if (IsInGame(p))
            SetScore(p, board.Count(p));
    if (freshGame) {
        Start();
        return;
    }
    if (state != TurnState::AwaitingMove)
        return;
    const PlayerKind kind = players[current].kind;
    if (kind == PlayerKind::Out) {
        PassTurn();
    } else if (kind == PlayerKind::Person && computerTakesTurn) {
        StopTurn();
        listener.TurnHandedOver(current);
    }
}
