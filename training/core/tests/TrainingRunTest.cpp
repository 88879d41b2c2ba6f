// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrainingRun.h"

#include "Errors.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

namespace {

// Runs TTrainingRun on small samples and checks when it stops, where a failure leaves the sample,
// and what the display is told. Most tests build a TRunState, which joins a six-record sample, a
// 1-1 network with fixed weights, the settings and a TRecorder; its Run makes a fresh TTrainingRun
// each time, while the network and the sample carry over. The stop rules and the failures are
// tables with one row per case. The stop rules first measure an epoch with Probe and derive their
// limits from it. The last test checks the grid and status texts.
TFieldInfo Field(std::int32_t FieldType, std::int32_t NeuronIndex, std::vector<double> Values,
                 std::int32_t NormType = ntNone)
{
    TFieldInfo F;
    F.FieldType = FieldType;
    F.NeuronIndex = NeuronIndex;
    F.NormType = NormType;
    F.Values = std::move(Values);
    return F;
}

// A sample of one input and one target field, fed in file order.
TSample Sample(const std::vector<double>& Inputs, const std::vector<double>& Targets)
{
    TSample S;
    S.FFields = {Field(ftInput, 0, Inputs), Field(ftTarget, 0, Targets)};
    S.FFieldCount = 2;
    S.FRecordCount = static_cast<std::int32_t>(Inputs.size());
    // The index is the identity, so FIndexPos and the record number are the same in tests that use
    // this sample unchanged.
    for (std::int32_t r = 0; r < S.FRecordCount; ++r)
        S.FIndex.push_back(r);
    return S;
}

// Records whose errors all differ, and records that are all the same, so
// that training moves their errors together.
TSample DistinctSample()
{
    return Sample({0.1, 0.4, 0.7, 0.9, 0.3, 0.8}, {0.2, 0.9, 0.4, 0.6, 0.5, 0.1});
}
TSample SameSample()
{
    return Sample({0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
}

// A 1-1 network with fixed weights.
void Shape(TNeuralNetwork& Network, double TeachSpeed)
{
    Network.SetCountLayers(2);
    Network.SetLayerSize(0, 1);
    Network.SetLayerSize(1, 1);
    // Fixed weights make the errors repeatable, and a test can tell that nothing was trained by
    // finding 1.5 and 0.5 unchanged.
    Network.SetW(0, 0, 0, 1.5);
    Network.SetWT(0, 0, 0.5);
    Network.Alpha = 1;
    Network.Miu = 0;
    // The cases use the sign of the rate: 0 keeps the weights, a positive rate lowers the error of
    // the repeated record, and a negative one raises it.
    Network.SetTeachSpeed(TeachSpeed);
}

// Keeps what the run showed, and requests a stop while epoch StopInEpoch runs.
class TRecorder : public TTrainingDisplay {
public:
    // The figures of every record are unknown until the run writes them.
    TEpochRecords EpochStarted() override
    {
        // Counts from 1 for the first epoch, before any RecordsFed call of that epoch.
        ++Epochs;
        // NaN marks an element as not written yet; EpochEnded fails the test if one is left.
        constexpr double Unset = std::numeric_limits<double>::quiet_NaN();
        TeachErrors.assign(Settings->FTeachCount, Unset);
        TestErrors.assign(Settings->FTestCount, Unset);
        TeachPoints.assign(Settings->FTeachCount, {Unset, Unset});
        TestPoints.assign(Settings->FTestCount, {Unset, Unset});
        // The run writes through these pointers for the whole epoch, so the vectors must not be
        // resized before the next EpochStarted.
        return {{TeachPoints.data(), TeachErrors.data()}, {TestPoints.data(), TestErrors.data()}};
    }
    std::int32_t RecordsFed() override
    {
        ++Calls;
        // The request is made in the middle of the epoch, yet the run ends only after it, so a
        // case with StopInEpoch 7 expects 7 full epochs.
        if (Epochs == StopInEpoch)
            Run->RequestStop();
        return RecordsPerCall;
    }
    void ShowEpoch(const TEpochStats& Stats) override
    {
        if (Shown++ == 0)
            First = Stats;
        Last = Stats;
    }
    // An epoch that ends has written every record's figures.
    void EpochEnded(const TEpochStats&) override
    {
        for (const std::vector<double>* Errors : {&TeachErrors, &TestErrors})
            for (const double E : *Errors)
                EXPECT_FALSE(std::isnan(E));
        for (const std::vector<TGraphPoint>* Points : {&TeachPoints, &TestPoints})
            for (const TGraphPoint& P : *Points)
                EXPECT_FALSE(std::isnan(P.X) || std::isnan(P.Y));
    }

    // Points to a local object of TRunState::Run, so it may be used only while that run is going.
    TTrainingRun* Run = nullptr;                 // the run that shows its epochs here
    // Must be set before a run starts, as EpochStarted takes the array sizes from it.
    const TTrainingSettings* Settings = nullptr; // the run's
    // 0 requests no stop, because Epochs is at least 1 whenever RecordsFed is called.
    int StopInEpoch = 0;
    // Returned to the run as it stands, so a test can also hand over 0 or a negative number.
    std::int32_t RecordsPerCall = 1;
    int Epochs = 0;
    int Calls = 0;
    int Shown = 0;
    std::vector<double> TeachErrors;
    std::vector<double> TestErrors;
    std::vector<TGraphPoint> TeachPoints;
    std::vector<TGraphPoint> TestPoints;
    TEpochStats First;
    TEpochStats Last;
};

// Everything a run works on, as the wizard holds it.
struct TRunState {
    TNeuralNetwork Network;
    TSample FSample;
    TTrainingSettings Settings;
    TRecorder Display;

    TRunState(TSample S, double TeachSpeed, std::int32_t TeachCount) : FSample(std::move(S))
    {
        Shape(Network, TeachSpeed);
        Settings.FInputCount = 1;
        Settings.FOutputCount = 1;
        Settings.FTeachCount = TeachCount;
        // Records after the training part are the test part: 4 of 6 for training leaves 2, and 6
        // leaves an empty test part.
        Settings.FTestCount = FSample.FRecordCount - TeachCount;
        Settings.FIdentErr = 0.05;
    }

    TRunEnd Run()
    {
        // The run copies the settings here, so changes to Settings count from the next call on.
        // Network.Epoch and the weights go on from the previous run.
        TTrainingRun Run(Network, FSample, Settings, Display);
        Display.Run = &Run;
        Display.Settings = &Settings;
        return Run.Run();
    }

    // The measures of one epoch of this network; with a learning rate of 0
    // every epoch measures the same.
    TEpochStats Probe()
    {
        // The criteria are replaced for this one run and put back afterwards.
        TTrainingSettings Saved = Settings;
        Settings.Criteria = {};
        // The limit is 0 after the reset above, and 0 < 1 ends the run after its first epoch.
        Settings.Criteria.EpochLimit.On = true;
        Run();
        Settings = Saved;
        // The caller's epoch counts start from 0 again. The weights are not put back, so with a
        // rate other than 0 the next run starts from trained ones.
        Network.Epoch = 0;
        return Display.Last;
    }
};

// One row of the stop table: the sample and rate to run with, the criteria to set, and how the run
// must end.
struct TStopCase {
    const char* Name;
    bool Same; // SameSample, else DistinctSample
    double TeachSpeed;
    std::int32_t TeachCount; // of 6 records
    // Sets the criteria; Measured is one epoch's measure of the same network.
    std::function<void(TTrainingSettings&, const TEpochStats& Measured, const std::vector<double>& TeachErrors)> Set;
    int StopInEpoch;
    // Not compared when Failure is set, since such a run returns nothing.
    TRunEnd End;
    // The network's epoch count after the run, checked for failing runs too.
    std::int32_t Epochs;
    const char* Failure = nullptr; // the message when the run fails
};

// GoogleTest finds this overload by the argument's type and prints the name in its messages;
// otherwise it would dump the bytes of the struct.
void PrintTo(const TStopCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// The next double up, which is the smallest limit that a strict comparison with Value accepts.
double Above(double Value)
{
    return std::nextafter(Value, std::numeric_limits<double>::infinity());
}

// Sets the epoch limit, which also serves as a backstop: with Limit(S, 2), a criterion that never
// holds shows as EpochLimit after 3 epochs instead of an endless run.
void Limit(TTrainingSettings& S, std::int32_t Epochs)
{
    S.Criteria.EpochLimit = {true, static_cast<double>(Epochs)};
}

// The rows that compare with measured errors use a rate of 0, so that the run repeats the probed
// figures bit for bit and a limit can sit exactly on them or one double above.
const TStopCase StopCases[] = {
    {"LimitZeroRunsOneEpoch", false, 0.1, 4, [](auto& S, auto&, auto&) { Limit(S, 0); }, 0, TRunEnd::EpochLimit, 1},
    {"LimitNRunsNPlusOne", false, 0.1, 4, [](auto& S, auto&, auto&) { Limit(S, 3); }, 0, TRunEnd::EpochLimit, 4},
    {"ValidationStopsOnTheFirstRise", true, -0.5, 4,
     [](auto& S, auto&, auto&) {
         // The first epoch only supplies the value to compare with, so the earliest rise is seen
         // after epoch 2.
         S.Criteria.TestErrorRise = true;
         Limit(S, 50);
     },
     0, TRunEnd::Validation, 2},
    {"ValidationLetsAFallingErrorGoOn", true, 0.5, 4,
     [](auto& S, auto&, auto&) {
         S.Criteria.TestErrorRise = true;
         Limit(S, 5);
     },
     0, TRunEnd::EpochLimit, 6},
    {"ValidationIgnoresAnEmptyTestPart", true, -0.5, 6,
     [](auto& S, auto&, auto&) {
         // Without test records the mean test error is 0 in every epoch, and 0 > 0 is no rise.
         S.Criteria.TestErrorRise = true;
         Limit(S, 3);
     },
     0, TRunEnd::EpochLimit, 4},
    {"EqualMaxTeachErrDoesNotSatisfy", false, 0, 4,
     [](auto& S, auto& M, auto&) {
         // The comparison is strict, so a limit equal to the measured error is not met in any of
         // the 3 epochs.
         S.Criteria.MaxTeachError = {true, M.MaxTeachErr};
         Limit(S, 2);
     },
     0, TRunEnd::EpochLimit, 3},
    {"MaxTeachErrAboveSatisfies", false, 0, 4,
     [](auto& S, auto& M, auto&) {
         S.Criteria.MaxTeachError = {true, Above(M.MaxTeachErr)};
         Limit(S, 2);
     },
     0, TRunEnd::Success, 1},
    {"MidTeachErrAboveSatisfies", false, 0, 4,
     [](auto& S, auto& M, auto&) {
         S.Criteria.MeanTeachError = {true, Above(M.MeanTeachErr)};
         Limit(S, 2);
     },
     0, TRunEnd::Success, 1},
    {"MaxTestErrAboveSatisfies", false, 0, 4,
     [](auto& S, auto& M, auto&) {
         S.Criteria.MaxTestError = {true, Above(M.MaxTestErr)};
         Limit(S, 2);
     },
     0, TRunEnd::Success, 1},
    {"EqualMidTestErrDoesNotSatisfy", false, 0, 4,
     [](auto& S, auto& M, auto&) {
         S.Criteria.MeanTestError = {true, M.MeanTestErr};
         Limit(S, 2);
     },
     0, TRunEnd::EpochLimit, 3},
    {"MidTestErrAboveSatisfies", false, 0, 4,
     [](auto& S, auto& M, auto&) {
         S.Criteria.MeanTestError = {true, Above(M.MeanTestErr)};
         Limit(S, 2);
     },
     0, TRunEnd::Success, 1},
    // Recognised means strictly below FIdentErr: with the third smallest of
    // four errors as the limit, two are recognised, exactly 50 %.
    {"EqualShareSatisfies", false, 0, 4,
     [](auto& S, auto&, auto& E) {
         // Sorted as a copy, because E refers to the recorder's own array and is const.
         std::vector<double> Sorted = E;
         std::sort(Sorted.begin(), Sorted.end());
         S.FIdentErr = Sorted[2];
         S.Criteria.TeachRecognised = {true, 50};
         Limit(S, 2);
     },
     0, TRunEnd::Success, 1},
    {"ShareBelowDoesNotSatisfy", false, 0, 4,
     [](auto& S, auto&, auto& E) {
         std::vector<double> Sorted = E;
         std::sort(Sorted.begin(), Sorted.end());
         S.FIdentErr = Sorted[2];
         // Two of four recognised is 50, and 50 >= 51 fails; together with the row above this pins
         // the share limit as inclusive.
         S.Criteria.TeachRecognised = {true, 51};
         Limit(S, 2);
     },
     0, TRunEnd::EpochLimit, 3},
    {"AllCheckedCriteriaMustHold", false, 0, 4,
     [](auto& S, auto& M, auto&) {
         // The first criterion holds and the second just misses, so a run that accepted either one
         // would end with Success after epoch 1.
         S.Criteria.MaxTeachError = {true, Above(M.MaxTeachErr)};
         S.Criteria.MeanTestError = {true, M.MeanTestErr};
         Limit(S, 2);
     },
     0, TRunEnd::EpochLimit, 3},
    {"NoCriterionRunsOnUntilStopped", false, 0.1, 4, [](auto&, auto&, auto&) {}, 7, TRunEnd::Stopped, 7},
    {"StopRequestComesBeforeTheLimit", false, 0.1, 4, [](auto& S, auto&, auto&) { Limit(S, 0); }, 1, TRunEnd::Stopped,
     1},
    {"EmptyTestPartFailsTheTestShare", false, 0.1, 6,
     [](auto& S, auto&, auto&) {
         // Any share would reach a limit of 0, but the share of an empty part is 0 / 0. The epoch
         // is counted before the stop checks, hence 1.
         S.Criteria.TestRecognised = {true, 0};
     },
     0, TRunEnd::Stopped, 1, MsgInvalidFloatOp},
    {"UnmetCriterionSparesTheEmptyTestShare", false, 0, 6,
     [](auto& S, auto& M, auto&) {
         // This criterion just misses, so the share of the empty test part is not computed and the
         // run goes on to the epoch limit.
         S.Criteria.MaxTeachError = {true, M.MaxTeachErr};
         S.Criteria.TestRecognised.On = true;
         Limit(S, 2);
     },
     0, TRunEnd::EpochLimit, 3},
};

class StopRules : public testing::TestWithParam<TStopCase> {};

TEST_P(StopRules, EndTheRunAfterTheirEpoch)
{
    const TStopCase& Case = GetParam();
    TRunState State(Case.Same ? SameSample() : DistinctSample(), Case.TeachSpeed, Case.TeachCount);
    // Must come before Set, which needs both the measures and the training errors that the probe
    // leaves in the display.
    const TEpochStats Measured = State.Probe();
    Case.Set(State.Settings, Measured, State.Display.TeachErrors);
    // The probe has counted an epoch of its own; without the reset StopInEpoch would be one epoch
    // off.
    State.Display.Epochs = 0;
    State.Display.StopInEpoch = Case.StopInEpoch;
    if (Case.Failure) {
        try {
            State.Run();
            ADD_FAILURE() << "the run did not fail";
        } catch (const EKorvalisError& Error) {
            EXPECT_STREQ(Error.what(), Case.Failure);
        }
    } else {
        EXPECT_EQ(State.Run(), Case.End);
    }
    // Holds for failing rows too, because their failure comes in the stop checks, after the epoch
    // has been completed.
    EXPECT_EQ(State.Network.Epoch, Case.Epochs);
    // An uninterrupted epoch makes one full turn of the index.
    EXPECT_EQ(State.FSample.FIndexPos, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, StopRules, testing::ValuesIn(StopCases),
                         [](const testing::TestParamInfo<TStopCase>& Info) { return std::string(Info.param.Name); });

TEST(TrainingRun, ValidationNeverStopsTheFirstEpochOfARun)
{
    TRunState State(SameSample(), -0.5, 4);
    State.Settings.Criteria.TestErrorRise = true;
    EXPECT_EQ(State.Run(), TRunEnd::Validation);
    // Epoch 3 becomes this run's own starting value and epoch 4 is the rise. Had the first run's
    // last error been kept, the run would have stopped after epoch 3.
    EXPECT_EQ(State.Run(), TRunEnd::Validation);
    EXPECT_EQ(State.Network.Epoch, 4);
}

TEST(TrainingRun, EpochLimitCountsTheNetworksWholeEpochs)
{
    TRunState State(DistinctSample(), 0.1, 4);
    Limit(State.Settings, 0);
    EXPECT_EQ(State.Run(), TRunEnd::EpochLimit);
    // The limit has been passed already, but it is checked only at the end of an epoch, so one
    // more is trained: 0 < 2.
    EXPECT_EQ(State.Run(), TRunEnd::EpochLimit);
    EXPECT_EQ(State.Network.Epoch, 2);
}

TEST(TrainingRun, EmptyTrainingPartTrainsNothingAndShowsTheFirstEpochOnly)
{
    TRunState State(DistinctSample(), 0.5, 0);
    Limit(State.Settings, 2);
    EXPECT_EQ(State.Run(), TRunEnd::EpochLimit);
    EXPECT_EQ(State.Network.Epoch, 3);
    EXPECT_EQ(State.Network.GetW(0, 0, 0), 1.5);
    EXPECT_EQ(State.Network.GetWT(0, 0), 0.5);
    // The display is refreshed for a run's first epoch and after that only when a training record
    // was fed, so epochs 2 and 3 are not shown.
    EXPECT_EQ(State.Display.Shown, 1);
    EXPECT_EQ(State.Display.Last.Epoch, 1);
    EXPECT_EQ(StatCell(State.Display.Last, 1, 1), "0");
    EXPECT_EQ(StatCell(State.Display.Last, 1, 2), "0");
    // The share of an empty part is a plain "0", without a percent sign.
    EXPECT_EQ(StatCell(State.Display.Last, 1, 3), "0");
}

// One row of the failure table: how the sample is damaged, and the message and position that must
// follow.
struct TFailureCase {
    const char* Name;
    std::function<void(TSample&)> Spoil;
    std::int32_t LeftPos; // FIndexPos before the run, as an earlier failure left it
    const char* Message;
    std::int32_t StopPos; // FIndexPos after the failure
};

void PrintTo(const TFailureCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

const TFailureCase FailureCases[] = {
    // exp(1000) while the record is loaded: the position stays on it.
    {"OverflowWhileLoading",
     [](TSample& S) {
         // Records 0 and 1 pass first, then record 2 fails before the index steps on, so the
         // position stays at 2.
         S.FFields[0].NormType = ntSigmoid;
         S.FFields[0].Alpha = 1;
         S.FFields[0].Values[2] = -1000;
     },
     4, MsgFloatOverflow, 2},
    {"ZeroRangeWhileLoading",
     [](TSample& S) {
         // The range Max - Min is zero, so the first record already fails, on its target field.
         S.FFields[1].NormType = ntLinear;
         S.FFields[1].Min = 0.5;
         S.FFields[1].Max = 0.5;
     },
     3, MsgFloatDivByZero, 0},
    // 0 / 0 on the first record fed, ± x / 0 on every other.
    {"ZeroDeviationWhileLoading",
     [](TSample& S) {
         // Record 0 equals Mid, so it alone gives 0 / 0. The message therefore also proves that
         // the run began at record 0 and not at LeftPos 4, where the value differs.
         S.FFields[0].NormType = ntAuto;
         S.FFields[0].Mid = S.FFields[0].Values[0];
     },
     4, MsgInvalidFloatOp, 0},
    // The network's own logistic function overflows: the record was loaded.
    {"OverflowInTheNetwork", [](TSample& S) { S.FFields[0].Values[4] = -1e300; }, 1, MsgFloatOverflow, 5},
};

class RunFailures : public testing::TestWithParam<TFailureCase> {};

// Every run starts at the first record of the training part, wherever the
// position stood; a failure leaves it on the record where it happened.
TEST_P(RunFailures, LeaveTheFeedingPositionWhereTheyStopped)
{
    const TFailureCase& Case = GetParam();
    TRunState State(DistinctSample(), 0.1, 4);
    Case.Spoil(State.FSample);
    // A position other than 0, which the run must reset before it feeds anything.
    State.FSample.FIndexPos = Case.LeftPos;
    try {
        State.Run();
        ADD_FAILURE() << "the run did not fail";
    } catch (const EKorvalisError& Error) {
        EXPECT_STREQ(Error.what(), Case.Message);
    }
    // A record that fails in loading keeps the position. One that fails in the network has been
    // stepped past already, so record 4 leaves 5.
    EXPECT_EQ(State.FSample.FIndexPos, Case.StopPos);
    // The count goes up only at the end of an epoch, and none was completed.
    EXPECT_EQ(State.Network.Epoch, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RunFailures, testing::ValuesIn(FailureCases),
                         [](const testing::TestParamInfo<TFailureCase>& Info) { return std::string(Info.param.Name); });

// After a failure in the middle of an epoch the next run still trains on the
// training part and tests on the test part.
TEST(TrainingRun, NextRunAfterAFailureFeedsTheTrainingPartFirst)
{
    TRunState State(DistinctSample(), 0.1, 4);
    // Record 4 is the first of the test part, so the failure comes after four training steps.
    State.FSample.FFields[0].Values[4] = -1e300;
    EXPECT_THROW(State.Run(), EKorvalisError);
    ASSERT_EQ(State.FSample.FIndexPos, 5);
    // The value DistinctSample gave this record, so that the second run can finish.
    State.FSample.FFields[0].Values[4] = 0.3;
    Limit(State.Settings, 0);
    EXPECT_EQ(State.Run(), TRunEnd::EpochLimit);
    // Records 0 ... 3 (targets 0.2, 0.9, 0.4, 0.6) trained, 4 and 5 tested.
    ASSERT_EQ(State.Display.TeachPoints.size(), 4u);
    // With one output a point's X is (target + 1) / 2, so 0.2 gives 0.6; as the targets all
    // differ, X tells which record was fed.
    const double Teach[] = {0.2, 0.9, 0.4, 0.6};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(State.Display.TeachPoints[i].X, (Teach[i] + 1) / 2) << i;
    ASSERT_EQ(State.Display.TestPoints.size(), 2u);
    EXPECT_DOUBLE_EQ(State.Display.TestPoints[0].X, (0.5 + 1) / 2);
    EXPECT_DOUBLE_EQ(State.Display.TestPoints[1].X, (0.1 + 1) / 2);
    EXPECT_EQ(State.FSample.FIndexPos, 0);
}

// The display is called after the first record of a run and then after as
// many records (and epoch ends) as it asked for, so the window gets its turn
// as often as it needs and a run is not called for every record in vain.
TEST(TrainingRun, CallsTheDisplayAfterTheRecordsItAskedFor)
{
    // Three epochs of six records and an end each: 21 steps.
    const struct {
        std::int32_t RecordsPerCall;
        // The first step makes a call, then every RecordsPerCall steps: 1 + 20 / 7 rounded down is
        // 3 calls. At 21 the second call would come one step too late, and 0 and -5 count as 1.
        int Calls;
    } Cases[] = {{1, 21}, {2, 11}, {7, 3}, {20, 2}, {21, 1}, {0, 21}, {-5, 21}};
    for (const auto& Case : Cases) {
        TRunState State(DistinctSample(), 0.1, 4);
        Limit(State.Settings, 2);
        State.Display.RecordsPerCall = Case.RecordsPerCall;
        EXPECT_EQ(State.Run(), TRunEnd::EpochLimit);
        EXPECT_EQ(State.Display.Calls, Case.Calls) << Case.RecordsPerCall;
    }
}

TEST(TrainingRun, BrokenIndexFailsBeforeFeeding)
{
    TRunState State(DistinctSample(), 0.1, 4);
    // One past the last record, 5. Feeding would reach it only as the fourth record.
    State.FSample.FIndex[3] = 6;
    try {
        State.Run();
        ADD_FAILURE() << "the run did not fail";
    } catch (const EKorvalisError& Error) {
        EXPECT_STREQ(Error.what(), MsgRangeError);
    }
    // The index is checked as a whole before the display hears of an epoch.
    EXPECT_EQ(State.Display.Epochs, 0);
}

TEST(TrainingRun, LoadsRecordsByRoleAndNeuronIndex)
{
    TSample S;
    // The fields stand out of order and one is unused with values of 9, so only the role and the
    // neuron index can put the values in the right places.
    S.FFields = {Field(ftTarget, 0, {0.25, 0.75}), Field(ftUnused, 0, {9, 9}), Field(ftInput, 1, {5, 10}, ntLinear),
                 Field(ftInput, 0, {0.25, 0.5})};
    S.FFields[2].Max = 10;
    S.FRecordCount = 2;
    S.FIndex = {1, 0};
    // Position 1 of the index {1, 0} names record 0, and the step after it wraps to 0.
    S.FIndexPos = 1;
    TNeuralNetwork Network;
    TTrainingSettings Settings;
    Settings.FInputCount = 2;
    Settings.FOutputCount = 1;
    TTrainingDisplay Display;
    TTrainingRun Run(Network, S, Settings, Display);
    Run.LoadNextRecord();
    // Inputs are brought to -1 ... 1: 0.25 becomes -0.5, and 5 in the range up to 10 becomes 0.
    // The target 0.25 is kept as it is.
    EXPECT_EQ(Run.Inputs(), (std::vector<double>{-0.5, 0.0}));
    EXPECT_EQ(Run.Targets(), (std::vector<double>{0.25}));
    EXPECT_EQ(S.FIndexPos, 0);
    Run.LoadNextRecord();
    EXPECT_EQ(Run.Inputs(), (std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(Run.Targets(), (std::vector<double>{0.75}));
    EXPECT_EQ(S.FIndexPos, 1);
}

TEST(TrainingRun, LearnsASmallSampleUntilTheCriteriaHold)
{
    // y = (a + b) / 2 on a 6 x 6 grid, in a random record order: 28 records
    // for training, 8 for testing.
    const std::uint64_t Seed = RandSeed();
    // A fixed seed makes the record order repeatable; the seed saved above is put back once the
    // network is built, so random draws in its setup follow this one too.
    SetRandSeed(7);
    TSample S;
    std::vector<double> A, B, Y;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            // A runs from 0 to 5 and relies on linear scaling with Max 5, while B is already
            // within 0 ... 1. For i = 5 and j = 2 the target is (1 + 0.4) / 2 = 0.7.
            A.push_back(i);
            B.push_back(j * 0.2);
            Y.push_back((i / 5.0 + j * 0.2) / 2);
        }
    S.FFields = {Field(ftInput, 0, A, ntLinear), Field(ftInput, 1, B), Field(ftTarget, 0, Y)};
    S.FFields[0].Max = 5;
    S.FRecordCount = 36;
    for (std::int32_t r = 0; r < 36; ++r)
        S.FIndex.push_back(r);
    // Shuffles from the end, swapping each position with one at or before it, so FIndex stays a
    // permutation and no record is fed twice in an epoch.
    for (std::int32_t k = 35; k > 0; --k)
        std::swap(S.FIndex[k], S.FIndex[Random(k + 1)]);
    TNeuralNetwork Network;
    Network.SetCountLayers(3);
    Network.SetLayerSize(0, 2);
    Network.SetLayerSize(1, 4);
    Network.SetLayerSize(2, 1);
    SetRandSeed(Seed);
    Network.Alpha = 1;
    Network.SetTeachSpeed(0.5);
    Network.Miu = 0.5;

    TTrainingSettings Settings;
    Settings.FInputCount = 2;
    Settings.FOutputCount = 1;
    Settings.FTeachCount = 28;
    Settings.FTestCount = 8;
    Settings.FIdentErr = 0.001;
    Settings.Criteria.MeanTestError = {true, 0.0005};
    Settings.Criteria.MeanTeachError = {true, 0.0005};
    // 75 per cent of 8 test records is 6, the count checked below.
    Settings.Criteria.TestRecognised = {true, 75};
    // Only a backstop: it is checked before the other criteria, so a network that learns too
    // slowly ends with EpochLimit and fails the test.
    Settings.Criteria.EpochLimit = {true, 5000};
    TRecorder Display;
    TTrainingRun Run(Network, S, Settings, Display);
    Display.Run = &Run;
    Display.Settings = &Settings;

    EXPECT_EQ(Run.Run(), TRunEnd::Success);
    EXPECT_LT(Network.Epoch, 5000);
    // Each epoch has training records, so each is shown and the last one shown is the last one
    // run.
    EXPECT_EQ(Display.Last.Epoch, Network.Epoch);
    EXPECT_LT(Display.Last.MeanTestErr, 0.0005);
    EXPECT_LT(Display.Last.MeanTestErr, Display.First.MeanTestErr / 10);
    EXPECT_GE(Display.Last.TestIdent, 6);
    // The points of a trained network lie near the diagonal.
    for (const auto& [X, Y] : Display.TeachPoints)
        EXPECT_NEAR(X, Y, 0.05);
}

// Figures for the training part, and the texts that rows 1 to 3 of the grid must show for them.
struct TCellCase {
    TEpochStats Stats;
    const char* Mean;
    const char* Max;
    const char* Share;
};

TEST(EpochStats, CellTexts)
{
    // Five significant digits cannot write 123456.7 in full, so it turns to exponent form, as the
    // very small error does.
    const TCellCase Cases[] = {
        {{.MeanTeachErr = 0.25, .MaxTeachErr = 0, .TeachIdent = 4, .TeachCount = 5}, "0.25", "0", "80%"},
        {{.MeanTeachErr = 0.0000012345678, .MaxTeachErr = 123456.7, .TeachIdent = 1, .TeachCount = 3},
         "1.2346E-6",
         "1.2346E5",
         "33.3%"},
        {{.TeachIdent = 7, .TeachCount = 7}, "0", "0", "100%"},
        {{.TeachIdent = 0, .TeachCount = 0}, "0", "0", "0"},
    };
    for (const TCellCase& Case : Cases) {
        // The same figures moved to the test part, with the training part left at zeros: column 2
        // must give the same texts, and reading the wrong part would show.
        TEpochStats Test = Case.Stats;
        std::swap(Test.MeanTeachErr, Test.MeanTestErr);
        std::swap(Test.MaxTeachErr, Test.MaxTestErr);
        std::swap(Test.TeachIdent, Test.TestIdent);
        std::swap(Test.TeachCount, Test.TestCount);
        for (const auto& [Stats, Col] : {std::pair{Case.Stats, 1}, std::pair{Test, 2}}) {
            EXPECT_EQ(StatCell(Stats, Col, 1), Case.Mean);
            EXPECT_EQ(StatCell(Stats, Col, 2), Case.Max);
            EXPECT_EQ(StatCell(Stats, Col, 3), Case.Share);
        }
    }
    EXPECT_EQ(TEpochStatusText()({.Epoch = 12}), "Эпоха: 12");
}

} // namespace
