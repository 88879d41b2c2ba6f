// SPDX-License-Identifier: GPL-3.0-or-later
// Page 0: the name of the sample file, and opening it.
#include "WizardModel.h"

#include "Errors.h"

void TWizardModel::SetLearnSampleFileName(const std::string& Text)
{
    if (Text == edtLearnSampleFileName.Text)
        return;
    edtLearnSampleFileName.Text = Text;
    FPageChanged = true;
}

void TWizardModel::tsLearnSampleEnter()
{
    FPageChanged = false;
}

void TWizardModel::OpenSample()
{
    // The name is checked even when nothing changed, so that Next never
    // leaves page 0 without a sample named.
    if (edtLearnSampleFileName.Text.empty())
        RaiseError("Не указано имя файла БД");
    if (!FPageChanged)
        return;
    // OPEN_SAMPLE_CALL
    lbAvailableFields.ItemIndex = -1;
}
