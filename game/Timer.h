#pragma once
// Time as the rules see it: the toolkit's timers behind a small interface,
// so that the match and the players stay free of any toolkit. The window
// gives it Qt's timers; the tests and the headless player a clock of their own.

#include <cstdint>
#include <functional>
#include <memory>

class Timer {
public:
    virtual ~Timer() = default;
    // Runs the action ms milliseconds from now (and every ms after that if
    // it repeats) until stopped; a start while running starts afresh.
    virtual void Start(int ms) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

class TimerSource {
public:
    virtual ~TimerSource() = default;
    // precise: never early, for the waits a person sees (a coarse timer may
    // fire up to 5 % early).
    virtual std::unique_ptr<Timer> MakeTimer(std::function<void()> action, bool repeating, bool precise) = 0;
    // Milliseconds on a clock that only goes forward.
    virtual int64_t NowMs() const = 0;
};
