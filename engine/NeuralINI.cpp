// SPDX-License-Identifier: MIT
#include "NeuralINI.h"

#include "Conversions.h"
#include "IniFiles.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string LayerKey(std::int32_t Layer)
{
    return "Layer_" + IntToStr(Layer);
}

std::string WeightKey(std::int32_t Layer, std::int32_t From, std::int32_t To)
{
    return "W_" + IntToStr(Layer) + "_" + IntToStr(From) + "_" + IntToStr(To);
}

std::string ThresholdKey(std::int32_t Layer, std::int32_t To)
{
    return "WT_" + IntToStr(Layer) + "_" + IntToStr(To);
}

// Takes Prefix off the front of Name, its letters in either case (the store
// compares names so, and no other letter folds to an ASCII one).
bool TakePrefix(std::string_view& Name, std::string_view Prefix)
{
    if (Name.size() < Prefix.size())
        return false;
    for (std::size_t k = 0; k < Prefix.size(); ++k)
        if ((Name[k] >= 'A' && Name[k] <= 'Z' ? Name[k] - 'A' + 'a' : Name[k]) != Prefix[k])
            return false;
    Name.remove_prefix(Prefix.size());
    return true;
}

// Takes a number off the front of Name as IntToStr writes an index (digits
// without a leading zero), followed by Separator or, without one, the end.
bool TakeIndex(std::string_view& Name, std::int64_t& Index, char Separator = 0)
{
    std::size_t n = 0;
    Index = 0;
    while (n < Name.size() && n < 10 && Name[n] >= '0' && Name[n] <= '9')
        Index = Index * 10 + (Name[n++] - '0');
    if (n == 0 || (n > 1 && Name[0] == '0'))
        return false;
    Name.remove_prefix(n);
    if (Separator == 0)
        return Name.empty();
    if (Name.empty() || Name.front() != Separator)
        return false;
    Name.remove_prefix(1);
    return true;
}

// The indices of a name WeightKey gives, in any letter case.
bool ParseWeightKey(std::string_view Name, std::int64_t& Layer, std::int64_t& From, std::int64_t& To)
{
    return TakePrefix(Name, "w_") && TakeIndex(Name, Layer, '_') && TakeIndex(Name, From, '_') && TakeIndex(Name, To);
}

// The indices of a name ThresholdKey gives, in any letter case.
bool ParseThresholdKey(std::string_view Name, std::int64_t& Layer, std::int64_t& To)
{
    return TakePrefix(Name, "wt_") && TakeIndex(Name, Layer, '_') && TakeIndex(Name, To);
}

} // namespace

TNeuralNetworkINI::TNeuralNetworkINI()
{
    Miu = 0.9;
    SetTeachSpeed(0.1);
    SetCountLayers(3);
    SetLayerSize(0, 10);
    SetLayerSize(1, 5);
    SetLayerSize(2, 1);
}

void TNeuralNetworkINI::SaveToIni(TIniFile& Ini, std::string_view Section) const
{
    // Erased first, so that no key of an earlier, larger network survives.
    Ini.EraseSection(Section);
    Ini.WriteFloat(Section, "TeachSpeed", TeachSpeed());
    Ini.WriteFloat(Section, "Miu", Miu);
    Ini.WriteFloat(Section, "Alpha", Alpha);
    Ini.WriteInteger(Section, "Epoch", Epoch);
    Ini.WriteInteger(Section, "CountLayers", CountLayers());
    for (std::int32_t i = 0; i < CountLayers(); ++i)
        Ini.WriteInteger(Section, LayerKey(i), GetLayerSize(i));
    for (std::int32_t l = 0; l + 1 < CountLayers(); ++l)
        for (std::int32_t i = 0; i < GetLayerSize(l); ++i)
            for (std::int32_t j = 0; j < GetLayerSize(l + 1); ++j)
                Ini.WriteFloat(Section, WeightKey(l, i, j), GetW(l, i, j));
    for (std::int32_t l = 0; l + 1 < CountLayers(); ++l)
        for (std::int32_t j = 0; j < GetLayerSize(l + 1); ++j)
            Ini.WriteFloat(Section, ThresholdKey(l, j), GetWT(l, j));
}

void TNeuralNetworkINI::LoadFromIni(TIniFile& Ini, std::string_view Section)
{
    SetTeachSpeed(Ini.ReadFloat(Section, "TeachSpeed", 0));
    Miu = Ini.ReadFloat(Section, "Miu", 0);
    Alpha = Ini.ReadFloat(Section, "Alpha", 0);

    // The sizes are checked as a whole before the first one is applied, so
    // that a hand-edited size too large to hold fails before anything is
    // allocated.
    const std::int32_t count = Ini.ReadInteger(Section, "CountLayers", 0);
    std::vector<std::int32_t> sizes;
    if (count > 0 && count <= MaxCountLayers) {
        sizes.resize(count);
        for (std::int32_t i = 0; i < count; ++i)
            sizes[i] = Ini.ReadInteger(Section, LayerKey(i), 0);
        CheckNetworkShape(sizes);
    }
    SetCountLayers(count);
    for (std::int32_t i = 0; i < count; ++i)
        SetLayerSize(i, sizes[i]);

    // The loaded values replace every random initial value; a missing key
    // gives 0. The section's keys are walked once instead of each weight's
    // key being looked up: a section of a few bytes may give a shape of
    // millions of weights, and their lookups took seconds.
    ClearWeights();
    Ini.ForEachKey(Section, [&](std::string_view Name, std::string_view Value) {
        std::int64_t l, i, j;
        double value;
        if (ParseWeightKey(Name, l, i, j)) {
            if (l + 1 < count && i < sizes[l] && j < sizes[l + 1] && TryStrToFloat(Value, value))
                SetW(static_cast<std::int32_t>(l), static_cast<std::int32_t>(i), static_cast<std::int32_t>(j), value);
        } else if (ParseThresholdKey(Name, l, j)) {
            if (l + 1 < count && j < sizes[l + 1] && TryStrToFloat(Value, value))
                SetWT(static_cast<std::int32_t>(l), static_cast<std::int32_t>(j), value);
        }
    });

    // Read last: sizing the layers reset it.
    Epoch = Ini.ReadInteger(Section, "Epoch", 0);
}
