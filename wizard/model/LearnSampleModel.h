// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlValues.h"

#include <string>

class TWizardModel;

// Page 0: the name of the sample file, and opening it when the page is left.
class TLearnSampleModel {
public:
    explicit TLearnSampleModel(TWizardModel& Wizard) : FWizard(Wizard) {}

    TEditValue edtLearnSampleFileName;

    // Any change of the file-name text.
    void SetLearnSampleFileName(const std::string& Text);
    // A file was chosen with "Обзор".
    void LearnSampleFileChosen(const std::string& FileName);
    // The keyboard focus entered page 0 from outside it: FPageChanged is
    // cleared unless the file name differs from the sample that is open.
    void tsLearnSampleEnter();
    // Leaving the page with Next: opens the named sample when the page was
    // edited or the name is not that of the sample open; a project file is
    // loaded instead (its sample too). Fails with "Не указано имя файла БД"
    // for an empty name, even when nothing was edited.
    void OpenSample();

private:
    TWizardModel& FWizard;
};
