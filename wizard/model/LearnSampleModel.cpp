// SPDX-License-Identifier: GPL-3.0-or-later
// Page 0: the name of the sample file, and opening it.
#include "WizardModel.h"

#include "CaseFold.h"
#include "Errors.h"
#include "OpenSample.h"
#include "Translation.h"

#include <filesystem>

void TWizardModel::SetLearnSampleFileName(const std::string& Text)
{
    if (Text == edtLearnSampleFileName.Text)
        return;
    edtLearnSampleFileName.Text = Text;
    FPageChanged = true;
}

void TWizardModel::LearnSampleFileChosen(const std::string& FileName)
{
    SetLearnSampleFileName(FileName);
    FPageChanged = true;
}

void TWizardModel::tsLearnSampleEnter()
{
    // Coming back into the page forgets edits that left the open sample as
    // it is, but not a name typed and not opened yet: Next must still open
    // that file rather than keep the old sample under the new name.
    if (edtLearnSampleFileName.Text == FSample.FLearnSampleFileName)
        FPageChanged = false;
}

namespace {

// A project file, in any letter case of its extension, stands in for a sample:
// it names the sample to open with its settings.
bool IsProjectFileName(const std::string& FileName)
{
    return EqualFolded(std::filesystem::path(FileName).extension().string(), ".krv");
}

// Opening a long sample shows its steps in the status line, painted at once.
class TStatusProgress : public TSampleProgress {
public:
    explicit TStatusProgress(TWizardModel& Model) : FModel(Model) {}

    void ShowStatus(const std::string& Text) override
    {
        FModel.sbStatus = Text;
        if (FModel.Listener)
            FModel.Listener->ShowStatus(Text);
    }

    void ProcessMessages() override
    {
        if (FModel.Listener)
            FModel.Listener->ProcessMessages();
    }

private:
    TWizardModel& FModel;
};

} // namespace

void TWizardModel::OpenSample()
{
    // The name is checked even when nothing changed, so that Next never
    // leaves page 0 without a sample named.
    const std::string& name = edtLearnSampleFileName.Text;
    if (name.empty())
        RaiseError(Tr("TWizardModel", "Не указано имя файла БД"));
    if (!FPageChanged)
        return;
    FSample.FIndexPos = 0;
    TStatusProgress progress(*this);
    progress.ShowStatus(Tr("TWizardModel", "Открывается таблица данных"));
    progress.ProcessMessages();
    if (IsProjectFileName(name))
        RaiseError(Tr("TWizardModel", "Проект ") + name + Tr("TWizardModel", " здесь не открывается"));
    ::OpenSample(FSample, name, progress);
    lbAvailableFields.ItemIndex = -1; // the list is refilled
}
