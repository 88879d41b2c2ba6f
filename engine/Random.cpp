// SPDX-License-Identifier: MIT
#include "Random.h"

#include <chrono>

namespace {

// A 64-bit linear congruential generator (Knuth's MMIX constants); draws use
// its high 32 bits, which are the well-mixed ones.
std::uint64_t State = 0;

std::uint32_t Next32()
{
    State = State * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(State >> 32);
}

} // namespace

void Randomize()
{
    State = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::uint64_t RandSeed()
{
    return State;
}

void SetRandSeed(std::uint64_t seed)
{
    State = seed;
}

std::int32_t Random(std::int32_t Range)
{
    if (Range < 1)
        return 0;
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(Next32()) * static_cast<std::uint32_t>(Range)) >> 32);
}

double RandomReal()
{
    const std::uint64_t high = Next32();
    const std::uint64_t low = Next32();
    return static_cast<double>(((high << 32) | low) >> 11) * 0x1.0p-53;
}
