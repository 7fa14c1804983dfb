#include "SelfPlay.h"

#include <algorithm>

struct HeadlessClock::HeadlessTimer : Timer {
    HeadlessTimer(HeadlessClock& clock, std::function<void()> action, bool repeating)
        : clock(clock), action(std::move(action)), repeating(repeating)
    {
        clock.timers.push_back(this);
    }
    ~HeadlessTimer() override { std::erase(clock.timers, this); }
    void Start(int ms) override
    {
        interval = ms;
        due = clock.now + ms;
        active = true;
    }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }

    HeadlessClock& clock;
    std::function<void()> action;
    bool repeating;
    bool active = false;
    int interval = 0;
    int64_t due = 0;
};

std::unique_ptr<Timer> HeadlessClock::MakeTimer(std::function<void()> action, bool repeating, bool)
{
    return std::make_unique<HeadlessTimer>(*this, std::move(action), repeating);
}

bool HeadlessClock::RunNext()
{
    HeadlessTimer* next = nullptr;
    for (HeadlessTimer* t : timers)
        if (t->active && (!next || t->due < next->due))
            next = t;
    if (!next)
        return false;
    now = std::max(now, next->due);
    if (next->repeating)
        next->due = now + next->interval;
    else
        next->active = false;
    next->action();
    return true;
}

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
