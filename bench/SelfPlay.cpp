#include "SelfPlay.h"

#include <string>
#include <vector>

GameResult SelfPlay::PlayGame(const Lineup& lineup, bool removeLosers)
{
    result = GameResult{};
    moved = false;
    messagesShown = false;
    for (int p = 1; p <= PlayerCount; ++p)
        game.PlayerSettings[p] = lineup[p] >= bhCautious && lineup[p] <= bhAggressive
                                     ? PlayerSlot{pkComputer, static_cast<Behaviour>(lineup[p])}
                                     : PlayerSlot{pkOut, bhNormal};
    game.RemoveLosers = removeLosers;
    game.ActiveCount = static_cast<uint8_t>(Game::CountInPlay(game.PlayerSettings));
    game.CopySettingsToPlayers();

    game.StartGame();
    // Each turn hands its move back here instead of calling the next turn itself,
    // so a long game does not nest one turn inside another.
    while (moved && !game.GameOver && result.Turns < TurnLimit) {
        moved = false;
        game.NextTurn();
    }
    result.Finished = game.GameOver;
    return result;
}

void SelfPlay::WaitForTurnEnd()
{
    // The two seconds of the messages pass at once; their end removes the blocked pieces.
    if (messagesShown) {
        messagesShown = false;
        game.RemoveBlockedPieces();
    }
    game.FinishTurn();
}

void SelfPlay::ShowWinner(const std::string&, const std::string&, uint32_t color)
{
    // The colours tell the players apart.
    for (int p = 1; p <= PlayerCount; ++p)
        if (PlayerInfo[p].Color == color)
            result.Winner = p;
}

void SelfPlay::PrepareMove()
{
    evaluator.ChooseMove(game);
    if (!evaluator.BestFrom.IsCell())
        return;
    // The move as the board's press would make it: from the selected piece to a target.
    game.FindTargets(evaluator.BestFrom);
    const int kind = game.TargetKind(evaluator.BestTo);
    if (kind == 0)
        return;
    game.ApplyMove(evaluator.BestFrom, evaluator.BestTo, kind);
    const TargetList captured = game.CollectCaptures(evaluator.BestTo);
    for (int32_t i = 1; i <= captured.Count; ++i)
        game.SetCell(captured.Points[i], static_cast<uint8_t>(game.CurrentPlayer));
    ++result.Turns;
    moved = true;
}
