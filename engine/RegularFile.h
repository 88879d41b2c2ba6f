// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

// Files of data (samples, tables, projects) are read only when they are
// regular files. A device such as /dev/zero never ends, a FIFO blocks the
// program in open() until a writer comes, and a socket cannot be opened at
// all, so these are refused before anything opens them; a link counts as the
// file it points to.

enum class TFileKind {
    Regular,
    Missing, // nothing of that name, or a dangling link
    Denied,  // no permission to reach or read it
    Folder,
    Special,    // a device, a FIFO or a socket
    Unreachable // any other reason the system gives
};

// What FileName is, found without opening it.
TFileKind FileKind(const std::string& FileName);

// Why a file of that kind cannot be read, in Russian, to follow the file's
// name in a message ("файл не найден", ...); empty for a regular file.
std::string FileKindReason(TFileKind Kind);

// Opens FileName for reading in binary mode when it is a regular file, and
// checks the opened file again (the name may have been replaced meanwhile).
// Otherwise returns nullptr and sets Reason as FileKindReason does.
std::FILE* OpenRegularFile(const std::string& FileName, std::string& Reason);

// As OpenRegularFile, but fails with "Не удаётся открыть файл <name>: <reason>".
std::FILE* OpenRegularFileOrFail(const std::string& FileName);
