// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class TIniFile;
class TWizardModel;

// The project file (.krv): an INI file with the page the wizard stands on
// ("Main"), the sample file ("Phase1"), the fields and the record order
// ("Phase2"), the network page ("Phase3"), the training settings ("Phase4")
// and, from the training page on, the whole network ("Network"). A save
// writes the sections up to the page it is made on, each erased first, and
// keeps whatever else an existing file holds (the embedding library reads
// "Phase2", "Phase3" and "Network" whatever the page). A load replays the
// wizard: it reopens the sample and applies every page with the values just
// read for it before the next section is read, the network last.

// Whether FileName, in any letter case of its extension, names a project.
bool IsProjectFileName(const std::string& FileName);

// Writes the project into FileName. Nothing is written unless everything is:
// a save that fails (a box of the training settings that holds no number, a
// file or folder that cannot be written) raises its message and leaves the
// previous file exactly as it was. Changes no flag of the wizard.
void SaveProject(const TWizardModel& Model, const std::string& FileName);

// Restores the wizard from FileName and makes its page the active one; the
// project then counts as saved (both change flags clear). Refused before
// anything changes when the file does not exist, its "State" names no page or
// its sample is itself a project. Otherwise an error of a replayed step (the sample missing or
// unreadable, no input or target among the roles, a layer size or steepness
// that is no number) ends the load with the steps before it in effect and the
// page and FState as they were.
void LoadProject(TWizardModel& Model, const std::string& FileName);

// One section each.
void WritePhase1(const TWizardModel& Model, TIniFile& Ini);
void WritePhase2(const TWizardModel& Model, TIniFile& Ini);
void WritePhase3(const TWizardModel& Model, TIniFile& Ini);
void WritePhase4(const TWizardModel& Model, TIniFile& Ini);
// The sample file-name box: the stored name, a relative one taken from the
// project's folder; or, when no file of that name exists here, the file of
// the same name beside the project (a project made on another machine, or
// moved with its sample).
void ReadPhase1(TWizardModel& Model, const TIniFile& Ini);
// The roles, kinds and parameters of the reopened sample's fields, found by
// name without regard to letter case, and the stored record order when it is
// a permutation of the sample's records.
void ReadPhase2(TWizardModel& Model, const TIniFile& Ini);
void ReadPhase3(TWizardModel& Model, const TIniFile& Ini);
void ReadPhase4(TWizardModel& Model, const TIniFile& Ini);

// The answers to the question the window asks when it is closed with
// unsaved changes.
enum class TCloseAnswer { Yes, No, Cancel };

// Whether closing must ask "Имеются несохраненные изменения. Сохранить их?".
bool HasUnsavedChanges(const TWizardModel& Model);

// The close question answered. Yes saves into FileName, chosen in the save
// dialog, as SaveProject does; No saves nothing; either lets the window
// close. Cancel keeps it open. Every answer asks a training run in progress
// to stop after its epoch. A save that fails raises its message first: the
// window stays open and the run goes on.
bool AnswerCloseQuestion(TWizardModel& Model, TCloseAnswer Answer, const std::string& FileName = {});
