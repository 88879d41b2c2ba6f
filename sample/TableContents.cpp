// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableContents.h"

#include "CP1251.h"
#include "CP866.h"
#include "Conversions.h"
#include "Errors.h"
#include "RegularFile.h"
#include "Translation.h"

void RaiseBadTableValue(const std::string& FieldName)
{
    RaiseError(Tr("Tables", MsgBadTableValue) + FieldName);
}

void RaiseCannotOpenTable(const std::string& FileName, std::string_view Reason)
{
    RaiseError(Tr("Tables", "Не удаётся открыть таблицу ") + FileName + ": " + std::string(Reason));
}

std::FILE* OpenTableFile(const std::string& FileName)
{
    std::string reason;
    std::FILE* file = OpenRegularFile(FileName, reason);
    if (!file)
        RaiseCannotOpenTable(FileName, reason);
    return file;
}

void RaiseDamagedTable(const std::string& FileName, std::string_view Reason)
{
    RaiseError(Tr("Tables", "Таблица ") + FileName + Tr("Tables", " повреждена: ") + std::string(Reason));
}

std::string FieldForMessage(const std::string& Name, std::int32_t TableFieldIndex)
{
    return Name.empty() ? Tr("Tables", "поля № ") + IntToStr(TableFieldIndex + 1) + Tr("Tables", " без имени")
                        : Tr("Tables", "поля ") + Name;
}

std::string TableNameToUtf8(std::string_view bytes, int CodePage)
{
    return CodePage == 866 ? CP866ToUtf8(bytes) : CP1251ToUtf8(bytes);
}
