// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelTestSupport.h"
#include "SampleFixture.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

namespace {

// The roles are one target, two inputs and one unused field. Both numberings start at 0, so "res"
// and "s1" share index 0 without conflict.
TEST(FieldPage, ApplyFieldRolesNumbersInputsAndTargetsSeparately)
{
    TWizardModel model;
    FillSample(model, {"res", "s1", "s2", "x"});
    model.FSample.FFields[0].FieldType = ftTarget;
    model.FSample.FFields[3].FieldType = ftUnused;
    // A value that numbering four fields could not produce: finding it again afterwards shows that
    // unused fields are skipped.
    model.FSample.FFields[3].NeuronIndex = 7;
    // A leftover text, there to show that applying the roles clears the status line.
    model.sbStatus = "Поле : x";
    model.FPageChanged = true;
    model.EntryConfig.ApplyFieldRoles();
    EXPECT_EQ(model.FSample.FFields[0].NeuronIndex, 0);
    EXPECT_EQ(model.FSample.FFields[1].NeuronIndex, 0);
    EXPECT_EQ(model.FSample.FFields[2].NeuronIndex, 1);
    EXPECT_EQ(model.FSample.FFields[3].NeuronIndex, 7);
    EXPECT_EQ(model.FInputCount, 2);
    EXPECT_EQ(model.FOutputCount, 1);
    EXPECT_EQ(model.FNetwork.CountLayers(), 3);
    EXPECT_EQ(model.FNetwork.GetLayerSize(0), 2);
    // The hidden layer gets 10 neurons on a reset. The next test sees the same size with a single
    // input.
    EXPECT_EQ(model.FNetwork.GetLayerSize(1), 10);
    EXPECT_EQ(model.FNetwork.GetLayerSize(2), 1);
    EXPECT_EQ(model.NetConfig.stEntryLayer, "2");
    EXPECT_EQ(model.sbStatus, "");
}

// The hidden layer size tells the two outcomes apart: 5 means the network was kept, 10 means it
// was reset.
TEST(FieldPage, ApplyFieldRolesChecksAfterNumberingAndReshapesOnlyAfterAnEdit)
{
    TWizardModel model;
    FillSample(model, {"s1", "s2"});
    // Fields from FillSample start as inputs, so the targets are what is missing here.
    EXPECT_EQ(ErrorOf([&] { model.EntryConfig.ApplyFieldRoles(); }), "Не определены целевые поля");
    model.FSample.FFields[0].FieldType = ftTarget;
    model.FSample.FFields[1].FieldType = ftTarget;
    EXPECT_EQ(ErrorOf([&] { model.EntryConfig.ApplyFieldRoles(); }), "Не определены входные поля");
    // The second target has its number although the call failed, which shows that numbering comes
    // before the checks.
    EXPECT_EQ(model.FSample.FFields[1].NeuronIndex, 1);

    // Nothing was edited: a network that fits the roles stays, one of
    // another shape (a project of this page brings none) is reset.
    model.FSample.FFields[1].FieldType = ftInput;
    // Makes the input layer fit the single input field, so the next call finds nothing to reshape.
    model.FNetwork.SetLayerSize(0, 1);
    model.EntryConfig.ApplyFieldRoles();
    EXPECT_EQ(model.FNetwork.GetLayerSize(0), 1);
    EXPECT_EQ(model.FNetwork.GetLayerSize(1), 5);
    // Three outputs no longer fit the one target, so this time the network is reset even though
    // FPageChanged is clear.
    model.FNetwork.SetLayerSize(2, 3);
    model.EntryConfig.ApplyFieldRoles();
    EXPECT_EQ(model.FNetwork.GetLayerSize(1), 10);
    EXPECT_EQ(model.FNetwork.GetLayerSize(2), 1);
    // Neither the reset nor the failed calls count as a change by the user.
    EXPECT_FALSE(model.FModified);
}

// The first Next still reaches the field page with an empty sample; it is the second one, applying
// that page, that fails.
TEST(FieldPage, NoFieldAtAllDisablesThePageAndNextSaysSo)
{
    TWizardModel model;
    FillSample(model, {});
    model.btnNextClick();
    EXPECT_FALSE(model.EntryConfig.rgUseFieldAs.Enabled);
    EXPECT_FALSE(model.EntryConfig.rgNormalizeFieldAs.Enabled);
    EXPECT_FALSE(model.EntryConfig.gbNormalizeParm.Enabled);
    EXPECT_EQ(model.sbStatus, "В выборке нет ни одного поля");
    // Inputs and targets are both missing here, and the message about inputs wins, so inputs are
    // checked first.
    EXPECT_EQ(ErrorOf([&] { model.btnNextClick(); }), "Не определены входные поля");
}

// Fields "a" and "b" agree in kind and role, "c" differs in kind and "d" in role. Selecting a
// field puts its values into the radio groups, and a changed value there counts as an edit.
TEST(FieldPage, ShowingAFieldOfAnotherKindOrRoleCountsAsAChoice)
{
    TWizardModel model;
    FillSample(model, {"a", "b", "c", "d"});
    model.FSample.FFields[2].NormType = ntSigmoid;
    model.FSample.FFields[3].FieldType = ftTarget;
    model.btnNextClick();
    EXPECT_EQ(model.sbStatus, "Поле : a  MIN = 0 MAX = 10");
    EXPECT_EQ(model.EntryConfig.edtParmMax.Text, "10");
    // Same kind and role as "a", so no group changes and the flag stays clear.
    model.EntryConfig.SelectField(1);
    EXPECT_FALSE(model.FPageChanged);
    model.EntryConfig.SelectField(2);
    EXPECT_TRUE(model.FPageChanged);
    // The choice writes the field's own kind back, so the flag is raised while the field itself
    // keeps its value.
    EXPECT_EQ(model.FSample.FFields[2].NormType, ntSigmoid);
    EXPECT_FALSE(model.EntryConfig.edtParmMin.Enabled);
    EXPECT_TRUE(model.EntryConfig.edtParmA.Enabled);

    // Cleared so that the next expectation depends on selecting "d" alone.
    model.FPageChanged = false;
    model.EntryConfig.SelectField(3);
    EXPECT_TRUE(model.FPageChanged);
    EXPECT_EQ(model.EntryConfig.rgUseFieldAs.ItemIndex, ftTarget);
    EXPECT_EQ(model.FSample.FFields[3].FieldType, ftTarget);
}

// Setting ItemIndex only prepares a choice; the click handler called after it is what applies the
// choice to the selected field.
TEST(FieldPage, RoleAndKindChoicesGovernTheGroupsAndBoxes)
{
    TWizardModel model;
    FillSample(model, {"a", "b"});
    model.btnNextClick();
    model.EntryConfig.rgUseFieldAs.ItemIndex = ftUnused;
    model.EntryConfig.rgUseFieldAsClick();
    EXPECT_EQ(model.FSample.FFields[0].FieldType, ftUnused);
    EXPECT_FALSE(model.EntryConfig.rgNormalizeFieldAs.Enabled);
    EXPECT_FALSE(model.EntryConfig.gbNormalizeParm.Enabled);
    EXPECT_TRUE(model.FPageChanged);
    // A disabled group's choice does nothing.
    model.EntryConfig.rgNormalizeFieldAs.ItemIndex = ntNone;
    model.EntryConfig.rgNormalizeFieldAsClick();
    EXPECT_EQ(model.FSample.FFields[0].NormType, ntLinear);

    // Field "b" is still a linear input, so its selection brings the disabled groups back into use
    // and gives the boxes a known linear state.
    model.EntryConfig.SelectField(1);
    model.EntryConfig.rgNormalizeFieldAs.ItemIndex = ntAuto; // leaves the boxes as they were
    model.EntryConfig.rgNormalizeFieldAsClick();
    EXPECT_TRUE(model.EntryConfig.edtParmMin.Enabled);
    EXPECT_FALSE(model.EntryConfig.edtParmA.Enabled);
    model.EntryConfig.rgNormalizeFieldAs.ItemIndex = ntNone;
    model.EntryConfig.rgNormalizeFieldAsClick();
    EXPECT_FALSE(model.EntryConfig.edtParmMin.Enabled);
    EXPECT_FALSE(model.EntryConfig.edtParmMax.Enabled);
    EXPECT_EQ(model.FSample.FFields[1].NormType, ntNone);
}

// Field "b" starts with a range of 0 to 20, the values that the expectations below compare
// against.
TEST(FieldPage, ParameterBoxesStoreNumbersAndRejectText)
{
    TWizardModel model;
    FillSample(model, {"a", "b"});
    model.btnNextClick();
    model.EntryConfig.SelectField(1);
    model.FPageChanged = false;
    model.EntryConfig.edtParmMin.Text = "-5";
    model.EntryConfig.edtParmMinExit();
    EXPECT_EQ(model.FSample.FFields[1].Min, -5);
    EXPECT_TRUE(model.FPageChanged);
    // Cleared after the accepted edit, so that the rejected one can be seen to leave it alone.
    model.FPageChanged = false;
    model.EntryConfig.edtParmMax.Text = "abc";
    EXPECT_EQ(ErrorOf([&] { model.EntryConfig.edtParmMaxExit(); }), "'abc' is not a valid floating point value");
    // The conversion fails before anything is stored, so the old maximum survives.
    EXPECT_EQ(model.FSample.FFields[1].Max, 20);
    EXPECT_FALSE(model.FPageChanged);
    // Min is now -5 while DataMin is still 0: the box changes the normalisation parameter and not
    // DataMin.
    EXPECT_EQ(model.FSample.FFields[1].DataMin, 0);
}

} // namespace
