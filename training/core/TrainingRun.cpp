// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrainingRun.h"

#include "Errors.h"
#include "FloatFaults.h"
#include "RecordIndex.h"

TTrainingRun::TTrainingRun(TNeuralNetwork& Network, TSample& Sample, const TTrainingSettings& Settings,
                           TTrainingDisplay& Display)
    : FNetwork(Network), FSample(Sample), FSettings(Settings), FDisplay(Display),
      FInputs(Settings.FInputCount > 0 ? Settings.FInputCount : 0),
      FTargets(Settings.FOutputCount > 0 ? Settings.FOutputCount : 0)
{}

// The record loop trusts the sample's indices; a project edited by hand or a
// sample that lost records since can break them, which must fail with a
// message rather than read outside the arrays.
void TTrainingRun::CheckSample() const
{
    const TSample& S = FSample;
    const auto Records = static_cast<std::size_t>(S.FRecordCount);
    if (S.FRecordCount < 0 || S.FIndex.size() != Records || FSettings.FTeachCount < 0 || FSettings.FTestCount < 0 ||
        std::int64_t{FSettings.FTeachCount} + FSettings.FTestCount > S.FRecordCount ||
        (S.FRecordCount > 0 && (S.FIndexPos < 0 || S.FIndexPos >= S.FRecordCount)))
        RaiseError(MsgRangeError);
    for (const std::int32_t r : S.FIndex)
        if (r < 0 || r >= S.FRecordCount)
            RaiseError(MsgRangeError);
    for (const TFieldInfo& Field : S.FFields) {
        const bool Input = Field.FieldType == ftInput;
        if (!Input && Field.FieldType != ftTarget)
            continue;
        const std::int32_t Size = Input ? FSettings.FInputCount : FSettings.FOutputCount;
        if (Field.Values.size() < Records || Field.NeuronIndex < 0 || Field.NeuronIndex >= Size)
            RaiseError(MsgRangeError);
    }
}

void TTrainingRun::LoadNextRecord()
{
    // One look at the floating-point status for the whole record, before the
    // position moves on: a record that cannot be normalised stays the next one.
    ClearFloatFaults();
    const std::int32_t Record = FSample.FIndex[FSample.FIndexPos];
    for (const TFieldInfo& Field : FSample.FFields) {
        if (Field.FieldType == ftInput)
            FInputs[Field.NeuronIndex] = InputValueUnchecked(Field, Field.Values[Record]);
        else if (Field.FieldType == ftTarget)
            FTargets[Field.NeuronIndex] = NormalizeValueUnchecked(Field, Field.Values[Record]);
    }
    RaiseFloatFaults();
    StepRecordIndex(FSample);
    // The records come in random order, so each value is a cache miss of its
    // own; fetching the next record's values now lets them arrive while this
    // record trains.
    const std::int32_t Next = FSample.FIndex[FSample.FIndexPos];
    for (const TFieldInfo& Field : FSample.FFields)
        if (Field.FieldType == ftInput || Field.FieldType == ftTarget)
            __builtin_prefetch(Field.Values.data() + Next);
}

void TTrainingRun::SetNetworkInputs()
{
    for (std::int32_t i = 0; i < FSettings.FInputCount; ++i)
        FNetwork.SetInput(i, FInputs[i]);
}

double TTrainingRun::RecordError() const
{
    double Sum = 0;
    for (std::int32_t j = 0; j < FSettings.FOutputCount; ++j) {
        const double d = FNetwork.GetOutput(j) - FTargets[j];
        Sum += d * d;
    }
    return Sum / 2;
}

// Loads the next record and runs the network on it: X and Y are the point of
// the distribution panel, E the record's error. The engine computes without
// checks, so an overflow of the logistic function is caught here from the
// floating-point status, before anything learns from the result.
void TTrainingRun::FeedRecord(double& X, double& Y, double& E)
{
    LoadNextRecord();
    SetNetworkInputs();
    FNetwork.Propagate();
    const std::int32_t Outputs = FSettings.FOutputCount;
    double SumX = 0;
    double SumY = 0;
    for (std::int32_t j = 0; j < Outputs; ++j) {
        SumX += (FTargets[j] + 1) / 2;
        SumY += (FNetwork.GetOutput(j) + 1) / 2;
    }
    X = SumX / Outputs;
    Y = SumY / Outputs;
    E = RecordError();
    RaiseFloatFaults();
}

// The display asks for a call after every so many records; counting them
// here saves a call per record, which a small network's record would feel.
void TTrainingRun::CountRecordFed()
{
    if (--FRecordsToCall > 0)
        return;
    const std::int32_t Next = FDisplay.RecordsFed();
    FRecordsToCall = Next > 0 ? Next : 1;
}

TEpochStats TTrainingRun::RunEpoch(bool& Refresh)
{
    TEpochStats Stats;
    Stats.TeachCount = FSettings.FTeachCount;
    Stats.TestCount = FSettings.FTestCount;
    const double IdentErr = FSettings.FIdentErr;
    const TEpochRecords Records = FDisplay.EpochStarted();

    double TeachSum = 0;
    for (std::int32_t i = 0; i < Stats.TeachCount; ++i) {
        double X, Y, E;
        FeedRecord(X, Y, E);
        Refresh = true;
        TeachSum += E;
        if (E < IdentErr)
            ++Stats.TeachIdent;
        if (E > Stats.MaxTeachErr)
            Stats.MaxTeachErr = E;
        // The error is measured before the network learns from the record.
        FNetwork.BackPropagate(FTargets);
        RaiseFloatFaults();
        if (Records.Teach.Points) {
            Records.Teach.Points[i] = {X, Y};
            Records.Teach.Errors[i] = E;
        }
        CountRecordFed();
    }
    Stats.MeanTeachErr = Stats.TeachCount > 0 ? TeachSum / Stats.TeachCount : 0;

    double TestSum = 0;
    for (std::int32_t i = 0; i < Stats.TestCount; ++i) {
        double X, Y, E;
        FeedRecord(X, Y, E);
        TestSum += E;
        if (E < IdentErr)
            ++Stats.TestIdent;
        if (E > Stats.MaxTestErr)
            Stats.MaxTestErr = E;
        if (Records.Test.Points) {
            Records.Test.Points[i] = {X, Y};
            Records.Test.Errors[i] = E;
        }
        CountRecordFed();
    }
    Stats.MeanTestErr = Stats.TestCount > 0 ? TestSum / Stats.TestCount : 0;

    Stats.Epoch = ++FNetwork.Epoch;
    if (Refresh) {
        FDisplay.ShowEpoch(Stats);
        Refresh = false;
    }
    FDisplay.EpochEnded(Stats);
    // An epoch without records still lets the window process its messages.
    CountRecordFed();
    return Stats;
}

namespace {

// The share of recognised records in percent. An empty part divides 0 by 0,
// which fails as an invalid operation.
double Share(std::int32_t Recognised, std::int32_t Count)
{
    ClearFloatFaults();
    const double Value = static_cast<double>(std::int64_t{Recognised} * 100) / Count;
    RaiseFloatFaults();
    return Value;
}

} // namespace

// The stop checks in their order; the first that ends the run skips the rest.
bool TTrainingRun::CheckStop(const TEpochStats& Stats, TRunEnd& End)
{
    const TStopCriteria& C = FSettings.Criteria;
    if (FStopLearning) {
        End = TRunEnd::Stopped;
        return true;
    }
    // The limit counts every epoch the network was ever trained, strictly:
    // from 0, a limit of N stops after N + 1 epochs.
    if (C.EpochLimit.On && C.EpochLimit.Limit < FNetwork.Epoch) {
        End = TRunEnd::EpochLimit;
        return true;
    }
    // A previous error of exactly 0 means there is none yet, so the first
    // epoch of a run never stops here.
    if (FPrevTestErr == 0)
        FPrevTestErr = Stats.MeanTestErr;
    if (Stats.MeanTestErr > FPrevTestErr && C.TestErrorRise) {
        End = TRunEnd::Validation;
        return true;
    }
    FPrevTestErr = Stats.MeanTestErr;

    // Every checked criterion must hold at the end of the same epoch; the
    // thresholds are strict, the shares inclusive.
    bool Stop = C.MaxTeachError.On || C.MaxTestError.On || C.TestRecognised.On || C.TeachRecognised.On ||
        C.MeanTestError.On || C.MeanTeachError.On;
    if (C.MaxTeachError.On)
        Stop = Stop && C.MaxTeachError.Limit > Stats.MaxTeachErr;
    if (C.MaxTestError.On)
        Stop = Stop && C.MaxTestError.Limit > Stats.MaxTestErr;
    if (C.MeanTeachError.On)
        Stop = Stop && C.MeanTeachError.Limit > Stats.MeanTeachErr;
    if (C.MeanTestError.On)
        Stop = Stop && C.MeanTestError.Limit > Stats.MeanTestErr;
    // A share is computed only while the others hold: on an empty part it
    // divides 0 by 0, which fails.
    if (C.TeachRecognised.On && Stop)
        Stop = Share(Stats.TeachIdent, Stats.TeachCount) >= C.TeachRecognised.Limit;
    if (C.TestRecognised.On && Stop)
        Stop = Share(Stats.TestIdent, Stats.TestCount) >= C.TestRecognised.Limit;
    FStopLearning = Stop;
    End = TRunEnd::Success;
    return Stop;
}

TRunEnd TTrainingRun::Run()
{
    CheckSample();
    // Every run feeds the training part first. A run that failed in the
    // middle of an epoch left the position where it failed (it shows where
    // the fault lies); going on from there would train on test records and
    // test on training ones until the sample is opened again.
    FSample.FIndexPos = 0;
    FPrevTestErr = 0;
    FStopLearning = false;
    FRecordsToCall = 1;
    // The display follows the first epoch of a run in any case.
    bool Refresh = true;
    TRunEnd End;
    do {
        const TEpochStats Stats = RunEpoch(Refresh);
        if (CheckStop(Stats, End))
            return End;
    } while (true);
}
