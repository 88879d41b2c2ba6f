// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The messages of a file that cannot be opened, read or written, in the
// language of the messages: the text, the file's name, a colon and the reason
// ("Не удаётся открыть файл <name>: <reason>"). Without a reason the message
// ends with the name.
std::string CannotOpenFileMessage(const std::string& FileName);
std::string CannotOpenFileMessage(const std::string& FileName, const std::string& Reason);
std::string CannotReadFileMessage(const std::string& FileName);
std::string CannotWriteFileMessage(const std::string& FileName, const std::string& Reason);
