// SPDX-License-Identifier: MIT
#include "FileMessages.h"

#include "Translation.h"

// Joins a prefix looked up through Tr under "Files" with the file name and, where given, the
// reason. The Russian prefixes end in a space because nothing is inserted before the name.
std::string CannotOpenFileMessage(const std::string& FileName)
{
    return Tr("Files", "Не удаётся открыть файл ") + FileName;
}

std::string CannotOpenFileMessage(const std::string& FileName, const std::string& Reason)
{
    return CannotOpenFileMessage(FileName) + ": " + Reason;
}

std::string CannotReadFileMessage(const std::string& FileName)
{
    return Tr("Files", "Не удаётся прочитать файл ") + FileName;
}

std::string CannotWriteFileMessage(const std::string& FileName, const std::string& Reason)
{
    return Tr("Files", "Не удаётся записать файл ") + FileName + ": " + Reason;
}
