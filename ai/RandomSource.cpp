#include "RandomSource.h"

#include <chrono>
#include <random>

int32_t ClockRandom::Draw(int32_t n)
{
    // Nothing to choose from is answered with the first, never with an empty range.
    if (n <= 1)
        return 1;
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto msOfDay = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
    std::mt19937 engine(static_cast<uint32_t>(msOfDay));
    return std::uniform_int_distribution<int32_t>(1, n)(engine);
}
