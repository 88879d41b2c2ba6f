// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "Inspect.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks the sample statistics and the command line at three levels. The formatters get a
// hand-filled sample, so their text is tested without reading a file. The InspectTool tests write
// small data files, run the built program on them through the shell, and compare exit status,
// standard output and standard error. The CommandLine tests call RunCommandLine inside the test
// process with string streams. Exit status 0 stands for success, 1 for a file that cannot be used
// and 2 for wrong usage.
TSample TwoFieldSample()
{
    TSample sample;
    sample.FRecordCount = 2;
    sample.FFieldCount = 2;
    sample.FFields.resize(2);
    sample.FFields[0].Name = "Длина";
    sample.FFields[0].DataMin = 1;
    sample.FFields[0].DataMax = 3;
    sample.FFields[0].Mid = 2;
    sample.FFields[0].Disp = std::sqrt(2.0);
    sample.FFields[1].Name = "y";
    sample.FFields[1].DataMin = -0.5;
    sample.FFields[1].DataMax = 1e20;
    sample.FFields[1].Mid = 0.1;
    sample.FFields[1].Disp = 0;
    return sample;
}

TEST(Inspect, WritesTheStatisticsInTheShortestForm)
{
    // The double nearest the root of 2 is 1.4142135623730951, so the text form is rounded and does
    // not read back as the same number. The JSON test below asks for the exact value instead.
    EXPECT_EQ(FormatInspectText(TwoFieldSample()),
              "записей: 2\n"
              "поле\tмин\tмакс\tсреднее\tско\n"
              "Длина\t1\t3\t2\t1.4142135623731\n"
              "y\t-0.5\t1E20\t0.1\t0\n");
}

TEST(Inspect, WritesOneJsonObjectWithTheKeysInReadingOrder)
{
    const std::string text = FormatInspectJson(TwoFieldSample());
    // ordered_json keeps the keys as they stand in the text. Plain nlohmann::json sorts them by
    // name, and the check of their order would then say nothing about the output.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(json["records"], 2);
    ASSERT_EQ(json["fields"].size(), 2u);
    const auto& first = json["fields"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : first.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "min", "max", "mean", "sd"}));
    EXPECT_EQ(first["name"], "Длина");
    EXPECT_EQ(first["sd"].get<double>(), std::sqrt(2.0)); // exact, not the shortest form
    EXPECT_EQ(json["fields"][1]["max"].get<double>(), 1e20);
}

struct TRun {
    int Status;
    std::string Out, Err;
};

std::string ReadAll(const std::filesystem::path& Path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the built tool as a Russian user would.
TRun RunTool(const std::string& Arguments)
{
    // The process number keeps test programs that run at the same time out of each other's
    // folders.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("korvalis-tools-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Arguments goes into the shell command as it is, so callers must quote file names themselves,
    // as Write does. The language is set for this one command and leaves the test process as it
    // was.
    const std::string command = std::string("KORVALIS_LANG=ru '") + KORVALIS_EXECUTABLE + "' " + Arguments + " >'" +
        (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    // A status of -1 means that the shell did not exit normally, and it matches no status the
    // tests expect. Both streams are read here because the next line deletes their files.
    TRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(folder / "out"), ReadAll(folder / "err")};
    std::filesystem::remove_all(folder);
    return run;
}

// Gives each test a folder for its data files. It is a different folder from the one RunTool makes
// and deletes on each call, so a file written once can serve several runs.
class InspectTool : public testing::Test {
protected:
    void SetUp() override
    {
        FFolder = std::filesystem::path(testing::TempDir()) / ("korvalis-inspect-" + std::to_string(getpid()));
        std::filesystem::create_directories(FFolder);
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }
    std::string Write(const std::string& Name, const std::string& Bytes)
    {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the tool is started.
        std::ofstream(FFolder / Name, std::ios::binary) << Bytes;
        // The path comes back in single quotes, ready for a shell command, and not as a plain path
        // to open.
        return "'" + (FFolder / Name).string() + "'";
    }
    std::filesystem::path FFolder;
};

TEST_F(InspectTool, OpensASampleAsTheWizardDoes)
{
    // Semicolons part the fields and the comma is the decimal sign, yet the output has 0.5 with a
    // point. For x, the values 1 and 3 lie 1 away from their mean 2, and the root of (1 + 1) / (2
    // - 1) is 1.4142135623731, so the deviation divides by the count less one.
    const std::string csv = Write("a.csv", "x;y\n1;0,5\n3;0,5\n");
    const TRun text = RunTool("inspect " + csv);
    EXPECT_EQ(text.Status, 0);
    EXPECT_EQ(text.Out,
              "записей: 2\nполе\tмин\tмакс\tсреднее\tско\nx\t1\t3\t2\t1.4142135623731\ny\t0.5\t0.5\t0.5\t0\n");
    EXPECT_EQ(text.Err, "");

    const TRun json = RunTool("inspect --json " + Write("b.txt", "x y\r\n-1 2\r\n"));
    EXPECT_EQ(json.Status, 0);
    const auto parsed = nlohmann::json::parse(json.Out);
    EXPECT_EQ(parsed["records"], 1);
    EXPECT_EQ(parsed["fields"][0]["min"], -1.0);
}

TEST_F(InspectTool, CountsTheLinesOfNumbersPassedOver)
{
    const std::string txt = Write("c.txt", "x y\n1 2\n3 n/a\n\nwords\n4 5 6\n7 8\n");
    const TRun text = RunTool("inspect " + txt);
    EXPECT_EQ(text.Status, 0);
    // Cutting at the table's heading leaves the lines above it, so this test does not depend on
    // the statistics.
    EXPECT_EQ(text.Out.substr(0, text.Out.find("поле")), "записей: 2\nпропущено строк: 2 (строки 3, 6)\n");
    const TRun json = RunTool("inspect --json " + txt);
    const auto parsed = nlohmann::json::parse(json.Out);
    EXPECT_EQ(parsed["skipped_lines"], 2);
    EXPECT_EQ(parsed["first_skipped_lines"], nlohmann::json::array({3, 6}));

    const TRun clean = RunTool("inspect --json " + Write("d.txt", "x\n1\n"));
    // The key must be there even when nothing was skipped: a missing one would read as null, which
    // does not equal 0.
    EXPECT_EQ(nlohmann::json::parse(clean.Out)["skipped_lines"], 0);
}

TEST_F(InspectTool, ReportsFailuresOnStandardError)
{
    const TRun bad = RunTool("inspect " + Write("bad.txt", "x\n1,5\n"));
    EXPECT_EQ(bad.Status, 1);
    EXPECT_EQ(bad.Out, "");
    // The whole of standard error is compared here, while the usage error below is searched for
    // two parts of a longer text.
    EXPECT_EQ(bad.Err, "Ошибка во входном файле\n");

    const TRun usage = RunTool("inspect");
    EXPECT_EQ(usage.Status, 2);
    EXPECT_EQ(usage.Out, "");
    EXPECT_NE(usage.Err.find("Не указан обязательный параметр ФАЙЛ\n"), std::string::npos) << usage.Err;
    EXPECT_NE(usage.Err.find("korvalis inspect [ПАРАМЕТРЫ] ФАЙЛ"), std::string::npos) << usage.Err;
}

// An escape sequence in a column name would recolour the terminal, and some
// terminals obey the C1 controls (U+0098 passes a code page 1251 name).
TEST_F(InspectTool, LetsNoControlCharacterOfTheFileReachTheTerminal)
{
    // The second literal is split because a hex escape takes in all the hex digits that follow,
    // and b is one of them: \x98b would be a single escape.
    const std::string name = "\x1B[31mred",
                      c1 = "a\xC2\x98"
                           "b\x7F";
    const std::string csv = Write("c.csv", name + "," + c1 + "\n1,2\n");
    const TRun text = RunTool("inspect " + csv);
    EXPECT_EQ(text.Status, 0);
    // Each control character becomes one question mark, and the two bytes C2 98 give one as well
    // because they are one character. A single record has a deviation of 0.
    EXPECT_EQ(text.Out, "записей: 1\nполе\tмин\tмакс\tсреднее\tско\n?[31mred\t1\t1\t1\t0\na?b?\t2\t2\t2\t0\n");

    const TRun json = RunTool("inspect --json " + csv);
    // JSON itself demands escapes just below U+0020, so 7F and U+0098 have to be looked for
    // separately.
    EXPECT_EQ(json.Out.find_first_of("\x1B\x7F"), std::string::npos);
    EXPECT_EQ(json.Out.find("\xC2\x98"), std::string::npos);
    const auto parsed = nlohmann::json::parse(json.Out);
    EXPECT_EQ(parsed["fields"][0]["name"], name); // escaped, not lost
    EXPECT_EQ(parsed["fields"][1]["name"], c1);

    // The error message repeats the column's name in brackets, so it needs the same replacement as
    // the table.
    const TRun bad = RunTool("inspect " + Write("d.csv", name + "\nx\n"));
    EXPECT_EQ(bad.Status, 1);
    EXPECT_NE(bad.Err.find("(?[31mred)"), std::string::npos) << bad.Err;
}

TEST(CommandLine, RejectsWhatNoCommandTakes)
{
    // The named files need not exist. Status 2 shows that the words were refused before a file was
    // opened, as a missing file gives 1.
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"frobnicate"},
        {"inspect"},
        {"inspect", "a.txt", "b.txt"},
        {"inspect", "a.txt", "--jsn"},
        {"export"},
        {"export", "a.krv", "--name", "2x"},
        {"export", "a.krv", "--name", "a-b"},
        {"export", "a.krv", "-o"},
        {"new", "a.txt", "-o", "a.krv"},
        {"new", "a.txt", "--target", "y"},
        {"new", "a.txt", "-o", "a.krv", "--target", "y", "--rate", "0,1"},
        {"new", "a.txt", "-o", "a.krv", "--target", "y", "--min", "y"},
        {"report"},
        {"report", "a.krv", "--quiet"},
        {"train"},
        {"train", "a.krv", "--max-epochs", "0"},
        {"train", "a.krv", "--seed", "-1"},
        {"predict"},
        {"predict", "a.krv", "x=1,5"}};
    for (const auto& words : wrong) {
        SCOPED_TRACE(testing::PrintToString(words));
        std::ostringstream out, err;
        EXPECT_EQ(RunCommandLine(words, out, err), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("Использование: korvalis"), std::string::npos) << err.str();
    }
}

// The widest line of UTF-8 Text, in characters.
std::size_t WidestLine(const std::string& Text)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: ФАЙЛ is 8 bytes
    // but 4 characters.
    std::size_t widest = 0, width = 0;
    for (const char c : Text) {
        if (c == '\n')
            width = 0;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            widest = std::max(widest, ++width);
    }
    return widest;
}

TEST(CommandLine, HelpListsTheCommandsAndTheirArgumentsWithinEightyColumns)
{
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("inspect"), std::string::npos);
    EXPECT_NE(out.str().find("export"), std::string::npos);
    EXPECT_NE(out.str().find("--lang ru|en"), std::string::npos);
    EXPECT_LT(WidestLine(out.str()), 80u) << out.str();
    for (const char* command : {"inspect", "new", "report", "train", "predict", "export"}) {
        std::ostringstream commandOut;
        EXPECT_EQ(RunCommandLine({command, "--help"}, commandOut, err), 0);
        EXPECT_LT(WidestLine(commandOut.str()), 80u) << commandOut.str();
        if (std::string(command) == "export") {
            EXPECT_NE(commandOut.str().find("--name ИДЕНТИФИКАТОР"), std::string::npos) << commandOut.str();
        }
        // The column of the descriptions counted in letters, not in the
        // two bytes of each Cyrillic one.
        if (std::string(command) == "inspect") {
            // Two spaces, 4 + 1 + 5 + 1 + 11 characters and 6 spaces put the description after
            // column 30. Counted in bytes, the 20 Cyrillic letters would add 20 and push the text
            // past that column.
            EXPECT_NE(commandOut.str().find("\n  ФАЙЛ ТЕКСТ ОБЯЗАТЕЛЬНО      выборка\n"), std::string::npos)
                << commandOut.str();
        }
    }
    // One error stream collects from all the help runs, so this single check covers them all.
    EXPECT_EQ(err.str(), "");
}

TEST(CommandLine, TakesWordsAfterADoubleDashAsArguments)
{
    // The file is looked for, not taken for an option.
    std::ostringstream out, err;
    // Status 1, and not 2, shows that the last word was accepted as a file name. The test relies
    // on no such file in the working directory.
    EXPECT_EQ(RunCommandLine({"inspect", "--json", "--", "--odd name.csv"}, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str(), "");
}

} // namespace
