// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardModel.h"
#include "ModelTestSupport.h"
#include "SampleFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks the spin value alone, then drives TWizardModel by its button handlers, with no window.
// FState is the page reached, FPageChanged an edit not yet applied, and FModified an applied edit.
// The page tests start from a fresh model, and those that must get past page 0 fill in a sample
// first.
TEST(SpinValue, ValueIsTheIntegerOrTheMinimumAndLeavingClamps)
{
    TSpinValue spin(1, 10, 1);
    spin.Text = "abc";
    EXPECT_EQ(spin.Value(), 1);
    EXPECT_FALSE(spin.Exit());
    EXPECT_EQ(spin.Text, "abc");
    spin.Text = "15";
    // Typing may leave the range: 15 is read as 15 until Exit clamps it to 10 and returns true for
    // the changed text.
    EXPECT_EQ(spin.Value(), 15);
    EXPECT_TRUE(spin.Exit());
    EXPECT_EQ(spin.Text, "10");
    // 12 is clamped to 10, which the text already says, so nothing changes and the result is
    // false; -3 becomes 1 and does change it.
    EXPECT_FALSE(spin.SetValue(12));
    EXPECT_TRUE(spin.SetValue(-3));
    EXPECT_EQ(spin.Text, "1");
}

TEST(PageFlow, StartsOnPageZeroWithNothingChanged)
{
    TWizardModel model;
    model.RefreshPage();
    EXPECT_EQ(model.FState, tsLearnSample);
    EXPECT_FALSE(model.btnPrev.Enabled);
    EXPECT_TRUE(model.btnNext.Enabled);
    EXPECT_FALSE(model.FPageChanged);
    EXPECT_FALSE(model.FModified);
    EXPECT_EQ(model.FNetwork.CountLayers(), 3);
}

TEST(PageFlow, NextWithoutFileNameFailsEvenWhenNothingChanged)
{
    TWizardModel model;
    EXPECT_EQ(ErrorOf([&] { model.btnNextClick(); }), "Не указано имя файла БД");
    EXPECT_EQ(model.FState, tsLearnSample);
}

TEST(PageFlow, NextAndPrevWalkThePagesAndTurnEditsIntoModified)
{
    TWizardModel model;
    FillSample(model, {"s1", "s2", "res"});
    // Set straight on the descriptor, which does not raise FPageChanged, so the first Next records
    // no modification.
    model.FSample.FFields[2].FieldType = ftTarget;
    model.btnNextClick();
    EXPECT_EQ(model.FState, tsEntryConfig);
    EXPECT_FALSE(model.FModified);
    GoTo(model, tsLearnConfig);
    // The field page's edit is recorded as it is applied: the network page
    // clears the change flag when it is shown, before the refresh.
    EXPECT_TRUE(model.FModified);
    // Cleared so that the later check can be met only by the check box edit that follows.
    model.FModified = false;
    model.LearnConfig.SetChecked(model.LearnConfig.cbEpoch, true);
    GoTo(model, tsPredict);
    EXPECT_EQ(model.FActivePage, tsPredict);
    EXPECT_FALSE(model.btnNext.Enabled);
    EXPECT_TRUE(model.FModified);
    // The handler itself stops at the last page; it does not rely on the button being disabled.
    model.btnNextClick();
    EXPECT_EQ(model.FState, tsPredict);
    for (std::int32_t page = tsLearn; page >= tsLearnSample; --page) {
        model.btnPrevClick();
        EXPECT_EQ(model.FState, page);
    }
    EXPECT_FALSE(model.btnPrev.Enabled);
    // Likewise on page 0, where Prev leaves the state as it is.
    model.btnPrevClick();
    EXPECT_EQ(model.FState, tsLearnSample);
}

TEST(PageFlow, AFailingShowHandlerLeavesThePageShownButNotRefreshed)
{
    TWizardModel model;
    FillSample(model, {"s1", "res"});
    model.FSample.FFields[1].FieldType = ftTarget;
    model.btnNextClick();
    // 9 is above the limit of 4. The text is checked when the network page is shown, so the error
    // comes after FState has moved on.
    model.NetConfig.edtAlpha.Text = "9";
    // Raised by hand: finding it still set afterwards shows that the page failed before its change
    // flag was cleared.
    model.FPageChanged = true;
    EXPECT_EQ(ErrorOf([&] { model.btnNextClick(); }), "Параметр должен быть в диапазоне 0.01..4");
    EXPECT_EQ(model.FState, tsNetConfig);
    EXPECT_EQ(model.FActivePage, tsNetConfig);
    EXPECT_TRUE(model.FPageChanged);
    // Recorded when the field page was applied, not by a refresh.
    EXPECT_TRUE(model.FModified);
}

} // namespace
