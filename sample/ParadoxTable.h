// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TableContents.h"

#include <functional>
#include <string>

// Reads the numeric columns of a Paradox table (.db) through pxlib: Short,
// Long, AutoInc, Number, Currency and BCD; every other column is passed over.
// pxlib opens the file and locates the records; the values are decoded here
// from the raw record bytes, because pxlib 0.6.8 misreads missing values and
// formats BCD through the C locale. The table holds exactly the records its
// header counts; a file that cannot deliver them is damaged. Encrypted
// tables are refused: there is no password to give.
// FirstRecordRead runs once, when the first record has been read.
TTableContents ReadParadoxTable(const std::string& FileName, const std::function<void()>& FirstRecordRead);
