// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a project file loaded into the wizard's
// model, which replays its pages against a small fixed sample beside it (the
// file's sample name is looked for there). Loading either fails with the
// program's own error, after which FState is as it was and a good project
// still loads, or gives a wizard on a page that exists, nothing unsaved, the
// sample of three fields and five records with its record order a
// permutation and finite parameters, and from the training page on a
// network with finite values. Saving the loaded wizard (which fails only for
// a text holding a line break) and loading that gives a wizard that saves
// the same bytes; then one training epoch and a prediction either fail with
// the program's message or give finite results.
#include "FuzzStore.h"

#include "Errors.h"
#include "IniFiles.h"
#include "ProjectFile.h"
#include "Random.h"
#include "WizardModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t SampleFields = 3, SampleRecords = 5;

const std::string& SampleFile()
{
    static const std::string path = [] {
        const std::string file = FuzzFile("sample.txt");
        const std::string text = "s1 s2 res\n1 2 3\n4 1 5\n2 2 4\n0 3 3\n5 5 10\n";
        PutBytes(file, text.data(), text.size());
        return file;
    }();
    return path;
}

// During one input the fuzz folder is the working folder, so that a relative
// sample name is looked for there and nowhere else; libFuzzer reads its
// inputs by the names it was given, so the folder it was started in comes
// back after each.
class TInFuzzFolder {
public:
    TInFuzzFolder() : FStartedIn(std::filesystem::current_path())
    {
        std::filesystem::current_path(std::filesystem::path(SampleFile()).parent_path());
    }
    ~TInFuzzFolder() { std::filesystem::current_path(FStartedIn); }
    TInFuzzFolder(const TInFuzzFolder&) = delete;
    TInFuzzFolder& operator=(const TInFuzzFolder&) = delete;

private:
    std::filesystem::path FStartedIn;
};

// A wizard on the sample, walked to the prediction page with s1 and s2 as
// inputs and res as the target, saved.
const std::string& GoodProject()
{
    static const std::string path = [] {
        const std::string file = FuzzFile("good.krv");
        TWizardModel model;
        model.LearnSample.SetLearnSampleFileName(SampleFile());
        model.btnNextClick();
        model.EntryConfig.SelectField(2);
        model.EntryConfig.SetUseFieldAs(ftTarget);
        while (model.FState < tsPredict)
            model.btnNextClick();
        SaveProject(model, file);
        return file;
    }();
    return path;
}

void RequireFinite(double Value, const char* What)
{
    Require(std::isfinite(Value), std::string(What) + " finite");
}

void RequireSound(const TWizardModel& Model)
{
    Require(Model.FState >= tsLearnSample && Model.FState < PageCount, "a page that exists");
    Require(Model.FActivePage == Model.FState, "the loaded page is shown");
    Require(!HasUnsavedChanges(Model), "a loaded project counts as saved");
    if (Model.FState == tsLearnSample)
        return;
    const TSample& sample = Model.FSample;
    Require(sample.FFieldCount == SampleFields && sample.FFields.size() == SampleFields, "the sample's fields");
    Require(sample.FRecordCount == SampleRecords && sample.FIndex.size() == SampleRecords, "the sample's records");
    std::vector<std::int32_t> order = sample.FIndex;
    std::sort(order.begin(), order.end());
    for (std::int32_t i = 0; i < SampleRecords; ++i)
        Require(order[i] == i, "the record order is a permutation");
    for (const TFieldInfo& field : sample.FFields) {
        RequireFinite(field.Min, "MIN");
        RequireFinite(field.Max, "MAX");
        RequireFinite(field.Alpha, "ALPHA");
        Require(field.Values.size() == SampleRecords, "a value per record");
    }
    Require(Model.FInputCount >= 0 && Model.FOutputCount >= 0 && Model.FInputCount + Model.FOutputCount <= SampleFields,
            "roles within the fields");
    if (Model.FState <= tsInfo)
        return;
    const TNeuralNetworkINI& net = Model.FNetwork;
    for (std::int32_t l = 0; l + 1 < net.CountLayers(); ++l)
        for (std::int32_t j = 0; j < net.GetLayerSize(l + 1); ++j) {
            RequireFinite(net.GetWT(l, j), "a threshold");
            for (std::int32_t i = 0; i < net.GetLayerSize(l); ++i)
                RequireFinite(net.GetW(l, i, j), "a weight");
        }
}

// A view that stops the run after its first epoch and checks what it shows.
class TOneEpoch : public TLearnView {
public:
    explicit TOneEpoch(TWizardModel& Model) : FModel(Model) {}

    void RunStarted(std::int32_t TeachCount, std::int32_t TestCount) override
    {
        FTeach.Points.resize(TeachCount > 0 ? TeachCount : 0);
        FTeach.Errors.resize(FTeach.Points.size());
        FTest.Points.resize(TestCount > 0 ? TestCount : 0);
        FTest.Errors.resize(FTest.Points.size());
    }
    TEpochRecords EpochStarted() override { return {FTeach.Records(), FTest.Records()}; }
    void EpochEnded(const TEpochStats&) override
    {
        for (const TPart* Part : {&FTeach, &FTest})
            for (std::size_t i = 0; i < Part->Points.size(); ++i)
                Check(Part->Points[i].X, Part->Points[i].Y, Part->Errors[i]);
        FModel.Learn.RequestStop();
    }
    void ShowMessage(const std::string& Text) override { Require(!Text.empty(), "a run's message has a text"); }

private:
    static void Check(double X, double Y, double E)
    {
        RequireFinite(X, "a record's target");
        RequireFinite(Y, "a record's output");
        RequireFinite(E, "a record's error");
    }
    struct TPart {
        std::vector<TGraphPoint> Points;
        std::vector<double> Errors;
        TPartRecords Records() { return {Points.data(), Errors.data()}; }
    };
    TWizardModel& FModel;
    TPart FTeach;
    TPart FTest;
};

// The wizard keeps working on what was loaded.
void UseLoaded(TWizardModel& Model)
{
    if (Model.FState < tsLearn)
        return;
    TOneEpoch view(Model);
    Model.Learn.StartRun(view);
    Model.ShowPage(tsPredict);
    for (std::string& value : Model.Predict.sgInp.Values)
        value = "1";
    try {
        Model.Predict.btnPredictClick();
    } catch (const EKorvalisError& e) {
        Require(*e.what() != 0, "an error has a message");
    }
}

std::string SaveToFresh(const TWizardModel& Model, const char* Name)
{
    const std::string file = FuzzFile(Name);
    std::remove(file.c_str());
    SaveProject(Model, file);
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const TInFuzzFolder inFolder;
    GoodProject();
    const std::string input = FuzzFile("project.krv");
    PutBytes(input, Data, Size);
    {
        const TIniFile ini(input);
        // The sample is the one beside the project: no path leads elsewhere.
        if (!ProjectWithinBudget(ini) ||
            ini.ReadString("Phase1", "LearnSampleFileName", "").find('/') != std::string::npos)
            return 0;
    }
    SetRandSeed(1);
    TWizardModel loaded;
    try {
        LoadProject(loaded, input);
    } catch (const EKorvalisError& e) {
        Require(*e.what() != 0, "an error has a message");
        Require(loaded.FState == tsLearnSample, "a failed load keeps FState");
        LoadProject(loaded, GoodProject());
        Require(loaded.FState == tsPredict, "a good project loads after a failed load");
        RequireSound(loaded);
        return 0;
    }
    RequireSound(loaded);

    std::string first;
    try {
        first = SaveToFresh(loaded, "first.krv");
    } catch (const EKorvalisError& e) {
        // A lone CR reads as part of a value, but cannot be written as a line.
        Require(std::string(e.what()).ends_with(": перевод строки в имени или значении"),
                std::string("only a line break stops a save: ") + e.what());
        return 0;
    }
    TWizardModel again;
    LoadProject(again, first);
    RequireSound(again);
    Require(GetBytes(SaveToFresh(again, "second.krv")) == GetBytes(first), "a loaded save saves the same bytes");

    UseLoaded(loaded);
    return 0;
}
