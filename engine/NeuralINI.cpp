// SPDX-License-Identifier: MIT
#include "NeuralINI.h"

#include "Conversions.h"
#include "IniFiles.h"

#include <string>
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
    // gives 0.
    for (std::int32_t l = 0; l + 1 < count; ++l)
        for (std::int32_t i = 0; i < sizes[l]; ++i)
            for (std::int32_t j = 0; j < sizes[l + 1]; ++j)
                SetW(l, i, j, Ini.ReadFloat(Section, WeightKey(l, i, j), 0));
    for (std::int32_t l = 0; l + 1 < count; ++l)
        for (std::int32_t j = 0; j < sizes[l + 1]; ++j)
            SetWT(l, j, Ini.ReadFloat(Section, ThresholdKey(l, j), 0));

    // Read last: sizing the layers reset it.
    Epoch = Ini.ReadInteger(Section, "Epoch", 0);
}
