// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The process-wide pseudo-random generator. It starts from a fixed state, so a
// program that never calls Randomize draws the same values at every start.

// Seeds the generator from the clock: the wizard's splash window and the batch tool call it.
void Randomize();

// The generator's state, to save and restore a known sequence.
std::uint64_t RandSeed();
void SetRandSeed(std::uint64_t seed);

// A uniformly distributed integer 0 ... Range - 1 (0 when Range is below 1).
std::int32_t Random(std::int32_t Range);

// A uniformly distributed real in [0, 1).
double RandomReal();
