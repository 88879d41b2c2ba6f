// SPDX-License-Identifier: MIT
#include "RegularFile.h"

#include "Errors.h"
#include "FileMessages.h"
#include "Translation.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes the errno of a failed stat, open or fstat. ENOTDIR counts as Missing because a path that
// runs through a plain file, such as a.txt/b, names nothing.
TFileKind KindOfError(int Error)
{
    switch (Error) {
    case ENOENT:
    case ENOTDIR:
        return TFileKind::Missing;
    case EACCES:
    case EPERM:
        return TFileKind::Denied;
    case EISDIR:
        return TFileKind::Folder;
    default:
        return TFileKind::Unreachable;
    }
}

TFileKind KindOfMode(mode_t Mode)
{
    if (S_ISREG(Mode))
        return TFileKind::Regular;
    return S_ISDIR(Mode) ? TFileKind::Folder : TFileKind::Special;
}

} // namespace

// Needs no read permission on the file itself, only on the way to it, so an unreadable file still
// comes back as Regular and is found Denied only when open fails.
TFileKind FileKind(const std::string& FileName)
{
    struct stat status;
    if (stat(FileName.c_str(), &status) != 0)
        return KindOfError(errno);
    return KindOfMode(status.st_mode);
}

std::string FileKindReason(TFileKind Kind)
{
    switch (Kind) {
    case TFileKind::Regular:
        return {};
    case TFileKind::Missing:
        return Tr("Files", "файл не найден");
    case TFileKind::Denied:
        return Tr("Files", "нет прав на чтение");
    case TFileKind::Folder:
        return Tr("Files", "это папка, а не файл");
    case TFileKind::Special:
        return Tr("Files", "это не обычный файл, а устройство, канал или сокет");
    case TFileKind::Unreachable:
        break;
    }
    return Tr("Files", "файл недоступен");
}

std::FILE* OpenRegularFile(const std::string& FileName, std::string& Reason)
{
    TFileKind kind = FileKind(FileName);
    if (kind != TFileKind::Regular) {
        Reason = FileKindReason(kind);
        return nullptr;
    }
    // Without blocking, in case a FIFO took the file's place since the check.
    const int fd = open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        Reason = FileKindReason(KindOfError(errno));
        return nullptr;
    }
    struct stat status;
    // fstat asks about the descriptor, not the name, so a later replacement of the name cannot
    // change this answer.
    kind = fstat(fd, &status) == 0 ? KindOfMode(status.st_mode) : KindOfError(errno);
    std::FILE* file = nullptr;
    // O_NONBLOCK served only the open; it is cleared before the stream takes over the descriptor.
    if (kind == TFileKind::Regular && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
        file = fdopen(fd, "rb");
    // Reached for a wrong kind, a failed fcntl or a failed fdopen. No stream owns fd then, so it
    // is closed here; otherwise the caller's fclose closes it.
    if (!file) {
        close(fd);
        // Regular would give an empty reason, so a failure on a regular file is reported as
        // Unreachable.
        Reason = FileKindReason(kind == TFileKind::Regular ? TFileKind::Unreachable : kind);
    }
    return file;
}

std::FILE* OpenRegularFileOrFail(const std::string& FileName)
{
    std::string reason;
    std::FILE* file = OpenRegularFile(FileName, reason);
    if (!file)
        RaiseError(CannotOpenFileMessage(FileName, reason));
    return file;
}
