// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TfrmWizard;
class TWizardPage;

// The seven pages of the wizard window, one file each.
TWizardPage* CreatePageLearnSample(TfrmWizard& Form); // tsLearnSample
TWizardPage* CreatePageEntryConfig(TfrmWizard& Form); // tsEntryConfig
TWizardPage* CreatePageNetConfig(TfrmWizard& Form);   // tsNetConfig
TWizardPage* CreatePageLearnConfig(TfrmWizard& Form); // tsLearnConfig
TWizardPage* CreatePageInfo(TfrmWizard& Form);        // tsInfo
TWizardPage* CreatePageLearn(TfrmWizard& Form);       // tsLearn
TWizardPage* CreatePagePredict(TfrmWizard& Form);     // tsPredict
