#pragma once
// A computer's turn: the suggestion shows for half a second, then it is
// played. While the settings show, the move waits for the next half second.

#include "Match.h"
#include "Players.h"
#include "Timer.h"

#include <memory>

class ComputerPlayer : public Player {
public:
    ComputerPlayer(Match& match, TimerSource& timers);

    void TakeTurn(Move suggestion) override;
    void StopTurn() override;

    static constexpr int PaceMs = 500;

private:
    void PlayPlanned();

    Match& match;
    std::unique_ptr<Timer> pace;
    ::Move planned;
};
