// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelTestSupport.h"
#include "SampleFixture.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Each stop criterion's box with the control it governs.
std::vector<std::pair<TCheckBoxValue*, TControlValue*>> CriterionBoxes(TLearnConfigModel& p)
{
    // The pairs point into p, so a change made through one reaches the page itself, and they hold
    // only while the model lives. cbValidate is not among them; the check box test handles it on
    // its own.
    return {{&p.cbEpoch, &p.seEpoch},
            {&p.cbMaxTeachErr, &p.edtMaxTeachErr},
            {&p.cbMidTeachErr, &p.edtMidTeachErr},
            {&p.cbTeachIdent, &p.seTeachIdent},
            {&p.cbMaxTestErr, &p.edtMaxTestErr},
            {&p.cbMidTestErr, &p.edtMidTestErr},
            {&p.cbTestIdent, &p.seTestIdent}};
}

TEST(LearnPage, FirstVisitFillsTheDefaults)
{
    TWizardModel model;
    FillSample(model, {"s1", "res"});
    // The walk through the pages shapes the network from the field roles, so res has to be the
    // target before GoTo starts.
    model.FSample.FFields[1].FieldType = ftTarget;
    GoTo(model, tsLearnConfig);
    TLearnConfigModel& p = model.LearnConfig;
    for (const TEditValue* box :
         {&p.edtMaxTeachErr, &p.edtMidTeachErr, &p.edtMaxTestErr, &p.edtMidTestErr, &p.edtIdentErr})
        EXPECT_EQ(box->Text, "0.05");
    EXPECT_EQ(p.edtTS.Text, "0.1");
    EXPECT_EQ(p.edtMiu.Text, "0.9");
    EXPECT_EQ(p.seUseForTeach.Text, "80");
    EXPECT_EQ(p.seEpoch.Text, "10000");
    EXPECT_EQ(p.seTeachIdent.Text, "80");
    EXPECT_EQ(p.seTestIdent.Text, "80");
    for (const auto& [box, companion] : CriterionBoxes(p)) {
        EXPECT_FALSE(box->Checked);
        EXPECT_FALSE(companion->Enabled);
    }
}

// Each box is switched on, on again and off. Only a real change may mark the page, and the
// companions of the other boxes must come out as they went in.
TEST(LearnPage, CheckBoxesEnableTheirCompanionAndMarkThePage)
{
    TWizardModel model;
    TLearnConfigModel& p = model.LearnConfig;
    for (const auto& [box, companion] : CriterionBoxes(p)) {
        std::vector<bool> before;
        // The box's own entry is forced to true here and in the second list, so comparing the two
        // lists judges the other companions alone.
        for (const auto& [other, otherCompanion] : CriterionBoxes(p))
            before.push_back(other == box || otherCompanion->Enabled);
        model.FPageChanged = false;
        p.SetChecked(*box, true);
        EXPECT_TRUE(companion->Enabled);
        EXPECT_TRUE(model.FPageChanged);
        // With the flag cleared, checking a box that is checked already shows that a repeated
        // value is no edit.
        model.FPageChanged = false;
        p.SetChecked(*box, true);
        EXPECT_FALSE(model.FPageChanged);
        p.SetChecked(*box, false);
        EXPECT_FALSE(companion->Enabled);
        // Only its own companion follows the box.
        std::vector<bool> after;
        for (const auto& [other, otherCompanion] : CriterionBoxes(p))
            after.push_back(other == box || otherCompanion->Enabled);
        EXPECT_EQ(after, before);
    }
    model.FPageChanged = false;
    // Unlike the boxes above, this one leaves the page unmarked when it changes.
    p.SetChecked(p.cbValidate, true);
    EXPECT_FALSE(model.FPageChanged);
}

// Share is text, as typed into the box, so that a case can also hold something that is no number.
struct TSplitCase {
    std::int32_t Records;
    const char* Share;
    std::int32_t TeachCount;
    std::int32_t TestCount;
};

class LearnSplit : public ::testing::TestWithParam<TSplitCase> {};

// The training share is cut to whole records and the test set takes the rest: 7 records at 50
// percent make 3.5, so 3 train and 4 test, and 50 records at 1 percent make 0.5, so none train.
// The text x raises no error and leaves all 10 records for testing.
TEST_P(LearnSplit, ShareOfRecordsDropsTheRemainder)
{
    TWizardModel model;
    FillSample(model, {"s1", "res"}, GetParam().Records);
    // Entering the page fills its boxes with defaults, so the share is typed after it and before
    // ApplyLearnConfig reads it.
    model.LearnConfig.tsLearnConfigEnter();
    model.LearnConfig.seUseForTeach.Text = GetParam().Share;
    model.LearnConfig.ApplyLearnConfig();
    EXPECT_EQ(model.FTeachCount, GetParam().TeachCount);
    EXPECT_EQ(model.FTestCount, GetParam().TestCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, LearnSplit,
                         ::testing::Values(TSplitCase{10, "80", 8, 2}, TSplitCase{7, "50", 3, 4},
                                           TSplitCase{50, "1", 0, 50}, TSplitCase{10, "x", 0, 10}));

TEST(LearnPage, ApplyLearnConfigStopsAtTheFirstTextThatIsNoNumber)
{
    TWizardModel model;
    FillSample(model, {"s1", "res"});
    model.LearnConfig.tsLearnConfigEnter();
    model.LearnConfig.edtIdentErr.Text = "0.2";
    model.LearnConfig.edtMaxTestErr.Text = "0.3";
    model.LearnConfig.edtMidTestErr.Text = "abc";
    model.LearnConfig.edtTS.Text = "0.7";
    EXPECT_EQ(ErrorOf([&] { model.LearnConfig.ApplyLearnConfig(); }), "'abc' is not a valid floating point value");
    // Values read before the bad text are kept, as nothing is rolled back. FMidTeachErr is still 0
    // although its box holds a default, and the speed is still 0.1 although 0.7 was typed, so both
    // come later in the order of reading.
    EXPECT_EQ(model.FIdentErr, 0.2);
    EXPECT_EQ(model.FMaxTestErr, 0.3);
    EXPECT_EQ(model.FMidTeachErr, 0);
    EXPECT_EQ(model.FNetwork.TeachSpeed(), 0.1);

    model.LearnConfig.edtMidTestErr.Text = "0.4";
    // With the earlier box mended the reading gets as far as the speed, where a decimal comma is
    // refused whatever the locale may use.
    model.LearnConfig.edtTS.Text = "0,5";
    EXPECT_EQ(ErrorOf([&] { model.LearnConfig.ApplyLearnConfig(); }), "'0,5' is not a valid floating point value");
    model.LearnConfig.edtTS.Text = "-0.5"; // no range is checked
    model.LearnConfig.edtMiu.Text = "0.25";
    model.LearnConfig.ApplyLearnConfig();
    EXPECT_EQ(model.FNetwork.TeachSpeed(), -0.5);
    EXPECT_EQ(model.FNetwork.Miu, 0.25);
    EXPECT_EQ(model.FMidTestErr, 0.4);
}

} // namespace
