// SPDX-License-Identifier: GPL-3.0-or-later
// The project file: saving the wizard, and loading it by replaying its pages.
#include "ProjectFile.h"

#include "WizardModel.h"

#include "CaseFold.h"
#include "Conversions.h"
#include "Errors.h"
#include "FileMessages.h"
#include "IniFiles.h"
#include "RecordIndex.h"
#include "RegularFile.h"
#include "StopCriteria.h"
#include "Translation.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr const char* Main = "Main";
constexpr const char* Phase1 = "Phase1";
constexpr const char* Phase2 = "Phase2";
constexpr const char* Phase3 = "Phase3";
constexpr const char* Phase4 = "Phase4";
constexpr const char* Network = "Network";

std::string Key(const char* Name, std::int32_t Number)
{
    return Name + IntToStr(Number);
}

// The file a stored sample name stands for on this machine. A relative name
// is taken from the project's own folder, wherever the wizard was started
// (the bundled examples name their samples so). A name that does not exist
// here is looked for beside the project, by what follows its last "\" or
// "/" (a Windows path, or a folder that was moved).
std::string LocateSample(const std::string& Stored, const std::string& ProjectFileName)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (Stored.empty())
        return Stored;
    const fs::path folder = fs::absolute(fs::path(ProjectFileName), error).parent_path();
    if (error)
        return Stored;
    if (const fs::path inFolder = folder / Stored; fs::path(Stored).is_relative() && fs::exists(inFolder, error))
        return inFolder.string();
    if (fs::exists(fs::path(Stored), error))
        return Stored;
    const std::size_t cut = Stored.find_last_of("\\/");
    const std::string name = cut == std::string::npos ? Stored : Stored.substr(cut + 1);
    if (name.empty())
        return Stored;
    const fs::path beside = folder / name;
    if (!fs::is_regular_file(beside, error))
        return Stored;
    return beside.string();
}

} // namespace

bool IsProjectFileName(const std::string& FileName)
{
    return EqualFolded(std::filesystem::path(FileName).extension().string(), ".krv");
}

// --- Saving --------------------------------------------------------------------

void WritePhase1(const TWizardModel& Model, TIniFile& Ini)
{
    Ini.EraseSection(Phase1);
    Ini.WriteString(Phase1, "LearnSampleFileName", Model.FSample.FLearnSampleFileName);
}

void WritePhase2(const TWizardModel& Model, TIniFile& Ini)
{
    const TSample& sample = Model.FSample;
    Ini.EraseSection(Phase2);
    Ini.WriteInteger(Phase2, "AvailableFieldsCount", sample.FFieldCount);
    for (std::int32_t i = 0; i < sample.FFieldCount; ++i) {
        const TFieldInfo& field = sample.FFields[i];
        Ini.WriteString(Phase2, Key("FieldName_", i), field.Name);
        Ini.WriteInteger(Phase2, Key("FieldType_", i), field.FieldType);
        Ini.WriteInteger(Phase2, Key("NormType_", i), field.NormType);
        Ini.WriteFloat(Phase2, Key("MAX_", i), field.Max);
        Ini.WriteFloat(Phase2, Key("MIN_", i), field.Min);
        Ini.WriteFloat(Phase2, Key("MID_", i), field.Mid);
        Ini.WriteFloat(Phase2, Key("DISP_", i), field.Disp);
        Ini.WriteFloat(Phase2, Key("ALPHA_", i), field.Alpha);
    }
    // The key lacks the n of the English word, and is read the same way.
    Ini.WriteBool(Phase2, "Idexing", true);
    for (std::int32_t p = 0; p < sample.FRecordCount; ++p)
        Ini.WriteInteger(Phase2, Key("IND_", p), sample.FIndex[p]);
}

void WritePhase3(const TWizardModel& Model, TIniFile& Ini)
{
    const TNetConfigModel& page = Model.NetConfig;
    Ini.EraseSection(Phase3);
    const std::int32_t count = page.seHideLayerCount.Value();
    Ini.WriteInteger(Phase3, "HideLayers", count);
    // The texts of the controls as typed, numbered from 1 like the grid's rows.
    for (std::int32_t i = 1; i <= count; ++i) {
        const bool filled = i <= static_cast<std::int32_t>(page.sgHideLayerConfig.size());
        Ini.WriteString(Phase3, Key("Layer_", i), filled ? page.sgHideLayerConfig[i - 1] : std::string());
    }
    Ini.WriteString(Phase3, "Alpha", page.edtAlpha.Text);
}

void WritePhase4(const TWizardModel& Model, TIniFile& Ini)
{
    const TLearnConfigModel& page = Model.LearnConfig;
    Ini.EraseSection(Phase4);
    Ini.WriteInteger(Phase4, "UseForTeach", page.seUseForTeach.Value());
    Ini.WriteFloat(Phase4, "TeachSpeed", StrToFloat(page.edtTS.Text));
    Ini.WriteFloat(Phase4, "Miu", StrToFloat(page.edtMiu.Text));
    Ini.WriteFloat(Phase4, "IdentErr", StrToFloat(page.edtIdentErr.Text));
    Ini.WriteBool(Phase4, "TestAsValid", page.cbValidate.Checked);
    for (const TStopCriterionInfo& criterion : StopCriteria) {
        Ini.WriteBool(Phase4, criterion.BoxKey, (page.*criterion.Box).Checked);
        if (criterion.Kind == TStopKind::ErrorBelow)
            Ini.WriteFloat(Phase4, criterion.CompanionKey, StrToFloat((page.*criterion.Threshold).Text));
        else
            Ini.WriteInteger(Phase4, criterion.CompanionKey, (page.*criterion.Count).Value());
    }
}

void SaveProject(const TWizardModel& Model, const std::string& FileName)
{
    TIniFile ini(FileName);
    const std::int32_t state = Model.FState;
    ini.WriteInteger(Main, "State", state);
    WritePhase1(Model, ini);
    if (state > tsLearnSample)
        WritePhase2(Model, ini);
    if (state > tsEntryConfig)
        WritePhase3(Model, ini);
    if (state > tsNetConfig)
        WritePhase4(Model, ini);
    if (state > tsInfo)
        Model.FNetwork.SaveToIni(ini, Network);
    // Only now is the file replaced; an error above leaves it untouched.
    ini.UpdateFile();
}

// --- Loading -------------------------------------------------------------------

void ReadPhase1(TWizardModel& Model, const TIniFile& Ini)
{
    const std::string stored = Ini.ReadString(Phase1, "LearnSampleFileName", "");
    Model.LearnSample.SetLearnSampleFileName(LocateSample(stored, Ini.FileName()));
}

void ReadPhase2(TWizardModel& Model, const TIniFile& Ini)
{
    TSample& sample = Model.FSample;
    // As many entries as the reopened sample has fields: a field the file
    // does not name keeps the defaults it was opened with.
    for (std::int32_t i = 0; i < sample.FFieldCount; ++i) {
        const std::string name = Ini.ReadString(Phase2, Key("FieldName_", i), "");
        const auto field = std::find_if(sample.FFields.begin(), sample.FFields.end(),
                                        [&](const TFieldInfo& Field) { return EqualFolded(Field.Name, name); });
        if (field == sample.FFields.end())
            continue;
        field->FieldType = Ini.ReadInteger(Phase2, Key("FieldType_", i), ftUnused);
        field->NormType = Ini.ReadInteger(Phase2, Key("NormType_", i), ntLinear);
        field->Max = Ini.ReadFloat(Phase2, Key("MAX_", i), field->Max);
        field->Min = Ini.ReadFloat(Phase2, Key("MIN_", i), field->Min);
        field->Alpha = Ini.ReadFloat(Phase2, Key("ALPHA_", i), field->Alpha);
    }
    // A stored order that is no permutation of the records (the sample has
    // lost some since) would feed records that do not exist: the order drawn
    // when the sample was reopened stays.
    if (Ini.ReadBool(Phase2, "Idexing", false))
        RestoreRecordIndex(sample, [&](std::int32_t Position) -> std::optional<std::int32_t> {
            return Ini.ReadInteger(Phase2, Key("IND_", Position), Position);
        });
}

void ReadPhase3(TWizardModel& Model, const TIniFile& Ini)
{
    TNetConfigModel& page = Model.NetConfig;
    page.SetHideLayerCount(Ini.ReadInteger(Phase3, "HideLayers", 1));
    const std::int32_t count = page.seHideLayerCount.Value();
    page.sgHideLayerConfig.resize(std::max<std::size_t>(page.sgHideLayerConfig.size(), count));
    for (std::int32_t i = 1; i <= count; ++i)
        page.sgHideLayerConfig[i - 1] = Ini.ReadString(Phase3, Key("Layer_", i), "5");
    page.edtAlpha.Text = Ini.ReadString(Phase3, "Alpha", "1");
}

void ReadPhase4(TWizardModel& Model, const TIniFile& Ini)
{
    TLearnConfigModel& page = Model.LearnConfig;
    page.seUseForTeach.SetValue(Ini.ReadInteger(Phase4, "UseForTeach", 0));
    // The rates and the recognition limit show every digit stored; the
    // thresholds, as the page itself writes them, five.
    page.edtTS.Text = FloatToStr(Ini.ReadFloat(Phase4, "TeachSpeed", 0));
    page.edtMiu.Text = FloatToStr(Ini.ReadFloat(Phase4, "Miu", 0));
    page.edtIdentErr.Text = FloatToStr(Ini.ReadFloat(Phase4, "IdentErr", 0));
    page.SetChecked(page.cbValidate, Ini.ReadBool(Phase4, "TestAsValid", false));
    for (const TStopCriterionInfo& criterion : StopCriteria) {
        // Its click handler runs when the state changes: the companion follows.
        page.SetChecked(page.*criterion.Box, Ini.ReadBool(Phase4, criterion.BoxKey, false));
        if (criterion.Kind == TStopKind::ErrorBelow)
            (page.*criterion.Threshold).Text = FloatToStrGeneral(Ini.ReadFloat(Phase4, criterion.CompanionKey, 0), 5);
        else
            (page.*criterion.Count).SetValue(Ini.ReadInteger(Phase4, criterion.CompanionKey, 0));
    }
}

void LoadProject(TWizardModel& Model, const std::string& FileName)
{
    // The store reads a missing file as empty, which would load as a project
    // of page 0 without a sample: a name typed wrong would look like success.
    if (FileKind(FileName) == TFileKind::Missing)
        RaiseError(CannotOpenFileMessage(FileName, FileKindReason(TFileKind::Missing)));
    TIniFile ini(FileName);
    const std::int32_t state = ini.ReadInteger(Main, "State", tsLearnSample);
    if (state < tsLearnSample || state >= PageCount)
        RaiseError(Tr("ProjectFile", "В проекте ") + FileName + Tr("ProjectFile", " указан несуществующий этап ") +
                   IntToStr(state) + Tr("ProjectFile", " (допустимы 0..6)"));
    const std::string sample = ini.ReadString(Phase1, "LearnSampleFileName", "");
    // Loading it would open a project from within a project.
    if (IsProjectFileName(sample))
        RaiseError(Tr("ProjectFile", "В проекте ") + FileName + Tr("ProjectFile", " выборкой назван другой проект: ") +
                   sample);

    // The loaded network has a past of its own, which the file does not hold.
    Model.Learn.History.Clear();
    ReadPhase1(Model, ini);
    if (state > tsLearnSample) {
        Model.FPageChanged = true;
        Model.LearnSample.OpenSample();
        ReadPhase2(Model, ini);
    }
    if (state > tsEntryConfig) {
        Model.FPageChanged = true;
        Model.EntryConfig.ApplyFieldRoles();
        ReadPhase3(Model, ini);
    }
    if (state > tsNetConfig) {
        Model.FPageChanged = true;
        Model.NetConfig.ApplyNetConfig();
        ReadPhase4(Model, ini);
    }
    // From the report page on, so that a project saved there splits its
    // records and sets its thresholds as the file says.
    if (state > tsLearnConfig) {
        Model.FPageChanged = true;
        Model.LearnConfig.ApplyLearnConfig();
    }
    // Last, so that the resizing above leaves the stored weights alone.
    if (state > tsInfo)
        Model.FNetwork.LoadFromIni(ini, Network);
    Model.ShowPage(state);
    Model.FState = state;
    Model.RefreshPage();
    // The loaded project counts as saved.
    Model.FModified = false;
}

// --- The close question ----------------------------------------------------------

bool HasUnsavedChanges(const TWizardModel& Model)
{
    return Model.FModified || Model.FPageChanged;
}

bool AnswerCloseQuestion(TWizardModel& Model, TCloseAnswer Answer, const std::string& FileName)
{
    if (Answer == TCloseAnswer::Yes)
        SaveProject(Model, FileName);
    Model.Learn.RequestStop();
    return Answer != TCloseAnswer::Cancel;
}
