// SPDX-License-Identifier: GPL-3.0-or-later
// Page 0: the name of the sample file, and opening it.
#include "LearnSampleModel.h"

#include "WizardModel.h"

#include "Errors.h"
#include "OpenSample.h"
#include "ProjectFile.h"
#include "Translation.h"

void TLearnSampleModel::SetLearnSampleFileName(const std::string& Text)
{
    if (Text == edtLearnSampleFileName.Text)
        return;
    edtLearnSampleFileName.Text = Text;
    FWizard.FPageChanged = true;
}

void TLearnSampleModel::LearnSampleFileChosen(const std::string& FileName)
{
    SetLearnSampleFileName(FileName);
    FWizard.FPageChanged = true;
}

void TLearnSampleModel::tsLearnSampleEnter()
{
    // Coming back into the page forgets edits that left the open sample as
    // it is, but not a name typed and not opened yet: Next must still open
    // that file rather than keep the old sample under the new name.
    if (edtLearnSampleFileName.Text == FWizard.FSample.FLearnSampleFileName)
        FWizard.FPageChanged = false;
}

namespace {

// Opening a long sample shows its steps in the status line, painted at once.
class TStatusProgress : public TSampleProgress {
public:
    explicit TStatusProgress(TWizardModel& Wizard) : FWizard(Wizard) {}

    void ShowStatus(const std::string& Text) override { FWizard.ShowStatus(Text); }
    void ProcessMessages() override { FWizard.ProcessMessages(); }

private:
    TWizardModel& FWizard;
};

} // namespace

void TLearnSampleModel::OpenSample()
{
    // The name is checked even when nothing changed, so that Next never
    // leaves page 0 without a sample named.
    const std::string name = edtLearnSampleFileName.Text;
    if (name.empty())
        RaiseError(Tr("TWizardModel", "Не указано имя файла БД"));
    // The sample that is open matches the page unless the page was edited,
    // or a project saved on this page has put the name of its sample here.
    if (!FWizard.FPageChanged && name == FWizard.FSample.FLearnSampleFileName)
        return;
    FWizard.FSample.FIndexPos = 0;
    TStatusProgress progress(FWizard);
    progress.ShowStatus(Tr("TWizardModel", "Открывается таблица данных"));
    progress.ProcessMessages();
    if (IsProjectFileName(name)) {
        // The project reopens its own sample and makes its page the active
        // one; a project saved on this page names the sample to open now.
        LoadProject(FWizard, name);
        if (FWizard.FActivePage == tsLearnSample)
            OpenSample();
        return;
    }
    ::OpenSample(FWizard.FSample, name, progress);
    FWizard.EntryConfig.lbAvailableFields.ItemIndex = -1; // the list is refilled
}
