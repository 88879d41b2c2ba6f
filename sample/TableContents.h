// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Translation.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// What the dBase and Paradox readers deliver: the numeric columns of a table,
// each with its value in every record, and the number of records. Every
// Values array has exactly RecordCount elements, whatever the table's header
// claimed.
struct TTableColumn {
    std::string Name;                 // UTF-8, decoded from the table's code page
    std::int32_t TableFieldIndex = 0; // position among all the table's columns
    std::vector<double> Values;
};

struct TTableContents {
    std::vector<TTableColumn> Columns;
    std::int32_t RecordCount = 0;
};

// Text that precedes the field name when a value is missing or not a number.
inline constexpr const char* MsgBadTableValue = TrNoop("Tables", "Неверное значение или пропуск в таблице. Поле ");

[[noreturn]] void RaiseBadTableValue(const std::string& FieldName);

// A table that cannot be opened: the message names the file and the reason.
[[noreturn]] void RaiseCannotOpenTable(const std::string& FileName, std::string_view Reason);

// Opens the table's file for reading, or fails as a table that cannot be
// opened: only a regular file is opened at all (a device or a FIFO would
// never end or block).
std::FILE* OpenTableFile(const std::string& FileName);

// A table whose header contradicts itself or the file's size.
[[noreturn]] void RaiseDamagedTable(const std::string& FileName, std::string_view Reason);

// A field of the table as a message names it, in the genitive: "поля NAME",
// or "поля № N без имени" (N counting from 1) for a field without a name.
std::string FieldForMessage(const std::string& Name, std::int32_t TableFieldIndex);

// Field names by the code page a table declares: 866 for the Russian DOS code
// page, otherwise 1251.
std::string TableNameToUtf8(std::string_view bytes, int CodePage);
