// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// Keeps the files of a fuzz run in one folder per process and turns broken checks into an abort.
// FuzzFile creates the folder on its first call; PutBytes and GetBytes go through Require, so a
// file that cannot be opened stops the run like a failed check.
class TFuzzFolder {
public:
    TFuzzFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        FPath = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / ("korvalis-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(FPath);
    }
    ~TFuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

} // namespace

void Broken(const std::string& What)
{
    std::fprintf(stderr, "broken promise: %s\n", What.c_str());
    std::abort();
}

void Require(bool Condition, std::string_view What)
{
    if (!Condition)
        Broken(std::string(What));
}

std::string FuzzFile(const std::string& Name)
{
    // Built once and removed by its destructor at normal exit; abort runs no destructors, so after
    // a broken promise the folder stays.
    static const TFuzzFolder folder;
    return (folder.Path() / Name).string();
}

void PutBytes(const std::string& Path, const void* Data, std::size_t Size)
{
    std::FILE* file = std::fopen(Path.c_str(), "wb");
    // The order matters: a null file is never written to, and fclose counts because it flushes.
    // For Size 0 fwrite gives 0, which passes.
    Require(file && std::fwrite(Data, 1, Size, file) == Size && std::fclose(file) == 0, "file written: " + Path);
}

std::string GetBytes(const std::string& Path)
{
    std::ifstream in(Path, std::ios::binary);
    Require(bool(in), "file read: " + Path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
