// SPDX-License-Identifier: GPL-3.0-or-later
#include "EpochCsv.h"
#include "Errors.h"
#include "ModelTestSupport.h"
#include "ProjectFile.h"
#include "Random.h"
#include "SampleFixture.h"
#include "StopCriteria.h"
#include "TempFolder.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

// Keeps what the run asked of its view, in order, and can press the run's
// button again (or close the window) while a record of epoch StopInEpoch is
// fed, as the window lets such clicks through between records.
class TRecordingView : public TLearnView {
public:
    explicit TRecordingView(TWizardModel& Model) : FModel(Model) {}

    void RunStarted(std::int32_t TeachCount, std::int32_t TestCount) override
    {
        Calls.push_back("started " + std::to_string(TeachCount) + " " + std::to_string(TestCount));
        ButtonsDuringRun = FModel.btnNext.Enabled || FModel.btnPrev.Enabled || FModel.btnQuit.Enabled;
        RunningDuringRun = FModel.Learn.Running();
    }
    void StopRequested() override { Calls.push_back("stop requested"); }
    void RunEnded() override { Calls.push_back("ended"); }
    void ShowMessage(const std::string& Text) override { Calls.push_back("message " + Text); }
    TEpochRecords EpochStarted() override
    {
        ++Epochs;
        if (ThrowBadAlloc)
            throw std::bad_alloc();
        return {};
    }
    // After every record.
    std::int32_t RecordsFed() override
    {
        if (Epochs == StopInEpoch && !Stopped) {
            Stopped = true;
            if (Answer)
                AnswerCloseQuestion(FModel, *Answer, ProjectName);
            else if (CloseInstead)
                FModel.Learn.RequestStop();
            else
                FModel.Learn.btnLearnClick(*this);
        }
        return 1;
    }
    void ShowEpoch(const TEpochStats&) override { Calls.push_back("epoch " + FModel.sbStatus); }

    std::vector<std::string> Calls;
    bool ButtonsDuringRun = true;
    bool RunningDuringRun = false;
    int Epochs = 0;
    int StopInEpoch = 0;
    bool CloseInstead = false;
    // The close question answered instead, with the file the save dialog gives.
    std::optional<TCloseAnswer> Answer;
    std::string ProjectName;
    bool ThrowBadAlloc = false;

private:
    TWizardModel& FModel;
    bool Stopped = false;
};

// The training page reached through the pages before it, with a sample of
// ten records (eight for training) of two inputs and a target.
class LearnRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRandSeed(3);
        FillSample(model, {"a", "b", "y"}, 10);
        for (std::int32_t r = 0; r < 10; ++r) {
            model.FSample.FFields[0].Values[r] = r;
            model.FSample.FFields[1].Values[r] = 10 - r;
            model.FSample.FFields[2].Values[r] = r % 3;
        }
        model.FSample.FFields[2].FieldType = ftTarget;
        GoTo(model, tsLearnConfig);
        model.LearnConfig.SetChecked(model.LearnConfig.cbEpoch, true);
        model.LearnConfig.seEpoch.Text = "0";
    }

    void ToTrainingPage() { GoTo(model, tsLearn); }

    TWizardModel model;
    TRecordingView view{model};
};

TEST_F(LearnRun, EndsWithItsMessageAndGivesTheButtonsBack)
{
    ToTrainingPage();
    model.FPageChanged = false;
    model.FModified = false;
    EXPECT_EQ(model.Learn.StartRun(view), TRunEnd::EpochLimit);
    EXPECT_EQ(view.Calls,
              (std::vector<std::string>{"started 8 2", "epoch Эпоха: 1",
                                        "message Остановка обучения\n\rИсчерпан лимит эпох.", "ended"}));
    EXPECT_FALSE(view.ButtonsDuringRun);
    EXPECT_TRUE(view.RunningDuringRun);
    EXPECT_FALSE(model.Learn.Running());
    EXPECT_TRUE(model.btnNext.Enabled);
    EXPECT_TRUE(model.btnPrev.Enabled);
    EXPECT_TRUE(model.btnQuit.Enabled);
    // A trained network is an unsaved change, which the end leaves to the
    // next page change; the page stays.
    EXPECT_TRUE(model.FPageChanged);
    EXPECT_FALSE(model.FModified);
    EXPECT_EQ(model.FState, tsLearn);
    EXPECT_EQ(model.sbStatus, "Эпоха: 1");
    EXPECT_EQ(model.FNetwork.Epoch, 1);
}

TEST_F(LearnRun, ASecondClickStopsAfterTheEpochWithoutAMessage)
{
    model.LearnConfig.seEpoch.Text = "100";
    ToTrainingPage();
    view.StopInEpoch = 2;
    model.Learn.btnLearnClick(view);
    EXPECT_EQ(view.Calls,
              (std::vector<std::string>{"started 8 2", "epoch Эпоха: 1", "stop requested", "epoch Эпоха: 2", "ended"}));
    EXPECT_EQ(model.FNetwork.Epoch, 2);
    EXPECT_FALSE(model.Learn.Running());
    EXPECT_TRUE(model.btnNext.Enabled);
}

TEST_F(LearnRun, ClosingTheWindowStopsAfterTheEpochAndNothingWithoutARun)
{
    model.LearnConfig.seEpoch.Text = "100";
    ToTrainingPage();
    model.Learn.RequestStop(); // no run: the next one is not affected
    view.StopInEpoch = 3;
    view.CloseInstead = true;
    EXPECT_EQ(model.Learn.StartRun(view), TRunEnd::Stopped);
    EXPECT_EQ(model.FNetwork.Epoch, 3);
    EXPECT_EQ(view.Calls.back(), "ended");
    EXPECT_EQ(std::count(view.Calls.begin(), view.Calls.end(), "stop requested"), 0);
}

// Closing the window during a run asks the close question; whatever the
// answer, the run ends after its epoch (Yes saves the network as it stood).
TEST_F(LearnRun, EveryAnswerToTheCloseQuestionStopsTheRunAfterItsEpoch)
{
    const TTempFolder folder;
    model.LearnConfig.seEpoch.Text = "100";
    ToTrainingPage();
    for (const TCloseAnswer answer : {TCloseAnswer::Yes, TCloseAnswer::No, TCloseAnswer::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        TRecordingView answering(model);
        answering.StopInEpoch = 2;
        answering.Answer = answer;
        answering.ProjectName = folder.File("closing.krv");
        const std::int32_t before = model.FNetwork.Epoch;
        EXPECT_EQ(model.Learn.StartRun(answering), TRunEnd::Stopped);
        EXPECT_EQ(model.FNetwork.Epoch, before + 2);
        EXPECT_EQ(std::filesystem::exists(answering.ProjectName), answer == TCloseAnswer::Yes);
        std::filesystem::remove(answering.ProjectName);
    }
}

TEST_F(LearnRun, AFailureShowsItsMessageAfterTheEndAndRefreshesThePage)
{
    ToTrainingPage();
    // A field normalised over an empty range.
    TFieldInfo& a = model.FSample.FFields[0];
    a.Min = a.Max = 2;
    EXPECT_EQ(model.Learn.StartRun(view), std::nullopt);
    EXPECT_EQ(view.Calls,
              (std::vector<std::string>{"started 8 2", "ended", std::string("message ") + MsgFloatDivByZero}));
    // On the first record fed, which stays the next one.
    EXPECT_EQ(model.FSample.FIndexPos, 0);
    EXPECT_EQ(model.FNetwork.Epoch, 0);
    EXPECT_FALSE(model.Learn.Running());
    EXPECT_TRUE(model.btnQuit.Enabled);
    // The refresh turned the run's change into FModified.
    EXPECT_TRUE(model.btnNext.Enabled);
    EXPECT_TRUE(model.btnPrev.Enabled);
    EXPECT_FALSE(model.FPageChanged);
    EXPECT_TRUE(model.FModified);
}

TEST_F(LearnRun, LackOfMemoryIsOutOfMemory)
{
    ToTrainingPage();
    view.ThrowBadAlloc = true;
    EXPECT_EQ(model.Learn.StartRun(view), std::nullopt);
    EXPECT_EQ(view.Calls.back(), "message Out of memory");
}

// The learning curve's figures: every finished epoch of the network, over
// its runs, as the statistics grid showed them; a new network starts over.
TEST_F(LearnRun, HistoryKeepsEveryEpochOfTheNetworkUntilANewOne)
{
    class TShownStats : public TLearnView {
    public:
        void ShowEpoch(const TEpochStats& Stats) override { Shown.push_back(EpochCsvLine(Stats)); }
        std::vector<std::string> Shown;
    } shown;
    auto lines = [this] {
        std::vector<std::string> text;
        for (const TEpochStats& stats : model.Learn.History.Epochs())
            text.push_back(EpochCsvLine(stats));
        return text;
    };
    ToTrainingPage();
    for (const char* limit : {"2", "4"}) {
        model.LearnConfig.seEpoch.Text = limit;
        EXPECT_EQ(model.Learn.StartRun(shown), TRunEnd::EpochLimit);
    }
    ASSERT_EQ(model.Learn.History.Epochs().size(), 5u);
    EXPECT_EQ(lines(), shown.Shown);
    EXPECT_EQ(model.Learn.History.Epochs().back().Epoch, 5);

    // A failed epoch is not finished.
    model.FSample.FFields[0].Min = model.FSample.FFields[0].Max = 2;
    EXPECT_EQ(model.Learn.StartRun(view), std::nullopt);
    EXPECT_EQ(model.Learn.History.Epochs().size(), 5u);

    // The network page reshapes the network.
    const std::uint64_t generation = model.Learn.History.Generation();
    while (model.FState > tsNetConfig)
        model.btnPrevClick();
    model.FPageChanged = true;
    model.btnNextClick();
    EXPECT_TRUE(model.Learn.History.Epochs().empty());
    EXPECT_NE(model.Learn.History.Generation(), generation);

    // So does a project loaded, even one of the first page.
    const TTempFolder folder;
    const std::string project = folder.File("first.krv");
    PutFile(project, "[Main]\r\nState=0\r\n");
    model.Learn.History.Add({});
    LoadProject(model, project);
    EXPECT_TRUE(model.Learn.History.Epochs().empty());
}

TEST(LearnRunSettings, EveryCriterionFromItsBoxAndCompanion)
{
    TWizardModel model;
    FillSample(model, {"a", "y"}, 10);
    TLearnConfigModel& p = model.LearnConfig;
    p.tsLearnConfigEnter();
    p.seEpoch.Text = "7";
    p.seTeachIdent.Text = "60";
    p.seTestIdent.Text = "x"; // its minimum
    p.edtMaxTeachErr.Text = "0.1";
    p.edtMidTeachErr.Text = "0.2";
    p.edtMaxTestErr.Text = "0.3";
    p.edtMidTestErr.Text = "0.4";
    p.edtIdentErr.Text = "0.5";
    p.seUseForTeach.Text = "70";
    p.ApplyLearnConfig();
    // Thresholds count as Next applied them, the rest as they stand now.
    p.edtMaxTeachErr.Text = "0.9";
    p.seEpoch.Text = "8";
    for (TCheckBoxValue* box : {&p.cbEpoch, &p.cbMidTeachErr, &p.cbMaxTestErr, &p.cbTestIdent, &p.cbValidate})
        p.SetChecked(*box, true);

    const TTrainingSettings s = model.Learn.RunSettings();
    const TStopCriteria& c = s.Criteria;
    EXPECT_EQ(s.FTeachCount, 7);
    EXPECT_EQ(s.FTestCount, 3);
    EXPECT_EQ(s.FIdentErr, 0.5);
    const struct {
        const TStopCriterion& Criterion;
        bool On;
        double Limit;
    } expected[] = {
        {c.EpochLimit, true, 8},        {c.MaxTeachError, false, 0.1}, {c.MeanTeachError, true, 0.2},
        {c.TeachRecognised, false, 60}, {c.MaxTestError, true, 0.3},   {c.MeanTestError, false, 0.4},
        {c.TestRecognised, true, 0},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.Criterion.On, e.On);
        EXPECT_EQ(e.Criterion.Limit, e.Limit);
    }
    EXPECT_TRUE(c.TestErrorRise);
}

TEST(LearnRunSettings, EndMessages)
{
    EXPECT_EQ(RunEndMessage(TRunEnd::Stopped), "");
    EXPECT_EQ(RunEndMessage(TRunEnd::EpochLimit), "Остановка обучения\n\rИсчерпан лимит эпох.");
    EXPECT_EQ(RunEndMessage(TRunEnd::Validation), "Остановка обучения\n\rОшибка по тестовой выборке возросла.");
    EXPECT_EQ(RunEndMessage(TRunEnd::Success), "Обучение завершено успешно");
}

} // namespace
