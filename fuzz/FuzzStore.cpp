// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzStore.h"

#include "Conversions.h"
#include "IniFiles.h"
#include "NeuralINI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Networks beyond this many weights or layers (each layer a key of its own,
// written twice and read twice by a target: 80,000 layers took 6 s, about
// 20 µs a key) and more fields than this take longer to load and save under
// the sanitizers than a fuzzer's input should; their cost is the benchmarks'
// business (bench/NetworkLoadBench.cpp).
constexpr std::int64_t MaxFuzzedWeights = 50000;
constexpr std::int64_t MaxFuzzedLayers = 10000;
constexpr std::int32_t MaxFuzzedFields = 2000;

// The weights of a shape whose sizes the store gives, or -1 beyond the budget.
std::int64_t Weights(const TIniFile& Ini, const char* Section, std::int64_t Count, std::int32_t First,
                     std::int32_t Default)
{
    if (Count > 100000)
        return 0; // refused before anything is sized
    if (Count > MaxFuzzedLayers)
        return -1;
    std::int64_t weights = 0, below = 0;
    for (std::int64_t i = First; i < Count; ++i) {
        const std::int64_t size = Ini.ReadInteger(Section, "Layer_" + IntToStr(i), Default);
        if (size < 0)
            return 0; // refused
        weights += below * size + size + 1;
        if (size > MaxFuzzedWeights || weights > MaxFuzzedWeights)
            return -1;
        below = size;
    }
    return weights;
}

} // namespace

bool ProjectWithinBudget(const TIniFile& Ini)
{
    if (Ini.ReadInteger("Phase2", "AvailableFieldsCount", 0) > MaxFuzzedFields)
        return false;
    const std::int64_t hidden = Ini.ReadInteger("Phase3", "HideLayers", 1);
    return Weights(Ini, "Phase3", hidden + 1, 1, 5) >= 0 &&
        Weights(Ini, "Phase3", std::clamp<std::int64_t>(hidden, 1, 10) + 1, 1, 5) >= 0 && NetworkWithinBudget(Ini);
}

bool NetworkWithinBudget(const TIniFile& Ini)
{
    return Weights(Ini, "Network", Ini.ReadInteger("Network", "CountLayers", 0), 0, 0) >= 0;
}

void RequireSameText(double A, double B, const std::string& What)
{
    Require(std::isfinite(A) && std::isfinite(B), What + " finite");
    Require(FloatToStr(A) == FloatToStr(B), What + " comes back in its 15 digits");
}

void RequireSameNetwork(const TNeuralNetworkINI& A, const TNeuralNetworkINI& B)
{
    Require(A.CountLayers() == B.CountLayers(), "layer count comes back");
    Require(A.Epoch == B.Epoch, "epoch comes back");
    RequireSameText(A.TeachSpeed(), B.TeachSpeed(), "TeachSpeed");
    RequireSameText(A.Miu, B.Miu, "Miu");
    RequireSameText(A.Alpha, B.Alpha, "Alpha");
    for (std::int32_t l = 0; l < A.CountLayers(); ++l)
        Require(A.GetLayerSize(l) == B.GetLayerSize(l), "layer size comes back");
    for (std::int32_t l = 0; l + 1 < A.CountLayers(); ++l)
        for (std::int32_t j = 0; j < A.GetLayerSize(l + 1); ++j) {
            RequireSameText(A.GetWT(l, j), B.GetWT(l, j), "threshold");
            for (std::int32_t i = 0; i < A.GetLayerSize(l); ++i)
                RequireSameText(A.GetW(l, i, j), B.GetW(l, i, j), "weight");
        }
}
