// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a project file whose "Network" section is
// loaded into the wizard's network. Loading either fails with the program's
// own error or gives a network with finite values; saving it and loading the
// save gives the same network (shape and epoch exactly, every float in its
// 15 digits), and saving that again writes the same bytes.
#include "FuzzStore.h"

#include "Conversions.h"
#include "Errors.h"
#include "IniFiles.h"
#include "NeuralINI.h"

#include <cstdint>
#include <string>

namespace {

// Networks beyond this many weights, or of more layers than this (each a
// key of its own, written twice and read twice here), take longer than a
// fuzzer's input should under the sanitizers (80,000 layers took 6 s, about 20 µs a key); their
// cost is the benchmarks' business (bench/NetworkLoadBench.cpp).
constexpr std::int64_t MaxFuzzedWeights = 50000;
constexpr std::int32_t MaxFuzzedLayers = 10000;

bool WithinBudget(const TIniFile& Ini)
{
    const std::int32_t count = Ini.ReadInteger("Network", "CountLayers", 0);
    if (count > 100000)
        return true; // refused before anything is sized
    if (count > MaxFuzzedLayers)
        return false;
    std::int64_t weights = 0, below = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int64_t size = Ini.ReadInteger("Network", "Layer_" + IntToStr(i), 0);
        if (size < 0 || size > MaxFuzzedWeights)
            return size < 0;
        weights += below * size + size;
        if (weights > MaxFuzzedWeights)
            return false;
        below = size;
    }
    return true;
}

void Save(const TNeuralNetworkINI& Net, const std::string& Path)
{
    TIniFile ini(Path);
    Net.SaveToIni(ini, "Network");
    ini.UpdateFile();
}

void Load(TNeuralNetworkINI& Net, const std::string& Path)
{
    TIniFile ini(Path);
    Net.LoadFromIni(ini, "Network");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string input = FuzzFile("network.krv");
    PutBytes(input, Data, Size);
    TNeuralNetworkINI loaded;
    {
        TIniFile ini(input);
        if (!WithinBudget(ini))
            return 0;
        try {
            loaded.LoadFromIni(ini, "Network");
        } catch (const EKorvalisError& e) {
            Require(*e.what() != 0, "an error has a message");
            return 0;
        }
    }

    const std::string first = FuzzFile("first.krv"), second = FuzzFile("second.krv");
    std::remove(first.c_str());
    std::remove(second.c_str());
    Save(loaded, first);
    TNeuralNetworkINI again;
    Load(again, first);
    RequireSameNetwork(loaded, again);
    Save(again, second);
    Require(GetBytes(first) == GetBytes(second), "a loaded save saves the same bytes");
    return 0;
}
