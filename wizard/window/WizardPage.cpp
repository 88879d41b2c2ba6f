// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardPage.h"

#include "fmWizard.h"

TWizardPage::TWizardPage(TfrmWizard& Form, const char* Name, int HelpContext) : FForm(Form), FModel(Form.Model())
{
    setObjectName(QString::fromLatin1(Name));
    setProperty("HelpContext", HelpContext);
}
