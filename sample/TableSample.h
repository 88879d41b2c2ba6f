// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sample.h"

#include <string>

// Reads a dBase (.dbf) or Paradox (.db) table: every numeric column becomes a
// field, every record a record. Replaces FFieldCount, FFields, FTableFields
// and FRecordCount of Sample; on failure Sample is left as it was. Shows
// "загрузка данных" once the first record has been read.
void ReadTableSample(TSample& Sample, const std::string& FileName, TSampleProgress& Progress);
