#include "Game.h"

#include <string>
#include <vector>

void Game::NextPlayer()
{
    int32_t i = CurrentPlayer + 1;
    while (i <= PlayerCount && Players[i].Kind == pkOut)
        ++i;
    if (i > PlayerCount) {
        i = 1;
        while (i <= CurrentPlayer && Players[i].Kind == pkOut)
            ++i;
    }
    // With nobody left in the game the move stays where it is, so the
    // player to move always names a player.
    if (i > PlayerCount || Players[i].Kind == pkOut)
        return;
    SetCurrentPlayer(i);
}

void Game::NextTurn()
{
    NextPlayer();

    std::array<int32_t, PlayerCount + 1> pieces{};
    std::array<int32_t, PlayerCount + 1> moves{};
    int32_t empty = 0;
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const uint8_t v = GetCell(x, y);
            if (v == 0) {
                ++empty;
                continue;
            }
            ++pieces[v];
            FindTargets({x, y});
            moves[v] += StepTargets.Count + JumpTargets.Count;
        }

    SomeBlocked = false;
    BlockedSet = 0;
    for (int p = 1; p <= PlayerCount; ++p)
        SetScore(p, pieces[p]);

    if (empty == 0) {
        // A full board ends the game at once; among equals the lowest number wins.
        int winner = 0;
        for (int p = 1; p <= PlayerCount; ++p)
            if (IsInGame(p) && (winner == 0 || GetScore(p) > GetScore(winner)))
                winner = p;
        GameOver = true;
        if (winner != 0)
            view.ShowWinner("Победили ", std::string(PlayerInfo[winner].Name) + "!", PlayerInfo[winner].Color);
        else
            view.ShowNoWinner();
        return;
    }

    std::vector<std::string> messages;
    for (int p = 1; p <= PlayerCount; ++p) {
        if (!IsInGame(p) || (pieces[p] > 0 && moves[p] > 0))
            continue;
        if (pieces[p] == 0) {
            messages.push_back(std::string(PlayerInfo[p].Name) + " разбиты!");
        } else {
            messages.push_back(std::string(PlayerInfo[p].Name) + " закрыты!");
            SomeBlocked = true;
            BlockedSet |= static_cast<uint8_t>(1u << p);
        }
        SetScore(p, 0);
        Players[p].Kind = pkOut;
        --ActiveCount;
        if (p == CurrentPlayer)
            NextPlayer();
    }

    if (!messages.empty())
        view.ShowMessages(messages);
    view.WaitForTurnEnd();
}

void Game::FinishTurn()
{
    if (ActiveCount == 1) {
        for (int p = 1; p <= PlayerCount; ++p)
            if (IsInGame(p)) {
                GameOver = true;
                view.ShowWinner("Победили", std::string(PlayerInfo[p].Name) + "!", PlayerInfo[p].Color);
                return;
            }
    }
    if (ActiveCount > 1) {
        // The settings dialog, closed since the count, may have put out the player to move.
        if (!IsInGame(CurrentPlayer))
            NextPlayer();
        if (IsInGame(CurrentPlayer)) {
            view.PrepareMove();
            return;
        }
    }
    // Nobody left to move (the last players went out together): the game is over
    // without a winner.
    GameOver = true;
    view.ShowNoWinner();
}

void Game::RemoveBlockedPieces()
{
    if (!RemoveLosers || !SomeBlocked)
        return;
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            // A player the settings dialog has brought back since keeps its pieces.
            const uint8_t v = Board[x][y];
            if (v != 0 && (BlockedSet & (1u << v)) && !IsInGame(v))
                SetCell(x, y, 0);
        }
}
