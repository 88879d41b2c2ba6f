// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardModel.h"

TWizardModel::TWizardModel() = default;

// An error raised while a page is applied leaves this method before the step forward, so the
// wizard does not advance.
void TWizardModel::btnNextClick()
{
    // Each check looks at the page that is active at that moment: opening a
    // project from page 0 makes its saved page active, and the later checks
    // then apply that page.
    if (FActivePage == tsLearnSample)
        LearnSample.OpenSample();
    if (FActivePage == tsEntryConfig)
        EntryConfig.ApplyFieldRoles();
    if (FActivePage == tsNetConfig)
        NetConfig.ApplyNetConfig();
    if (FActivePage == tsLearnConfig)
        LearnConfig.ApplyLearnConfig();
    // FState is read after the checks: a project saved on page 2 and opened from page 0 has page 2
    // applied and ends on page 3.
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
    // Set before the listener and the show handler run, so both already see the new page as
    // active.
    FActivePage = Page;
    if (Listener)
        Listener->PageActivated();
    switch (Page) {
    case tsEntryConfig:
        EntryConfig.tsEntryConfigShow();
        break;
    case tsNetConfig:
        NetConfig.tsNetConfigShow();
        break;
    case tsLearnConfig:
        LearnConfig.tsLearnConfigEnter();
        break;
    case tsInfo:
        Info.tsInfoShow();
        break;
    case tsPredict:
        Predict.tsPredictShow();
        break;
    // The sample page and the training page have no show handler.
    default:
        break;
    }
}

void TWizardModel::RefreshPage()
{
    // FModified is only ever raised here, so moving on without a further edit keeps earlier
    // changes marked as unsaved.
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

void TWizardModel::SetStatus(const std::string& Text)
{
    // Stored even when no listener is set, so that a wizard without a window still has its status
    // text.
    sbStatus = Text;
    if (Listener)
        Listener->StatusChanged(Text);
}

void TWizardModel::ProcessMessages()
{
    if (Listener)
        Listener->ProcessMessages();
}
