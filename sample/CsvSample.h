// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sample.h"

#include <string>

// A CSV sample: a header row of field names, then one row of numbers per
// record, quoted as RFC 4180 allows. The delimiter is the comma, the semicolon
// or the tab, whichever the header holds most of (the comma when it holds
// none). Numbers take a sign, a full stop as decimal point and an exponent; a
// decimal comma only where the delimiter is a semicolon or a tab, as
// spreadsheets under European locales write. Names are UTF-8 when they are
// valid UTF-8 (a byte-order mark is skipped), otherwise code page 1251. Blank
// lines are passed over; an empty cell, a cell that is not a number, or a row
// with too few or too many cells fails the read with a message naming the line
// and the column.
//
// Replaces FFieldCount, FFields (Name and Values) and FRecordCount of Sample;
// on a failure Sample is left as it was.
void ReadCsvSample(TSample& Sample, const std::string& FileName);

// Who reads a line that holds no quote: the reader's own scan of plain rows
// of numbers on the conversion the processor allows (what ReadCsvSample does:
// on a processor with SSSE3 and SSE4.1 a vector conversion of the digits),
// the same scan on the conversion for every processor, or the CSV parser that
// reads every other line. All give the same sample and the same messages; the
// choice is there for the checks that compare them.
enum class TCsvPlainRows { OwnScan, OwnScanBaseline, Parser };
void ReadCsvSample(TSample& Sample, const std::string& FileName, TCsvPlainRows PlainRows);
