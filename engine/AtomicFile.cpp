// SPDX-License-Identifier: MIT
#include "AtomicFile.h"

#include "Conversions.h"
#include "Errors.h"
#include "FileMessages.h"
#include "RegularFile.h"
#include "Translation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

std::string TooLargeReason()
{
    return Tr("Files", "файл больше ") + IntToStr(MaxWholeFileSize >> 20) + Tr("Files", " МБ");
}

// Why a write failed, in words a user can act on: the system's own texts are English.
std::string WriteErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Tr("Files", "на диске нет места");
    case EACCES:
    case EPERM:
        return Tr("Files", "нет прав на запись");
    case EROFS:
        return Tr("Files", "файловая система только для чтения");
    case ENOENT:
    case ENOTDIR:
        return Tr("Files", "папка не существует");
    case EISDIR:
        return Tr("Files", "на месте файла папка");
    case EFBIG:
        return Tr("Files", "файл больше, чем позволяет система");
    case ELOOP:
        return Tr("Files", "ссылки на файл замкнуты в кольцо");
    case ENAMETOOLONG:
        return Tr("Files", "слишком длинное имя файла");
    case EIO:
        return Tr("Files", "ошибка ввода-вывода");
    default:
        return Tr("Files", "системная ошибка ") + IntToStr(error);
    }
}

[[noreturn]] void RaiseWriteError(const std::string& fileName, const std::string& reason)
{
    RaiseError(CannotWriteFileMessage(fileName, reason));
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file that a chain of links ends at (the name itself when it is no
// link), whether that file exists or not.
std::filesystem::path FollowLinks(const std::string& fileName)
{
    namespace fs = std::filesystem;
    fs::path target = fileName;
    for (int hops = 0;; ++hops) {
        struct stat info;
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        if (hops == 40)
            RaiseWriteError(fileName, WriteErrorReason(ELOOP));
        std::error_code ec;
        const fs::path link = fs::read_symlink(target, ec);
        if (ec)
            RaiseWriteError(fileName, WriteErrorReason(ec.value()));
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
}

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool ReadWholeFile(const std::string& fileName, std::string& bytes, std::string& reason)
{
    bytes.clear();
    if (FileKind(fileName) == TFileKind::Missing)
        return true;
    const std::unique_ptr<std::FILE, TFileCloser> file(OpenRegularFile(fileName, reason));
    if (!file)
        return false;
    struct stat info;
    if (::fstat(::fileno(file.get()), &info) == 0 && static_cast<std::size_t>(info.st_size) > MaxWholeFileSize) {
        reason = TooLargeReason();
        return false;
    }
    // The size is a hint only: the file may grow or shrink while it is read.
    std::size_t size = 0;
    bytes.resize(std::max<std::size_t>(static_cast<std::size_t>(info.st_size) + 1, 1 << 16));
    for (;;) {
        size += std::fread(bytes.data() + size, 1, bytes.size() - size, file.get());
        if (size < bytes.size())
            break;
        if (size > MaxWholeFileSize) {
            bytes.clear();
            reason = TooLargeReason();
            return false;
        }
        bytes.resize(std::min(2 * bytes.size(), MaxWholeFileSize + 1));
    }
    if (std::ferror(file.get())) {
        bytes.clear();
        reason = Tr("Files", "ошибка чтения");
        return false;
    }
    bytes.resize(size);
    return true;
}

void ReplaceFileAtomically(const std::string& fileName, std::string_view bytes)
{
    namespace fs = std::filesystem;
    if (bytes.size() > MaxWholeFileSize)
        RaiseWriteError(fileName, TooLargeReason());
    // A link is a name for its target, whether the target exists yet or not:
    // the target is replaced or created, and the link stays.
    const fs::path target = FollowLinks(fileName);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            RaiseWriteError(fileName, WriteErrorReason(EISDIR));
        if (!S_ISREG(old.st_mode))
            RaiseWriteError(fileName, FileKindReason(TFileKind::Special));
        // A read-only file stays read-only, even for a user the system lets write it.
        if ((old.st_mode & 0222) == 0)
            RaiseWriteError(fileName, Tr("Files", "файл только для чтения"));
        if (::access(target.c_str(), W_OK) != 0)
            RaiseWriteError(fileName, WriteErrorReason(errno));
    }
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    static std::atomic<unsigned> counter{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary =
            (folder /
             ("." + target.filename().string() + "." + IntToStr(::getpid()) + "-" + IntToStr(counter++) + ".tmp"))
                .string();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        RaiseWriteError(fileName, WriteErrorReason(errno));

    bool ok = WriteAll(fd, bytes);
    if (ok && exists) {
        // Keep the old file's permissions and, where allowed, its owner.
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        if (ok && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only a privileged user can give a file away; the file is still sound.
        }
    }
    ok = ok && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        RaiseWriteError(fileName, WriteErrorReason(error));
    }
    // Make the rename itself durable.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}
