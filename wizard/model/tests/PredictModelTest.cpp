// SPDX-License-Identifier: GPL-3.0-or-later
#include "Errors.h"
#include "IniFiles.h"
#include "ModelTestSupport.h"
#include "SampleFixture.h"
#include "TempFolder.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The prediction page after the pages before it, with a network whose every
// weight and threshold is 0, so that every output is exactly 0.5. The fields
// are t (target, 10 ... 20), a, unused, b and c (inputs).
class PredictPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillSample(model, {"t", "a", "unused", "b", "c"});
        TFieldInfo& t = model.FSample.FFields[0];
        t.FieldType = ftTarget;
        t.Min = 10;
        t.Max = 20;
        model.FSample.FFields[2].FieldType = ftUnused;
        GoTo(model, tsPredict);
        SetWeights(0);
    }

    void SetWeights(double Threshold)
    {
        TNeuralNetworkINI& n = model.FNetwork;
        for (std::int32_t l = 0; l + 1 < n.CountLayers(); ++l)
            for (std::int32_t j = 0; j < n.GetLayerSize(l + 1); ++j) {
                n.SetWT(l, j, Threshold);
                for (std::int32_t i = 0; i < n.GetLayerSize(l); ++i)
                    n.SetW(l, i, j, 0);
            }
    }

    void Type(std::vector<std::string> Values) { model.Predict.sgInp.Values = std::move(Values); }

    TWizardModel model;
    TPredictModel& page = model.Predict;
};

TEST_F(PredictPage, TheGridsHaveARowPerInputAndTargetByNeuronIndex)
{
    EXPECT_EQ(page.sgInp.RowCount(), 4);
    EXPECT_EQ(page.sgInp.Names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(page.sgOut.RowCount(), 2);
    EXPECT_EQ(page.sgOut.Names, (std::vector<std::string>{"t"}));

    // c numbered as the first input and a as the third: their rows change,
    // the values typed stay in their rows.
    Type({"1", "2", "3"});
    for (TFieldInfo& field : model.FSample.FFields)
        if (field.Name == "c")
            field.NeuronIndex = 0;
        else if (field.Name == "a")
            field.NeuronIndex = 2;
    page.tsPredictShow();
    EXPECT_EQ(page.sgInp.Names, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(page.sgInp.Values, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(PredictPage, OutputsAreShownOnTheTargetsScaleAndTheNetworkIsUnchanged)
{
    Type({"1", "2.5", "-3"});
    const double weight = model.FNetwork.GetW(0, 0, 0);
    page.btnPredictClick();
    EXPECT_EQ(page.sgOut.Values, (std::vector<std::string>{"15"}));
    page.btnPredictClick();
    EXPECT_EQ(page.sgOut.Values, (std::vector<std::string>{"15"}));
    EXPECT_EQ(model.FNetwork.GetW(0, 0, 0), weight);

    // Leaving the page and coming back keeps the inputs and the outputs.
    model.btnPrevClick();
    model.btnNextClick();
    model.btnNextClick();
    EXPECT_EQ(model.FState, tsPredict);
    EXPECT_EQ(page.sgInp.Values, (std::vector<std::string>{"1", "2.5", "-3"}));
    EXPECT_EQ(page.sgOut.Values, (std::vector<std::string>{"15"}));
}

// The input a field is fed is that of the training run: 2 y - 1 of its
// normalisation y; the output is converted back without that mapping.
TEST_F(PredictPage, InputsAreNormalisedAsTrainingRecordsAre)
{
    TFieldInfo& a = model.FSample.FFields[1];
    a.Min = 0;
    a.Max = 8;
    TFieldInfo& b = model.FSample.FFields[3];
    b.NormType = ntNone;
    std::vector<double> inputs = {2, 0.25, 7};
    page.NormalizeInputs(inputs);
    EXPECT_EQ(inputs, (std::vector<double>{-0.5, -0.5, 7 / 50.0 * 2 - 1}));

    model.FSample.FFields[0].NormType = ntNone;
    std::vector<double> outputs = {0.25};
    page.DenormalizeOutputs(outputs);
    EXPECT_EQ(outputs, (std::vector<double>{0.25}));
}

// A failed calculation leaves the shown outputs as they were.
TEST_F(PredictPage, FailuresChangeNoOutput)
{
    Type({"1", "2", "3"});
    page.btnPredictClick();
    const struct {
        const char* Name;
        std::vector<std::string> Inputs;
        std::int32_t TargetKind;
        double Threshold;
        bool FlatInput;
        std::string Message;
    } cases[] = {
        {"a comma", {"1", "2,5", "3"}, ntLinear, 0, false, "'2,5' is not a valid floating point value"},
        {"an empty cell", {"1", "", "3"}, ntLinear, 0, false, "'' is not a valid floating point value"},
        {"a flat linear input", {"1", "2", "3"}, ntLinear, 0, true, MsgFloatDivByZero},
        {"a logistic target at 1", {"1", "2", "3"}, ntSigmoid, 1e6, false, MsgInvalidFloatOp},
        {"an automatic target at 0", {"1", "2", "3"}, ntAuto, -1e6, false, MsgFloatDivByZero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Type(c.Inputs);
        model.FSample.FFields[0].NormType = c.TargetKind;
        model.FSample.FFields[0].Disp = 1;
        SetWeights(c.Threshold);
        model.FSample.FFields[4].Max = c.FlatInput ? model.FSample.FFields[4].Min : 50;
        EXPECT_EQ(ErrorOf([&] { page.btnPredictClick(); }), c.Message);
        EXPECT_EQ(page.sgOut.Values, (std::vector<std::string>{"15"}));
    }
    Type({"1", "2.5", "3"});
    model.FSample.FFields[0].NormType = ntLinear;
    SetWeights(0);
    page.btnPredictClick();
    EXPECT_EQ(page.sgOut.Values, (std::vector<std::string>{"15"}));
}

TEST_F(PredictPage, SavingWritesTheProjectAndMarksThePageUnedited)
{
    const TTempFolder folder;
    model.FPageChanged = true;
    model.FModified = true;
    page.btnStoreClick(folder.File("saved.krv"));
    EXPECT_FALSE(model.FPageChanged);
    EXPECT_TRUE(model.FModified);
    EXPECT_EQ(TIniFile(folder.File("saved.krv")).ReadInteger("Network", "CountLayers", 0), 3);

    // A save that fails changes no flag.
    model.FPageChanged = true;
    const std::string nowhere = folder.File("none/saved.krv");
    EXPECT_NE(ErrorOf([&] { page.btnStoreClick(nowhere); }), "");
    EXPECT_TRUE(model.FPageChanged);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

} // namespace
