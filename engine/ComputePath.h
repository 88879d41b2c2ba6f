// SPDX-License-Identifier: MIT
#pragma once

// The forward pass and the training step exist twice: for every x86-64
// processor (two doubles per instruction), and for processors with AVX2 and
// FMA (four doubles per instruction, multiply and add in one rounding). The
// best one the processor has is chosen when the program starts. The two may
// differ in the last bits of trained weights; stored projects read the same
// on both.
enum class TComputePath { Baseline, Avx2Fma };

bool ComputePathSupported(TComputePath Path);
TComputePath ActiveComputePath();
const char* ComputePathName(TComputePath Path);

// Tests and benchmarks run both paths on one machine; the programs never call
// it. An unsupported path is refused (the result is false, nothing changes).
bool SelectComputePath(TComputePath Path);
