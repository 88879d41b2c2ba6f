// SPDX-License-Identifier: MIT
#include "RegularFile.h"

#include "Errors.h"
#include "SocketFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks how FileKind, OpenRegularFile and OpenRegularFileOrFail treat the sorts of path listed in
// the table near the end. A case builds its thing inside a fresh TTempFolder through Make; the
// test body then compares the kind, the stream or null, the reason and the thrown message with
// what Kind predicts. The small helpers make the sockets, FIFOs and links that PutFile cannot, and
// a separate test covers a regular file whose permissions forbid reading.
struct TKindCase {
    const char* What;
    // Makes the thing to open in the folder and returns its path.
    std::function<std::string(const TTempFolder&)> Make;
    TFileKind Kind;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case by What; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const TKindCase& c, std::ostream* out)
{
    *out << c.What;
}

std::string MakeSocketIn(const TTempFolder& Folder)
{
    std::string path = Folder.File("socket");
    MakeSocket(path);
    return path;
}

std::string MakeFifo(const TTempFolder& Folder)
{
    std::string path = Folder.File("fifo");
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function that returns a string.
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
}

std::string Link(const TTempFolder& Folder, const std::string& Target)
{
    std::string path = Folder.File("link");
    std::filesystem::create_symlink(Target, path);
    return path;
}

class RegularFileKinds : public testing::TestWithParam<TKindCase> {};

// Nothing but a regular file opens, and a FIFO without a writer is refused
// at once instead of blocking the test.
TEST_P(RegularFileKinds, OnlyRegularFilesOpen)
{
    const TKindCase& c = GetParam();
    const TTempFolder folder;
    const std::string path = c.Make(folder);
    EXPECT_EQ(FileKind(path), c.Kind);
    std::string reason;
    std::FILE* file = OpenRegularFile(path, reason);
    if (c.Kind == TFileKind::Regular) {
        ASSERT_NE(file, nullptr);
        char bytes[8] = {};
        // The content 1 2 is three bytes, so asking for eight gives a count of 3, and the
        // zero-filled rest of the buffer ends the string for the next check.
        EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, file), 3u);
        EXPECT_STREQ(bytes, "1 2");
        std::fclose(file);
        EXPECT_TRUE(reason.empty());
        return;
    }
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(reason, FileKindReason(c.Kind));
    try {
        // The throw is expected from the inner call, before fclose runs; getting past this line is
        // itself the failure.
        std::fclose(OpenRegularFileOrFail(path));
        ADD_FAILURE() << "opened " << path;
    } catch (const EKorvalisError& e) {
        EXPECT_EQ(std::string(e.what()), "Не удаётся открыть файл " + path + ": " + FileKindReason(c.Kind));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RegularFileKinds,
    testing::Values(
        TKindCase{"regular file",
                  [](const TTempFolder& f) {
                      PutFile(f.File("a.txt"), "1 2");
                      return f.File("a.txt");
                  },
                  TFileKind::Regular},
        TKindCase{"link to a regular file",
                  [](const TTempFolder& f) {
                      PutFile(f.File("a.txt"), "1 2");
                      return Link(f, f.File("a.txt"));
                  },
                  TFileKind::Regular},
        TKindCase{"missing file", [](const TTempFolder& f) { return f.File("none.txt"); }, TFileKind::Missing},
        TKindCase{"missing folder on the way", [](const TTempFolder& f) { return f.File("none/a.txt"); },
                  TFileKind::Missing},
        TKindCase{"a file on the way",
                  [](const TTempFolder& f) {
                      PutFile(f.File("a.txt"), "1 2");
                      // a.txt is a file, so the path cannot be walked through it; the expected
                      // kind is Missing, not Regular.
                      return f.File("a.txt/b.txt");
                  },
                  TFileKind::Missing},
        TKindCase{"dangling link", [](const TTempFolder& f) { return Link(f, f.File("none")); }, TFileKind::Missing},
        TKindCase{"folder", [](const TTempFolder& f) { return f.Path().string(); }, TFileKind::Folder},
        TKindCase{"device", [](const TTempFolder&) { return std::string("/dev/null"); }, TFileKind::Special},
        TKindCase{"link to a device", [](const TTempFolder& f) { return Link(f, "/dev/null"); }, TFileKind::Special},
        TKindCase{"FIFO", MakeFifo, TFileKind::Special}, TKindCase{"socket", MakeSocketIn, TFileKind::Special}),
    [](const testing::TestParamInfo<TKindCase>& info) {
        // Test names may hold only letters, digits and underscores, so "link to a device" becomes
        // link_to_a_device; two What texts that differ only in other characters would collide.
        std::string name;
        for (const char* p = info.param.What; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(RegularFile, UnreadableFileIsDenied)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const TTempFolder folder;
    const std::string path = folder.File("secret.txt");
    PutFile(path, "1 2");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    std::string reason;
    EXPECT_EQ(OpenRegularFile(path, reason), nullptr);
    EXPECT_EQ(reason, "нет прав на чтение");
}

} // namespace
