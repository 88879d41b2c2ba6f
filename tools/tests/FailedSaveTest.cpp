// SPDX-License-Identifier: GPL-3.0-or-later
// The batch tool saving a trained project where the file cannot be written:
// every way a save can fail keeps the previous file, and the tool reports the
// message with exit status 1.
#include "FailedSave.h"
#include "Commands.h"
#include "ProjectFile.h"
#include "Random.h"
#include "TempFolder.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// A project on the training page whose network (2-200-100-1, about 20,000
// weights) makes a file of some 500 KB, more than the small file system of
// the full-disk case takes; it and its sample may be read by anyone, as the
// unprivileged cases save as another user.
class TLargeProject {
public:
    TLargeProject()
    {
        fs::permissions(FFolder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        SetRandSeed(5);
        PutFile(FSample, "s1 s2 res\n1 2 3\n4 1 5\n2 2 4\n0 3 3\n5 5 10\n");
        TWizardModel model;
        model.LearnSample.SetLearnSampleFileName(FSample);
        model.btnNextClick();
        model.EntryConfig.SelectField(2);
        model.EntryConfig.SetUseFieldAs(ftTarget);
        model.btnNextClick();
        model.NetConfig.SetHideLayerCount(2);
        model.NetConfig.sgHideLayerConfig = {"200", "100"};
        while (model.FState < tsLearn)
            model.btnNextClick();
        SaveProject(model, File);
    }

private:
    TTempFolder FFolder;
    const std::string FSample = FFolder.File("sum.txt");

public:
    const std::string File = FFolder.File("large.krv");
};

class BatchFailedSave : public testing::TestWithParam<TFailureCase> {};

TEST_P(BatchFailedSave, KeepsThePreviousFileAndNamesTheReason)
{
    const TLargeProject project;
    ExpectFailedSave(GetParam(), [&](const std::string& Path, const std::function<void()>&) {
        std::ostringstream out, err;
        const int status =
            RunCommandLine({"train", project.File, "-o", Path, "--max-epochs", "1", "--quiet"}, out, err);
        std::string message = err.str();
        if (!message.empty() && message.back() == '\n')
            message.pop_back();
        if (status != 1)
            message += " (exit status " + std::to_string(status) + ")";
        if (!message.empty())
            throw std::runtime_error(message);
    });
}

// The tool opens the file and writes it in one call: nothing can happen in between.
INSTANTIATE_TEST_SUITE_P(Causes, BatchFailedSave, testing::ValuesIn(SaveFailureCases(false)), CaseName);

} // namespace
