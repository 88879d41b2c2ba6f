// SPDX-License-Identifier: MIT
#include "ComputePath.h"

#include "ComputeKernels.h"

namespace {

bool ProcessorHasAvx2Fma()
{
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    // Also checks that the system saves the vector registers.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

const TComputeKernels* Kernels(TComputePath Path)
{
    switch (Path) {
    case TComputePath::Baseline:
        return &BaselineKernels;
    case TComputePath::Avx2Fma:
        return Avx2FmaKernels != nullptr && ProcessorHasAvx2Fma() ? Avx2FmaKernels : nullptr;
    }
    return nullptr;
}

// Baseline until the choice below runs, so that a network used by another
// start-up initialiser computes correctly all the same.
constinit const TComputeKernels* Active = &BaselineKernels;
constinit TComputePath ActivePath = TComputePath::Baseline;

[[maybe_unused]] const bool Chosen = SelectComputePath(TComputePath::Avx2Fma);

} // namespace

bool ComputePathSupported(TComputePath Path)
{
    return Kernels(Path) != nullptr;
}

TComputePath ActiveComputePath()
{
    return ActivePath;
}

const char* ComputePathName(TComputePath Path)
{
    return Path == TComputePath::Avx2Fma ? "AVX2+FMA" : "baseline";
}

bool SelectComputePath(TComputePath Path)
{
    const TComputeKernels* kernels = Kernels(Path);
    if (kernels == nullptr)
        return false;
    Active = kernels;
    ActivePath = Path;
    return true;
}

const TComputeKernels& ActiveKernels()
{
    return *Active;
}
