// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableContents.h"

#include "CP1251.h"
#include "CP866.h"
#include "Errors.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

void RaiseBadTableValue(const std::string& FieldName)
{
    RaiseError(MsgBadTableValue + FieldName);
}

void RaiseCannotOpenTable(const std::string& FileName, std::string_view Reason)
{
    RaiseError("Не удаётся открыть таблицу " + FileName + ": " + std::string(Reason));
}

std::FILE* OpenTableFile(const std::string& FileName)
{
    std::FILE* file = std::fopen(FileName.c_str(), "rb");
    if (!file)
        RaiseCannotOpenTable(FileName, std::strerror(errno));
    struct stat status;
    int error = 0;
    if (fstat(fileno(file), &status) != 0)
        error = errno;
    else if (S_ISDIR(status.st_mode))
        error = EISDIR;
    if (error != 0) {
        std::fclose(file);
        RaiseCannotOpenTable(FileName, std::strerror(error));
    }
    return file;
}

void RaiseDamagedTable(const std::string& FileName, std::string_view Reason)
{
    RaiseError("Таблица " + FileName + " повреждена: " + std::string(Reason));
}

std::string TableNameToUtf8(std::string_view bytes, int CodePage)
{
    return CodePage == 866 ? CP866ToUtf8(bytes) : CP1251ToUtf8(bytes);
}
