#pragma once
// The limit of every wait for something the program does: a guard against a
// hang, long enough for a loaded machine or a sanitizer build, never a
// measure of speed. Durations the game gives are checked on its own timers.

inline constexpr int HangLimit = 60000;  // ms
