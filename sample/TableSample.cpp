// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSample.h"

#include "DbfTable.h"
#include "ParadoxTable.h"
#include "Translation.h"

#include <algorithm>
#include <cctype>

namespace {

// The extension of the file-name part, dot included, in upper case.
std::string UpperExtension(const std::string& FileName)
{
    const std::size_t nameStart = FileName.find_last_of('/') + 1;
    const std::size_t dot = FileName.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart)
        return {};
    std::string extension = FileName.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension;
}

} // namespace

void ReadTableSample(TSample& Sample, const std::string& FileName, TSampleProgress& Progress)
{
    const auto firstRecordRead = [&Progress] {
        Progress.ShowStatus(Tr("Tables", "загрузка данных"));
        Progress.ProcessMessages();
    };
    const std::string extension = UpperExtension(FileName);
    TTableContents contents;
    if (extension == ".DB")
        contents = ReadParadoxTable(FileName, firstRecordRead);
    else if (extension == ".DBF")
        contents = ReadDbfTable(FileName, firstRecordRead);
    else
        RaiseCannotOpenTable(FileName, Tr("Tables", "таблицы с таким расширением не читаются"));

    // The first record cannot be read from a table without records.
    if (contents.RecordCount == 0 && !contents.Columns.empty())
        RaiseBadTableValue(contents.Columns.front().Name);

    std::vector<TFieldInfo> fields(contents.Columns.size());
    std::vector<std::int32_t> tableFields(contents.Columns.size());
    for (std::size_t i = 0; i < contents.Columns.size(); ++i) {
        TTableColumn& column = contents.Columns[i];
        fields[i].Name = std::move(column.Name);
        fields[i].TableFieldIndex = column.TableFieldIndex;
        fields[i].Values = std::move(column.Values);
        tableFields[i] = column.TableFieldIndex;
    }
    Sample.FFields = std::move(fields);
    Sample.FTableFields = std::move(tableFields);
    Sample.FFieldCount = static_cast<std::int32_t>(Sample.FFields.size());
    Sample.FRecordCount = contents.RecordCount;
}
