#pragma once
// Time that passes only when the test says so: the match's and the
// computer's timers fire as the clock is advanced, in the order they are due.

#include "Timer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ManualClock : public TimerSource {
public:
    std::unique_ptr<Timer> MakeTimer(std::function<void()> action, bool repeating, bool) override
    {
        return std::make_unique<ManualTimer>(*this, std::move(action), repeating);
    }
    int64_t NowMs() const override { return now; }

    // Fires the timer due first, moving the clock to its time; false when none runs.
    bool RunNext()
    {
        ManualTimer* next = nullptr;
        for (ManualTimer* t : timers)
            if (t->active && (!next || t->due < next->due))
                next = t;
        if (!next)
            return false;
        now = std::max(now, next->due);
        next->Fire();
        return true;
    }
    // Fires every timer due within ms from now, then stands at now + ms.
    void Advance(int64_t ms)
    {
        const int64_t end = now + ms;
        for (;;) {
            ManualTimer* next = nullptr;
            for (ManualTimer* t : timers)
                if (t->active && t->due <= end && (!next || t->due < next->due))
                    next = t;
            if (!next)
                break;
            now = std::max(now, next->due);
            next->Fire();
        }
        now = end;
    }
    // Every timer that runs, until none does or limit have fired.
    int RunAll(int limit = 100000)
    {
        int fired = 0;
        while (fired < limit && RunNext())
            ++fired;
        return fired;
    }

private:
    struct ManualTimer : Timer {
        ManualTimer(ManualClock& clock, std::function<void()> action, bool repeating)
            : clock(clock), action(std::move(action)), repeating(repeating)
        {
            clock.timers.push_back(this);
        }
        ~ManualTimer() override { std::erase(clock.timers, this); }
        void Start(int ms) override
        {
            interval = ms;
            due = clock.now + ms;
            active = true;
        }
        void Stop() override { active = false; }
        bool IsActive() const override { return active; }
        void Fire()
        {
            if (repeating)
                due = clock.now + interval;
            else
                active = false;
            action();
        }

        ManualClock& clock;
        std::function<void()> action;
        bool repeating;
        bool active = false;
        int interval = 0;
        int64_t due = 0;
    };

    std::vector<ManualTimer*> timers;
    int64_t now = 0;
};
