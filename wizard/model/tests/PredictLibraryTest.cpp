// SPDX-License-Identifier: GPL-3.0-or-later
// The library that other programs embed computes what the wizard's
// prediction page computes, for the same project and the same inputs.
#include "Conversions.h"
#include "KorvalisNet.h"
#include "ModelTestSupport.h"
#include "ProjectFile.h"
#include "Random.h"
#include "TempFolder.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A project of every normalisation kind, saved on the prediction page with
// the network as the field page shaped it (weights drawn at random): inputs
// linear, logistic, automatic and none; targets linear, logistic and
// automatic.
std::string SaveProjectOfEveryKind(const TTempFolder& Folder)
{
    const std::string sample = Folder.File("kinds.txt");
    // The values in every column differ, since a linear field whose minimum equals its maximum
    // cannot be normalised and fails with a division by zero.
    PutFile(sample,
            "lin sig aut none y1 y2 y3\n"
            "0 -2 5 0.1 1 0.2 3\n"
            "4 1 7 0.5 2 0.4 9\n"
            "2 3 6 0.9 5 0.9 4\n"
            "8 0 9 0.3 3 0.6 1\n");
    TWizardModel model;
    model.LearnSample.SetLearnSampleFileName(sample);
    model.btnNextClick();
    // Alpha is the text typed for the logistic fields; null leaves the box of the other kinds
    // alone.
    const struct {
        std::int32_t Role, Kind;
        const char* Alpha;
    } fields[] = {{ftInput, ntLinear, nullptr}, {ftInput, ntSigmoid, "0.5"},   {ftInput, ntAuto, nullptr},
                  {ftInput, ntNone, nullptr},   {ftTarget, ntLinear, nullptr}, {ftTarget, ntSigmoid, "2"},
                  {ftTarget, ntAuto, nullptr}};
    for (std::int32_t i = 0; i < 7; ++i) {
        // The setters below and the parameter box act on the selected field, so the selection
        // comes first.
        model.EntryConfig.SelectField(i);
        model.EntryConfig.SetUseFieldAs(fields[i].Role);
        model.EntryConfig.SetNormalizeFieldAs(fields[i].Kind);
        if (fields[i].Alpha) {
            model.EntryConfig.edtParmA.Text = fields[i].Alpha;
            // Setting the text only fills the box; the exit handler is called as leaving the box
            // would, so that the field takes the value.
            model.EntryConfig.edtParmAExit();
        }
    }
    // GoTo marks the field page as edited, which gives the network four inputs and three outputs.
    // Saving on the prediction page matters as well, because the comparison expects a loaded
    // project to open there.
    GoTo(model, tsPredict);
    std::string project = Folder.File("kinds.krv");
    SaveProject(model, project);
    return project;
}

TEST(PredictionPageAndLibrary, ComputeTheSameForTheSameProject)
{
    // A fixed seed makes the drawn weights and the trial inputs the same in each run, so a
    // mismatch can be repeated.
    SetRandSeed(5);
    const TTempFolder folder;
    const std::string kinds = SaveProjectOfEveryKind(folder);
    {
        TKorvalisNetwork library;
        library.LoadFromFile(kinds);
        // Checks that each kind reached the saved project, inputs first and then targets;
        // otherwise the comparison below could pass without covering them.
        std::vector<std::int32_t> read;
        for (const auto* defs : {&library.InputDefs(), &library.OutputDefs()})
            for (const TNetworkInputDef& def : *defs)
                read.push_back(def.NormType);
        ASSERT_EQ(read, (std::vector<std::int32_t>{ntLinear, ntSigmoid, ntAuto, ntNone, ntLinear, ntSigmoid, ntAuto}));
    }
    // The examples folder is a macro that must expand to a string literal, as it is joined to the
    // file names at compile time.
    const std::vector<std::string> projects = {KORVALIS_EXAMPLES "/sum.krv", KORVALIS_EXAMPLES "/iris.krv", kinds};
    for (const std::string& project : projects) {
        SCOPED_TRACE(project);
        TWizardModel wizard;
        LoadProject(wizard, project);
        ASSERT_EQ(wizard.FState, tsPredict);
        TKorvalisNetwork library;
        library.LoadFromFile(project);
        TPredictModel& page = wizard.Predict;
        // Equal row counts come first, because the loops below walk the page's rows and look the
        // library's values up by name.
        ASSERT_EQ(page.sgInp.Names.size(), library.InputDefs().size());
        ASSERT_EQ(page.sgOut.Names.size(), library.OutputDefs().size());

        for (int trial = 0; trial < 100; ++trial) {
            // Inputs across each field's data and a little beyond, typed as
            // the page shows numbers.
            for (std::size_t i = 0; i < page.sgInp.Names.size(); ++i) {
                // A grid row carries only a name, and its index differs from the field's index in
                // the sample once targets or unused fields lie between, so the field is found by
                // name.
                const auto field = std::find_if(wizard.FSample.FFields.begin(), wizard.FSample.FFields.end(),
                                                [&](const TFieldInfo& F) { return F.Name == page.sgInp.Names[i]; });
                ASSERT_NE(field, wizard.FSample.FFields.end());
                const double span = field->DataMax - field->DataMin;
                // For a field from 0 to 8 the span is 8: a draw of 0 gives -0.8, and one near 1
                // comes close to 8.8, a tenth of the span beyond either end.
                const double x = field->DataMin - 0.1 * span + 1.2 * span * RandomReal();
                page.sgInp.Values[i] = FloatToStr(x);
                // The library gets the number read back from the text, not x itself, so rounding
                // in FloatToStr cannot make the two inputs differ.
                library.SetInputByName(page.sgInp.Names[i], StrToFloat(page.sgInp.Values[i]));
            }
            page.btnPredictClick();
            library.Compute();
            for (std::size_t o = 0; o < page.sgOut.Names.size(); ++o) {
                // Asked for by name, so the comparison does not depend on both sides listing the
                // outputs in the same order.
                const double expected = library.GetOutputByName(page.sgOut.Names[o]);
                // The page shows 15 significant digits.
                EXPECT_NEAR(StrToFloat(page.sgOut.Values[o]), expected, 1e-13 * std::max(1.0, std::abs(expected)))
                    << page.sgOut.Names[o] << " at trial " << trial;
            }
        }
    }
}

} // namespace
