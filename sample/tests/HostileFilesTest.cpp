// SPDX-License-Identifier: GPL-3.0-or-later
// What every sample reader does with a name that is no regular file: it
// refuses it at once, before opening it, with its own message.
#include "OpenSample.h"

#include "Errors.h"
#include "RegularFile.h"
#include "SocketFile.h"
#include "TempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

struct THostileName {
    const char* What;
    // Makes the thing under the name (a file name with the reader's extension).
    std::function<void(const std::string& Path)> Make;
    TFileKind Kind;
};

void PrintTo(const THostileName& c, std::ostream* out)
{
    *out << c.What;
}

const THostileName HostileNames[] = {
    {"missing", [](const std::string&) {}, TFileKind::Missing},
    {"dangling link", [](const std::string& p) { std::filesystem::create_symlink(p + ".none", p); },
     TFileKind::Missing},
    {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, TFileKind::Folder},
    {"link to an endless device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
     TFileKind::Special},
    {"FIFO without a writer", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, TFileKind::Special},
    {"socket", MakeSocket, TFileKind::Special},
};

// The message each reader gives for a file it cannot open: the text sample
// keeps its one message for every failure.
std::string ExpectedMessage(const std::string& Extension, const std::string& Path, TFileKind Kind)
{
    if (Extension == ".txt")
        return "Ошибка во входном файле";
    if (Extension == ".csv")
        return "Не удаётся открыть файл " + Path + ": " + FileKindReason(Kind);
    return "Не удаётся открыть таблицу " + Path + ": " + FileKindReason(Kind);
}

class HostileFiles : public testing::TestWithParam<std::tuple<const char*, THostileName>> {};

TEST_P(HostileFiles, AreRefusedWithTheReadersMessage)
{
    const std::string extension = std::get<0>(GetParam());
    const THostileName& name = std::get<1>(GetParam());
    const std::string path = (TestFolder.Path() / ("hostile" + std::to_string(getpid()))).string() + extension;
    std::filesystem::remove_all(path);
    name.Make(path);
    TSample sample;
    sample.FFieldCount = 7; // something to keep
    TSampleProgress silent;
    try {
        OpenSample(sample, path, silent);
        ADD_FAILURE() << "opened " << path;
    } catch (const EKorvalisError& e) {
        EXPECT_EQ(std::string(e.what()), ExpectedMessage(extension, path, name.Kind));
    }
    EXPECT_EQ(sample.FFieldCount, 7);
    std::filesystem::remove_all(path);
}

INSTANTIATE_TEST_SUITE_P(Readers, HostileFiles,
                         testing::Combine(testing::Values(".txt", ".csv", ".dbf", ".db"),
                                          testing::ValuesIn(HostileNames)),
                         [](const testing::TestParamInfo<HostileFiles::ParamType>& info) {
                             std::string name = std::string(std::get<0>(info.param) + 1) + "_";
                             for (const char* p = std::get<1>(info.param).What; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
