// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TPageRunner;
class TWizardModel;
class TWizardPage;

// The seven pages of the wizard window, one file each, named as the page's
// model is.
TWizardPage* CreateLearnSamplePage(TWizardModel& Model, TPageRunner& Runner); // tsLearnSample
TWizardPage* CreateEntryConfigPage(TWizardModel& Model, TPageRunner& Runner); // tsEntryConfig
TWizardPage* CreateNetConfigPage(TWizardModel& Model, TPageRunner& Runner);   // tsNetConfig
TWizardPage* CreateLearnConfigPage(TWizardModel& Model, TPageRunner& Runner); // tsLearnConfig
TWizardPage* CreateInfoPage(TWizardModel& Model, TPageRunner& Runner);        // tsInfo
TWizardPage* CreateLearnPage(TWizardModel& Model, TPageRunner& Runner);       // tsLearn
TWizardPage* CreatePredictPage(TWizardModel& Model, TPageRunner& Runner);     // tsPredict
