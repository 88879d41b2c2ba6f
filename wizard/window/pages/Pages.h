// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TfrmWizard;
class TWizardPage;

// The seven pages of the wizard window, one file each.
TWizardPage* CreateLearnSamplePage(TfrmWizard& Form); // tsLearnSample
TWizardPage* CreateEntryConfigPage(TfrmWizard& Form); // tsEntryConfig
TWizardPage* CreateNetConfigPage(TfrmWizard& Form);   // tsNetConfig
TWizardPage* CreateLearnConfigPage(TfrmWizard& Form); // tsLearnConfig
TWizardPage* CreateInfoPage(TfrmWizard& Form);        // tsInfo
TWizardPage* CreateLearnPage(TfrmWizard& Form);       // tsLearn
TWizardPage* CreatePredictPage(TfrmWizard& Form);     // tsPredict
