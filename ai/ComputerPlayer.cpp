#include "ComputerPlayer.h"

ComputerPlayer::ComputerPlayer(Match& match, TimerSource& timers) : match(match)
{
    // Never cut short: a coarse timer may fire up to 5 % early.
    pace = timers.MakeTimer([this] { PlayPlanned(); }, true, true);
    match.SetComputerPlayer(this);
}

void ComputerPlayer::TakeTurn(::Move suggestion)
{
    planned = suggestion;
    pace->Start(PaceMs);
}

void ComputerPlayer::StopTurn()
{
    pace->Stop();
}

void ComputerPlayer::PlayPlanned()
{
    if (match.Paused())
        return;
    pace->Stop();
    // Should the suggestion no longer be playable, the turn still passes on.
    if (!match.Play(planned))
        match.Pass();
}
