// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sample.h"

#include <functional>
#include <string>

inline constexpr const char* MsgNoSampleFileName = "Не указано имя файла БД";
inline constexpr const char* MsgStatusOpening = "Открывается таблица данных";
inline constexpr const char* MsgStatusIndexing = "Индексация данных";

// Loads a project file (.krv) in place of a sample; the project names the
// sample, which the loader reopens itself.
using TProjectLoader = std::function<void(const std::string& FileName)>;

// Opens the sample named FileName when PageChanged is set: reads it by its
// extension (.txt, .csv, .dbf, .db; .krv goes to LoadProject), makes every
// field an input with linear normalisation over its own range, computes each
// field's statistics and draws a new record index. Returns true when Sample
// was replaced, false when nothing changed or a project was loaded.
//
// Fails with MsgNoSampleFileName for an empty name (even when PageChanged is
// not set), with the readers' messages, for a sample without records, for an
// extension without a reader, and for a project file when no loader is given.
// Sample is left as it was on every failure, except that FIndexPos is 0 once
// the opening has begun (after the two checks of the name and the flag).
bool OpenSample(TSample& Sample, const std::string& FileName, bool PageChanged, TSampleProgress& Progress,
                const TProjectLoader& LoadProject = {});

// Gives every field of a freshly read sample its defaults and statistics:
// field i is input i with linear normalisation over its data range, Alpha 1,
// Mid the mean (a running sum of value / N in record order), Disp the sample
// standard deviation (0 for a single record). The sample has records.
void SetFieldDefaults(TSample& Sample);
