// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a project where the file cannot be written, by the save command and
// by the close question: every way a save can fail keeps the previous file.
#include "FailedSave.h"
#include "ModelTestSupport.h"
#include "ProjectFile.h"
#include "Random.h"
#include "TempFolder.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A wizard on the training page whose network (2-200-100-1, about 20,000
// weights) makes a project file of some 500 KB, more than the small file
// system of the full-disk case takes.
class TLargeProject {
public:
    TLargeProject()
    {
        SetRandSeed(5);
        WalkSumProject(Model, FSample, {"200", "100"}, tsLearn);
    }

    TWizardModel Model;

private:
    TTempFolder FFolder;
    const std::string FSample = FFolder.File("sum.txt");
};

class ProjectFailedSave : public testing::TestWithParam<TFailureCase> {};

TEST_P(ProjectFailedSave, KeepsThePreviousFileAndNamesTheReason)
{
    TLargeProject project;
    ASSERT_EQ(project.Model.FNetwork.GetLayerSize(1), 200);
    ExpectFailedSave(GetParam(),
                     [&](const std::string& Path, const std::function<void()>&) { SaveProject(project.Model, Path); });
}

// Yes saves as the save command does; a save that fails raises its message,
// so that the window stays open.
TEST_P(ProjectFailedSave, InTheCloseQuestionKeepsThePreviousFileAndNamesTheReason)
{
    TLargeProject project;
    ExpectFailedSave(GetParam(), [&](const std::string& Path, const std::function<void()>&) {
        AnswerCloseQuestion(project.Model, TCloseAnswer::Yes, Path);
    });
}

// Both open the file and write it in one call: nothing can happen in between.
INSTANTIATE_TEST_SUITE_P(Causes, ProjectFailedSave, testing::ValuesIn(SaveFailureCases(false)), CaseName);

} // namespace
