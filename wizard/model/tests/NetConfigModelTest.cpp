// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelTestSupport.h"
#include "SampleFixture.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

namespace {

// Starts each test on the network page, with two inputs and one target in the sample.
class NetPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillSample(model, {"s1", "s2", "res"});
        // The role is set before the walk, because Next on the field page gives the network its
        // shape from the roles.
        model.FSample.FFields[2].FieldType = ftTarget;
        GoTo(model, tsNetConfig);
    }
    TWizardModel model;
};

TEST_F(NetPage, FirstVisitShowsOneHiddenLayerOfTenAndSteepnessOne)
{
    EXPECT_EQ(model.NetConfig.edtAlpha.Text, "1");
    // The slider counts hundredths of the steepness, so 1 stands at 100.
    EXPECT_EQ(model.NetConfig.tbAlpha, 100);
    ASSERT_EQ(model.NetConfig.Series1.size(), 41u);
    EXPECT_EQ(model.NetConfig.Series1.front().X, -10);
    // Of 41 points from -10 to 10, index 20 is the middle one, x = 0, where the logistic curve is
    // 0.5 at any steepness.
    EXPECT_EQ(model.NetConfig.Series1[20].Y, 0.5);
    EXPECT_EQ(model.NetConfig.Series1.back().X, 10);
    EXPECT_EQ(model.NetConfig.seHideLayerCount.Text, "1");
    EXPECT_EQ(model.NetConfig.sgHideLayerConfig, std::vector<std::string>{"10"});
    EXPECT_EQ(model.NetConfig.stEntryLayer, "2");
    EXPECT_EQ(model.NetConfig.stOutputLayer, "1");
    EXPECT_FALSE(model.FPageChanged);
    model.btnNextClick(); // nothing edited: the network keeps its own steepness
    EXPECT_EQ(model.FNetwork.Alpha, 0.5);
}

// Leaving the box sets the slider to the nearest hundredth, and a slider that moves writes its
// position back: 1.234 becomes 123 and then 1.23. When the slider is at 123 already it does not
// move, so the longer text stays, and ApplyNetConfig takes the steepness from the text, not from
// the slider.
TEST_F(NetPage, SteepnessBoxMovesTheSliderWhichRoundsTheText)
{
    model.NetConfig.edtAlpha.Text = "1.234";
    model.NetConfig.edtAlphaExit();
    EXPECT_EQ(model.NetConfig.tbAlpha, 123);
    EXPECT_EQ(model.NetConfig.edtAlpha.Text, "1.23");
    model.NetConfig.edtAlpha.Text = "1.234"; // the slider stands there already
    model.NetConfig.edtAlphaExit();
    EXPECT_EQ(model.NetConfig.edtAlpha.Text, "1.234");
    model.NetConfig.ApplyNetConfig();
    EXPECT_EQ(model.FNetwork.Alpha, 1.234);

    model.NetConfig.SetAlphaPosition(250);
    EXPECT_EQ(model.NetConfig.edtAlpha.Text, "2.5");
    model.NetConfig.SetAlphaPosition(1);
    EXPECT_EQ(model.NetConfig.edtAlpha.Text, "0.01");
}

TEST_F(NetPage, SteepnessOutsideItsRangeIsRefusedAtTheLimitsAccepted)
{
    for (const char* text : {"0.005", "4.5"}) {
        model.NetConfig.edtAlpha.Text = text;
        model.FPageChanged = false;
        EXPECT_EQ(ErrorOf([&] { model.NetConfig.edtAlphaExit(); }), "Параметр должен быть в диапазоне 0.01..4") << text;
        // The page counts as edited even though the value was refused, while the slider keeps its
        // old position.
        EXPECT_TRUE(model.FPageChanged);
        EXPECT_EQ(model.NetConfig.tbAlpha, 100);
    }
    model.NetConfig.edtAlpha.Text = "0.01";
    model.NetConfig.edtAlphaExit();
    EXPECT_EQ(model.NetConfig.tbAlpha, 1);
    model.NetConfig.edtAlpha.Text = "4";
    model.NetConfig.edtAlphaExit();
    EXPECT_EQ(model.NetConfig.tbAlpha, 400);
    // Text that is no number fails in the conversion, with that message instead of the one about
    // the range.
    model.NetConfig.edtAlpha.Text = "1,5";
    EXPECT_EQ(ErrorOf([&] { model.NetConfig.edtAlphaExit(); }), "'1,5' is not a valid floating point value");
}

TEST_F(NetPage, ApplyNetConfigReadsTheGridRowsThatRemain)
{
    model.NetConfig.EditHideLayerCount("3");
    // Added rows start empty and the first keeps its text. Next refuses an empty size, so the user
    // has to fill each new row or take it away.
    EXPECT_EQ(model.NetConfig.sgHideLayerConfig, (std::vector<std::string>{"10", "", ""}));
    EXPECT_TRUE(model.FPageChanged);
    EXPECT_EQ(ErrorOf([&] { model.btnNextClick(); }), "'' is not a valid integer value");
    EXPECT_EQ(model.FState, tsNetConfig);
    model.NetConfig.sgHideLayerConfig[1] = "4";
    // Going down to two rows drops the third, still empty, so it is no longer read and Next
    // succeeds.
    model.NetConfig.EditHideLayerCount("2");
    model.NetConfig.edtAlpha.Text = "2";
    model.btnNextClick();
    EXPECT_EQ(model.FState, tsLearnConfig);
    // Two hidden layers between the two inputs and the single target make four layers: 2, 10, 4,
    // 1.
    ASSERT_EQ(model.FNetwork.CountLayers(), 4);
    EXPECT_EQ(model.FNetwork.GetLayerSize(0), 2);
    EXPECT_EQ(model.FNetwork.GetLayerSize(1), 10);
    EXPECT_EQ(model.FNetwork.GetLayerSize(2), 4);
    EXPECT_EQ(model.FNetwork.GetLayerSize(3), 1);
    EXPECT_EQ(model.FNetwork.Alpha, 2);
}

// Going back records the edit in FModified but does not apply the grid, so the network still has
// one hidden layer of 10 and the page shows that again.
TEST_F(NetPage, ShowingThePageAgainRefillsItFromTheNetwork)
{
    model.NetConfig.EditHideLayerCount("2");
    model.NetConfig.sgHideLayerConfig[1] = "3";
    model.btnPrevClick();
    EXPECT_TRUE(model.FModified);
    // The field page has to pass as unedited here, so that Next does not reshape the network and
    // the refill shows what it held before.
    model.FPageChanged = false;
    model.btnNextClick();
    EXPECT_EQ(model.NetConfig.seHideLayerCount.Text, "1");
    EXPECT_EQ(model.NetConfig.sgHideLayerConfig, std::vector<std::string>{"10"});
}

} // namespace
