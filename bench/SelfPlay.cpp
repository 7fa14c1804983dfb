#include "SelfPlay.h"

SelfPlay::SelfPlay(RandomSource& random) : advisor(random), match(*this, advisor, clock), computer(match, clock) {}

GameResult SelfPlay::PlayGame(const Lineup& lineup, bool removeLosers)
{
    result = GameResult{};
    PlayerSlots slots{};
    for (int p = 1; p <= PlayerCount; ++p)
        slots[p] = lineup[p] >= 1 && lineup[p] <= 3 ? PlayerSlot{PlayerKind::Computer, static_cast<Behaviour>(lineup[p])}
                                                    : PlayerSlot{PlayerKind::Out, Behaviour::Normal};
    match.SetRemoveLosers(removeLosers);
    // The settings taken as the dialog hands them over: a fresh game starts.
    match.Resume(slots, true);
    // The timers run one after the other from here, never nested in each other.
    while (!match.IsOver() && result.Turns < TurnLimit && clock.RunNext()) {
    }
    result.Finished = match.IsOver();
    return result;
}
