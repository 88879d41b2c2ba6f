// SPDX-License-Identifier: MIT
#include "KorvalisNet.h"

#include "CaseFold.h"
#include "Conversions.h"
#include "Errors.h"
#include "IniFiles.h"
#include "Translation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

constexpr const char* Phase2 = "Phase2";
constexpr const char* Phase3 = "Phase3";
constexpr const char* NetworkSection = "Network";

TNormalization NormalizationOf(const TNetworkInputDef& Def)
{
    return {Def.NormType, Def.Min, Def.Max, Def.Alpha, Def.Mid, Def.Disp};
}

std::string Key(const char* Name, std::int32_t Number)
{
    return Name + IntToStr(Number);
}

// The first definition of that name, in any letter case.
template <class TDefs> auto FindByName(TDefs& Defs, std::string_view Name)
{
    return std::find_if(Defs.begin(), Defs.end(),
                        [Name](const TNetworkInputDef& Def) { return EqualFolded(Def.Name, Name); });
}

TNetworkInputDef ReadDef(const TIniFile& Ini, std::int32_t n, std::int32_t& FieldType)
{
    TNetworkInputDef def;
    FieldType = Ini.ReadInteger(Phase2, Key("FieldType_", n), ftInput);
    def.Name = Ini.ReadString(Phase2, Key("FieldName_", n), "");
    def.NormType = Ini.ReadInteger(Phase2, Key("NormType_", n), ntLinear);
    def.Max = Ini.ReadFloat(Phase2, Key("MAX_", n), 0);
    def.Min = Ini.ReadFloat(Phase2, Key("MIN_", n), 0);
    def.Mid = Ini.ReadFloat(Phase2, Key("MID_", n), 0);
    def.Disp = Ini.ReadFloat(Phase2, Key("DISP_", n), 0);
    def.Alpha = Ini.ReadFloat(Phase2, Key("ALPHA_", n), 0);
    return def;
}

void WriteDef(TIniFile& Ini, std::int32_t n, std::int32_t FieldType, const TNetworkInputDef& Def)
{
    Ini.WriteInteger(Phase2, Key("FieldType_", n), FieldType);
    Ini.WriteString(Phase2, Key("FieldName_", n), Def.Name);
    Ini.WriteInteger(Phase2, Key("NormType_", n), Def.NormType);
    Ini.WriteFloat(Phase2, Key("MAX_", n), Def.Max);
    Ini.WriteFloat(Phase2, Key("MIN_", n), Def.Min);
    Ini.WriteFloat(Phase2, Key("MID_", n), Def.Mid);
    Ini.WriteFloat(Phase2, Key("DISP_", n), Def.Disp);
    Ini.WriteFloat(Phase2, Key("ALPHA_", n), Def.Alpha);
}

std::int32_t Count(const std::vector<TNetworkInputDef>& Defs)
{
    return static_cast<std::int32_t>(Defs.size());
}

} // namespace

double TNetworkInputDef::Normalize() const
{
    return ::Normalize(NormalizationOf(*this), Value);
}

double TNetworkInputDef::Denormalize() const
{
    return ::Denormalize(NormalizationOf(*this), Value);
}

void TKorvalisNetwork::LoadFromFile(const std::string& FileName)
{
    TIniFile ini(FileName);
    const std::int32_t count = ini.ReadInteger(Phase2, "AvailableFieldsCount", 0);
    FInputDefs.clear();
    FOutputDefs.clear();
    // A failed load leaves the network without layers, and AddInput and
    // AddOutput below resize the outer layers of the shape at hand: such a
    // network gets its two outer layers back first, so that a good project
    // loads into it as into a new object instead of failing at its first field.
    if (CountLayers() == 0)
        SetCountLayers(2);
    // The definitions are added as AddInput and AddOutput add them, with the
    // same messages, but the outer layers are sized once for all of them (and
    // names found by a hash of their folded form): sizing them at every field
    // made a file of 20,000 fields load for 20 s.
    std::unordered_set<std::string> inputNames, outputNames;
    const auto sizeOuterLayers = [this] {
        SetLayerSize(0, Count(FInputDefs));
        SetLayerSize(CountLayers() - 1, Count(FOutputDefs));
    };
    try {
        for (std::int32_t n = 0; n < count; ++n) {
            std::int32_t fieldType;
            TNetworkInputDef def = ReadDef(ini, n, fieldType);
            if (fieldType == ftInput) {
                if (!inputNames.insert(FoldCase(def.Name)).second)
                    RaiseError(Tr("KorvalisNet", "Вход с именем ") + def.Name + Tr("KorvalisNet", " уже существует"));
                FInputDefs.push_back(std::move(def));
            } else if (fieldType == ftTarget) {
                if (!outputNames.insert(FoldCase(def.Name)).second)
                    RaiseError(Tr("KorvalisNet", "Выход с именем ") + def.Name + Tr("KorvalisNet", " уже существует"));
                FOutputDefs.push_back(std::move(def));
            }
        }
    } catch (const EKorvalisError&) {
        // The layers as the definitions added so far size them.
        sizeOuterLayers();
        throw;
    }
    sizeOuterLayers();

    // The shape of the network page, which the trained network below then
    // replaces; a hand-edited count beyond any network fails in the engine.
    const std::int64_t hidden = ini.ReadInteger(Phase3, "HideLayers", 1);
    SetCountLayers(static_cast<std::int32_t>(std::min<std::int64_t>(hidden + 2, INT32_MAX)));
    SetLayerSize(0, Count(FInputDefs));
    for (std::int32_t n = 1; n <= CountLayers() - 2; ++n)
        SetLayerSize(n, ini.ReadInteger(Phase3, Key("Layer_", n), 5));
    SetLayerSize(CountLayers() - 1, Count(FOutputDefs));
    Alpha = ini.ReadFloat(Phase3, "Alpha", 1.0);

    LoadFromIni(ini, NetworkSection);
}

void TKorvalisNetwork::SaveToFile(const std::string& FileName)
{
    // Only these keys are rewritten: the wizard's other sections and the
    // record index stay as they were.
    TIniFile ini(FileName);
    const std::int32_t inputs = Count(FInputDefs);
    ini.WriteInteger(Phase2, "AvailableFieldsCount", inputs + Count(FOutputDefs));
    for (std::int32_t n = 0; n < inputs; ++n)
        WriteDef(ini, n, ftInput, FInputDefs[n]);
    for (std::int32_t n = 0; n < Count(FOutputDefs); ++n)
        WriteDef(ini, inputs + n, ftTarget, FOutputDefs[n]);

    ini.WriteInteger(Phase3, "HideLayers", CountLayers() - 2);
    for (std::int32_t n = 1; n <= CountLayers() - 2; ++n)
        ini.WriteInteger(Phase3, Key("Layer_", n), GetLayerSize(n));
    ini.WriteFloat(Phase3, "Alpha", Alpha);

    SaveToIni(ini, NetworkSection);
    ini.UpdateFile();
}

void TKorvalisNetwork::AddInput(const TNetworkInputDef& Def)
{
    if (FindByName(FInputDefs, Def.Name) != FInputDefs.end())
        RaiseError(Tr("KorvalisNet", "Вход с именем ") + Def.Name + Tr("KorvalisNet", " уже существует"));
    FInputDefs.push_back(Def);
    SetLayerSize(0, Count(FInputDefs));
}

void TKorvalisNetwork::AddOutput(const TNetworkInputDef& Def)
{
    if (FindByName(FOutputDefs, Def.Name) != FOutputDefs.end())
        RaiseError(Tr("KorvalisNet", "Выход с именем ") + Def.Name + Tr("KorvalisNet", " уже существует"));
    FOutputDefs.push_back(Def);
    SetLayerSize(CountLayers() - 1, Count(FOutputDefs));
}

void TKorvalisNetwork::SetInputByName(std::string_view Name, double Value)
{
    const auto input = FindByName(FInputDefs, Name);
    if (input == FInputDefs.end())
        RaiseError(Tr("KorvalisNet", "Вход с именем ") + std::string(Name) + Tr("KorvalisNet", " не существует"));
    input->Value = Value;
}

double TKorvalisNetwork::GetOutputByName(std::string_view Name) const
{
    const auto output = FindByName(FOutputDefs, Name);
    if (output == FOutputDefs.end())
        RaiseError(Tr("KorvalisNet", "Выход с именем ") + std::string(Name) + Tr("KorvalisNet", " не существует"));
    return output->Value;
}

void TKorvalisNetwork::Compute()
{
    for (std::int32_t i = 0; i < Count(FInputDefs); ++i)
        SetInput(i, 2 * FInputDefs[i].Normalize() - 1);
    Propagate();
    // Outputs are not mapped back from -1 ... 1: the network was trained on
    // normalised targets in their own 0 ... 1 range.
    // An output whose denormalisation fails keeps its last value rather than
    // the network's 0 ... 1 one.
    for (std::int32_t i = 0; i < Count(FOutputDefs); ++i) {
        TNetworkInputDef computed = FOutputDefs[i];
        computed.Value = GetOutput(i);
        FOutputDefs[i].Value = computed.Denormalize();
    }
}
