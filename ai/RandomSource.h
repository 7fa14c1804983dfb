#pragma once
// Where the draw among equally rated moves comes from.

#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number in 1..n, n >= 1.
    virtual int32_t Draw(int32_t n) = 0;
};

// The program's source: seeded from the time of day in milliseconds before each draw.
class ClockRandom : public RandomSource {
public:
    int32_t Draw(int32_t n) override;
};
