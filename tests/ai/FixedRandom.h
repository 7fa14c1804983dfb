#pragma once
// A draw among ties that the test decides, and that remembers what it was asked.

#include "RandomSource.h"

#include <vector>

struct FixedRandom : RandomSource {
    int32_t pick = 1;  // clamped to 1..n
    std::vector<int32_t> asked;

    int32_t Draw(int32_t n) override
    {
        asked.push_back(n);
        return pick < 1 ? 1 : (pick > n ? n : pick);
    }
};
