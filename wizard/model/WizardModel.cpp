// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardModel.h"

#include "Errors.h"
#include "Report.h"

TWizardModel::TWizardModel() = default;

void TWizardModel::btnNextClick()
{
    // Each check looks at the page that is active at that moment: opening a
    // project from page 0 makes its saved page active, and the later checks
    // then apply that page.
    if (FActivePage == tsLearnSample)
        OpenSample();
    if (FActivePage == tsEntryConfig)
        ApplyFieldRoles();
    if (FActivePage == tsNetConfig)
        ApplyNetConfig();
    if (FActivePage == tsLearnConfig)
        ApplyLearnConfig();
    if (FState < PageCount - 1) {
        ++FState;
        ShowPage(FState);
        RefreshPage();
    }
}

void TWizardModel::btnPrevClick()
{
    if (FState > 0) {
        --FState;
        ShowPage(FState);
        RefreshPage();
    }
}

void TWizardModel::ShowPage(std::int32_t Page)
{
    if (Page == FActivePage)
        return;
    FActivePage = Page;
    if (Listener)
        Listener->PageActivated();
    switch (Page) {
    case tsEntryConfig:
        tsEntryConfigShow();
        break;
    case tsNetConfig:
        tsNetConfigShow();
        break;
    case tsLearnConfig:
        tsLearnConfigEnter();
        break;
    case tsInfo:
        tsInfoShow();
        break;
    default:
        break;
    }
}

void TWizardModel::RefreshPage()
{
    if (FPageChanged)
        FModified = true;
    FPageChanged = false;
    btnNext.Enabled = FState != PageCount - 1;
    btnPrev.Enabled = FState != 0;
    if (Listener)
        Listener->PageRefreshed();
}

void TWizardModel::ShowStatus(const std::string& Text)
{
    sbStatus = Text;
    if (Listener)
        Listener->ShowStatus(Text);
}

void TWizardModel::tsInfoShow()
{
    mReport = ConfigurationReport(*this);
}
