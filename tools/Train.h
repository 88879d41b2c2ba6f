// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"

#include <cstdint>
#include <optional>
#include <string>

struct TEpochStats;

// The figures of one epoch: the epoch count, then the mean and largest error
// and the share recognised of the training and the test part, as the
// statistics grid of the training page writes them. Their texts are
// translated once, when it is made, not for every epoch of a run.
class TEpochFigures {
public:
    TEpochFigures();
    std::string Label(const TEpochStats& Stats) const;
    std::string Training(const TEpochStats& Stats) const;
    std::string Test(const TEpochStats& Stats) const;
    // All three on one line.
    std::string Line(const TEpochStats& Stats) const;

private:
    std::string FLabel;
    std::string FTraining;
    std::string FTest;
};

// korvalis train PROJECT [-o OUT] [--max-epochs N] [--quiet] [--log FILE.csv]
// [--seed N]: loads the project, carries it to the training page as Next
// would, runs the training page's run with the project's stop criteria, then
// saves it on the prediction page, in place or into OUT.
class TTrainCommand : public TCommand {
public:
    CLI::App* AddTo(CLI::App& Tool) override;
    int Run(std::ostream& Out) const override;

private:
    std::string FProject;
    std::string FOutput;
    std::optional<std::int32_t> FMaxEpochs;
    bool FQuiet = false;
    std::string FLog;
    std::optional<std::uint64_t> FSeed;
};
