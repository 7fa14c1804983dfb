#pragma once
// The match's and the players' time, from Qt's timers and a monotonic clock.

#include "Timer.h"

#include <QElapsedTimer>

class QtTimers : public TimerSource {
public:
    QtTimers() { clock.start(); }
    std::unique_ptr<Timer> MakeTimer(std::function<void()> action, bool repeating, bool precise) override;
    int64_t NowMs() const override { return clock.elapsed(); }

private:
    QElapsedTimer clock;
};
