// SPDX-License-Identifier: MIT
#include "FailedSave.h"

#include "TempFolder.h"

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view PreviousFile = "; saved before\n[Main]\nVersion=1\n";

// What a failed save left behind.
struct TSaveOutcome {
    std::string Path;          // where the save went
    std::string Message;       // empty when the save succeeded
    bool PreviousKept = false; // the file (or whatever stands in its place) is as it was
    bool NoLeftovers = false;  // the folder holds what it held, no temporary file
};

// What a failed save must not change: the file (its inode, size and time, and
// its bytes where they can be read) and the names in its folder.
struct TSnapshot {
    std::string File;
    std::vector<std::string> Folder;
    bool operator==(const TSnapshot&) const = default;
};

TSnapshot Snapshot(const std::string& folder, const std::string& path)
{
    TSnapshot snapshot;
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) {
        snapshot.File = std::to_string(info.st_ino) + " " + std::to_string(info.st_size) + " " +
            std::to_string(info.st_mtim.tv_nsec) + " " + std::to_string(info.st_mode);
        if (S_ISREG(info.st_mode) && ::access(path.c_str(), R_OK) == 0)
            snapshot.File += GetFile(path);
    }
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        snapshot.Folder.push_back(it->path().filename().string());
    std::sort(snapshot.Folder.begin(), snapshot.Folder.end());
    return snapshot;
}

TSaveOutcome TrySave(const TFailureCase& c, const TSaver& save, const std::string& folder, const std::string& path)
{
    TSnapshot before = Snapshot(folder, path);
    TSaveOutcome outcome;
    try {
        std::function<void()> between;
        if (c.Between)
            between = [&] {
                c.Between(path);
                before = Snapshot(folder, path);
            };
        save(path, between);
    } catch (const std::exception& e) {
        // Any error: its message tells the program's own from another.
        outcome.Message = e.what();
    }
    const TSnapshot after = Snapshot(folder, path);
    outcome.PreviousKept = after.File == before.File;
    outcome.NoLeftovers = after.Folder == before.Folder;
    return outcome;
}

constexpr uid_t Nobody = 65534;

// Sets the case up in the child process: its own mount table, its own user
// or its own limits. False when the system refuses.
bool SetUpChild(const TFailureCase& c, const std::string& folder, std::string& path)
{
    if (c.RunAs == TRunAs::OwnFileSystem &&
        (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
         ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0))
        return false;
    path = c.Prepare(folder);
    if (c.RunAs == TRunAs::SmallFileLimit) {
        // A write beyond the limit then fails with EFBIG instead of ending the process.
        const struct rlimit limit {
            65536, 65536
        };
        return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    if (c.RunAs == TRunAs::Unprivileged) {
        // Everything of the case belongs to the user who saves.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (::lchown(entry.path().c_str(), Nobody, Nobody) != 0)
                return false;
        if (::chown(folder.c_str(), Nobody, Nobody) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
            ::setresuid(Nobody, Nobody, Nobody) != 0)
            return false;
    }
    return true;
}

// Runs the case in a child process, so that a changed user, mount table or
// limit ends with it, and passes the outcome back through a pipe: a status
// byte ('+' done, '-' not set up, '!' failed), the two flags, the path and,
// after a zero byte, the message.
TSaveOutcome TrySaveInChild(const TFailureCase& c, const TSaver& save, const std::string& folder)
{
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        // The child never returns into the test runner.
        ::close(channel[0]);
        std::string report;
        try {
            std::string path;
            if (SetUpChild(c, folder, path)) {
                const TSaveOutcome outcome = TrySave(c, save, folder, path);
                report = std::string("+") + (outcome.PreviousKept ? "1" : "0") + (outcome.NoLeftovers ? "1" : "0") +
                    path + '\0' + outcome.Message;
            } else {
                report = "-";
            }
        } catch (...) {
            report = "!";
        }
        [[maybe_unused]] const ssize_t written = ::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report == "-")
        throw std::logic_error("the system refused to set the case up");
    const std::size_t end = report.find('\0');
    if (report.size() < 3 || report[0] != '+' || end == std::string::npos)
        throw std::runtime_error("the case failed in the child process");
    return TSaveOutcome{report.substr(3, end - 3), report.substr(end + 1), report[1] == '1', report[2] == '1'};
}

std::string WithPreviousFile(const std::string& folder)
{
    PutFile(folder + "/p.krv", PreviousFile);
    return folder + "/p.krv";
}

void RemountReadOnly(const std::string& folder)
{
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        throw std::runtime_error("cannot remount read-only");
}

constexpr const char* CannotOpen = "Не удаётся открыть файл ";
constexpr const char* CannotWrite = "Не удаётся записать файл ";

} // namespace

std::vector<TFailureCase> SaveFailureCases(bool WithBetween)
{
    std::vector<TFailureCase> cases{
        {"ReadOnlyFile", TRunAs::ThisUser,
         [](const std::string& d) {
             std::string path = WithPreviousFile(d);
             fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
             return path;
         },
         nullptr, CannotWrite, "файл только для чтения"},
        {"ReadOnlyFolder", TRunAs::Unprivileged,
         [](const std::string& d) {
             std::string path = WithPreviousFile(d);
             fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
             return path;
         },
         nullptr, CannotWrite, "нет прав на запись"},
        {"UnreadableFile", TRunAs::Unprivileged,
         [](const std::string& d) {
             std::string path = WithPreviousFile(d);
             fs::permissions(path, fs::perms::owner_write);
             return path;
         },
         nullptr, CannotOpen, "нет прав на чтение"},
        {"MissingFolder", TRunAs::ThisUser,
         [](const std::string& d) {
             fs::remove(d);
             return d + "/p.krv";
         },
         nullptr, CannotWrite, "папка не существует"},
        {"LinkIntoAMissingFolder", TRunAs::ThisUser,
         [](const std::string& d) {
             fs::create_symlink("missing/p.krv", d + "/p.krv");
             return d + "/p.krv";
         },
         nullptr, CannotWrite, "папка не существует"},
        {"FolderInPlaceOfTheFile", TRunAs::ThisUser,
         [](const std::string& d) {
             fs::create_directory(d + "/p.krv");
             return d + "/p.krv";
         },
         nullptr, CannotOpen, "это папка, а не файл"},
        {"FileReplacedByAFolderAfterOpening", TRunAs::ThisUser, WithPreviousFile,
         [](const std::string& path) {
             fs::remove(path);
             fs::create_directory(path);
             PutFile(path + "/inside", "kept");
         },
         CannotWrite, "на месте файла папка"},
        {"FullFileSystem", TRunAs::OwnFileSystem, WithPreviousFile, nullptr, CannotWrite, "на диске нет места"},
        {"FileSizeLimit", TRunAs::SmallFileLimit, WithPreviousFile, nullptr, CannotWrite,
         "файл больше, чем позволяет система"},
        {"ReadOnlyFileSystem", TRunAs::OwnFileSystem,
         [](const std::string& d) {
             std::string path = WithPreviousFile(d);
             RemountReadOnly(d);
             return path;
         },
         nullptr, CannotWrite, "файловая система только для чтения"},
    };
    if (!WithBetween)
        std::erase_if(cases, [](const TFailureCase& c) { return bool(c.Between); });
    return cases;
}

void ExpectFailedSave(const TFailureCase& Case, const TSaver& Save)
{
    TTempFolder temp;
    const std::string folder = temp.File("d");
    fs::create_directory(folder);
    TSaveOutcome outcome;
    if (Case.RunAs == TRunAs::ThisUser || (Case.RunAs == TRunAs::Unprivileged && ::geteuid() != 0)) {
        const std::string path = Case.Prepare(folder);
        outcome = TrySave(Case, Save, folder, path);
        outcome.Path = path;
    } else {
        if (Case.RunAs == TRunAs::OwnFileSystem && ::geteuid() != 0)
            GTEST_SKIP() << "mounting a small file system needs the superuser";
        // The unprivileged user must reach the case's folder.
        fs::permissions(temp.Path(), fs::perms::others_exec, fs::perm_options::add);
        try {
            outcome = TrySaveInChild(Case, Save, folder);
        } catch (const std::logic_error& e) {
            GTEST_SKIP() << e.what();
        }
    }
    EXPECT_EQ(outcome.Path, folder + "/p.krv");
    EXPECT_EQ(outcome.Message, Case.Message + outcome.Path + ": " + Case.Reason);
    EXPECT_TRUE(outcome.PreviousKept);
    EXPECT_TRUE(outcome.NoLeftovers);
}

std::string CaseName(const testing::TestParamInfo<TFailureCase>& Info)
{
    return Info.param.Name;
}
