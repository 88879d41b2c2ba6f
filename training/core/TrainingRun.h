// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EpochStats.h"
#include "GraphPoint.h"
#include "Sample.h"
#include "neural.h"

#include <cstdint>
#include <limits>
#include <vector>

// One stop criterion: whether it is switched on, and its limit.
struct TStopCriterion {
    bool On = false;
    double Limit = 0;
};

// The rules that end a run besides a stop request. The error limits are
// strict, the shares (per cent of the part recognised) inclusive.
struct TStopCriteria {
    TStopCriterion EpochLimit;      // the network's whole epoch count has passed Limit
    bool TestErrorRise = false;     // the mean test error rose from one epoch to the next
    TStopCriterion MaxTeachError;   // the largest training error is below Limit
    TStopCriterion MeanTeachError;  // the mean training error is below Limit
    TStopCriterion TeachRecognised; // at least Limit per cent of the training part recognised
    TStopCriterion MaxTestError;
    TStopCriterion MeanTestError;
    TStopCriterion TestRecognised;
};

// The settings a run reads, as the training-settings page applied them.
struct TTrainingSettings {
    std::int32_t FInputCount = 0;
    std::int32_t FOutputCount = 0;
    std::int32_t FTeachCount = 0;
    std::int32_t FTestCount = 0;
    double FIdentErr = 0; // a record whose error is below this is recognised
    TStopCriteria Criteria;
};

// Where a run writes the figures of one part's records during an epoch, one
// element per record of the part in the order they are fed: its point and
// its error. Both arrays or neither.
struct TPartRecords {
    TGraphPoint* Points = nullptr;
    double* Errors = nullptr;
};

// The same for both parts of an epoch.
struct TEpochRecords {
    TPartRecords Teach;
    TPartRecords Test;
};

// What a run shows while it goes. The figures of each record go straight into
// the arrays the display gives for the epoch; the display itself is called
// once every so many records, which is where the window processes pending
// messages (when that is due); a stop request made there takes effect at the
// end of the epoch. The batch tool and the tests use the base class, which
// keeps nothing and asks for no call after the run's first record.
class TTrainingDisplay {
public:
    virtual ~TTrainingDisplay() = default;
    // A new epoch begins: the histogram is cleared. Returns where the run
    // writes each record's figures in it, by default nowhere.
    virtual TEpochRecords EpochStarted() { return {}; }
    // The run has fed as many records as the previous call returned (an
    // epoch's end counts as one), or the first record of the run. Returns how
    // many more come before the next call; less than 1 counts as 1.
    virtual std::int32_t RecordsFed() { return std::numeric_limits<std::int32_t>::max(); }
    // The end of an epoch that had a training record, and of a run's first.
    virtual void ShowEpoch(const TEpochStats& /*Stats*/) {}
    // Every epoch ends here with its statistics, before the stop checks and
    // before the step of RecordsFed that its end counts as.
    virtual void EpochEnded(const TEpochStats& /*Stats*/) {}
};

// How a run ended, when it did not fail.
enum class TRunEnd {
    Stopped,    // at the user's request: no message
    EpochLimit, // the epoch limit was passed
    Validation, // the mean test error rose
    Success,    // every checked criterion held
};

// One training run over the open sample: epochs of the training part (with a
// training step after each record) and the test part, until a stop rule, the
// stop request or an error ends it. A run starts feeding at position 0 of
// the record order, the first record of the training part; FIndexPos of the
// sample moves on with every record, so an uninterrupted epoch makes one full
// turn and a failure leaves it on the record where it happened. Errors are
// exceptions with the message to show; the network then keeps its last
// completed training step and epoch count.
class TTrainingRun {
public:
    TTrainingRun(TNeuralNetwork& Network, TSample& Sample, const TTrainingSettings& Settings,
                 TTrainingDisplay& Display);

    TRunEnd Run();
    // Asks the run to stop at the end of the epoch in progress. Made from the
    // display's calls, where the window processes its messages.
    void RequestStop() { FStopLearning = true; }

    // Fills the input and target vectors from the record at FIndexPos and
    // moves FIndexPos on, wrapping at the end of the index.
    void LoadNextRecord();
    void SetNetworkInputs();
    // Half the sum of the squared differences of outputs and targets.
    double RecordError() const;

    const std::vector<double>& Inputs() const { return FInputs; }
    const std::vector<double>& Targets() const { return FTargets; }

private:
    void CheckSample() const;
    void FeedRecord(double& X, double& Y, double& E);
    TEpochStats RunEpoch(bool& Refresh);
    // One step of the count to the display's next RecordsFed.
    void CountRecordFed();
    bool CheckStop(const TEpochStats& Stats, TRunEnd& End);

    TNeuralNetwork& FNetwork;
    TSample& FSample;
    const TTrainingSettings FSettings;
    TTrainingDisplay& FDisplay;
    // The mean test error of the run's previous epoch, 0 before its first.
    double FPrevTestErr = 0;
    bool FStopLearning = false;
    std::int32_t FRecordsToCall = 1; // steps to the display's next RecordsFed
    std::vector<double> FInputs;
    std::vector<double> FTargets;
};
