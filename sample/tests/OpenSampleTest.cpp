// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenSample.h"

#include "Errors.h"
#include "Random.h"
#include "SampleSummary.h"
#include "TableFixtures.h"
#include "TempFile.h"

#include <gtest/gtest.h>
// pxlib's header does not declare C linkage itself.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <vector>

namespace {

// Records what the opening shows and when it lets messages be processed.
class TRecordingProgress : public TSampleProgress {
public:
    // Both kinds of call go into one list, so a test can check their order among each other too.
    std::vector<std::string> Calls;
    void ShowStatus(const std::string& Text) override { Calls.push_back("status " + Text); }
    void ProcessMessages() override { Calls.push_back("messages"); }
};

// Turns the outcome into one string, so that a single comparison covers both a wrong message and a
// missing error. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const EKorvalisError& e) {
        return e.what();
    }
    return "no error";
}

TEST(OpenSample, GivesEveryFieldItsDefaultsAndStatistics)
{
    // Column a holds 1 and 3, b is constant at 5, and c runs from -2 to 7.5, which gives the
    // statistics expected below.
    const std::string name = WriteTempFile("two.txt", "a b c\n1 5 -2\n3 5 7.5\n");
    TSample sample;
    TRecordingProgress progress;
    SetRandSeed(1);
    // A leftover position, so that the 0 expected at the end shows that opening resets it.
    sample.FIndexPos = 1;
    OpenSample(sample, name, progress);

    EXPECT_EQ(sample.FLearnSampleFileName, name);
    ASSERT_EQ(sample.FFieldCount, 3);
    ASSERT_EQ(sample.FRecordCount, 2);
    for (std::int32_t i = 0; i < 3; ++i) {
        const TFieldInfo& f = sample.FFields[i];
        EXPECT_EQ(f.FieldType, ftInput);
        EXPECT_EQ(f.NormType, ntLinear);
        EXPECT_EQ(f.NeuronIndex, i);
        EXPECT_EQ(f.Alpha, 1.0);
        EXPECT_EQ(f.Min, f.DataMin);
        EXPECT_EQ(f.Max, f.DataMax);
    }
    const TFieldInfo& a = sample.FFields[0];
    EXPECT_EQ(a.Mid, 2);
    // The squared deviations, 1 and 1, are divided by the count less one: sqrt(2 / 1). Division by
    // the count would give 1.
    EXPECT_EQ(a.Disp, std::sqrt(2.0));
    EXPECT_EQ(a.DataMin, 1);
    EXPECT_EQ(a.DataMax, 3);
    EXPECT_EQ(sample.FFields[1].Disp, 0); // a constant field
    EXPECT_EQ(sample.FFields[2].DataMin, -2);
    EXPECT_EQ(sample.FFields[2].DataMax, 7.5);
    // Written as a sum of quotients, the way the mean is formed, because the comparison is exact.
    EXPECT_EQ(sample.FFields[2].Mid, -2.0 / 2 + 7.5 / 2);

    // The index is a shuffled list of record numbers. Sorting a copy shows that each record is in
    // it once, whatever order was drawn.
    std::vector<std::int32_t> sorted = sample.FIndex;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(sample.FIndexPos, 0);
    // The last entry is "status " with nothing after it: the status text is cleared when the work
    // is done.
    EXPECT_EQ(progress.Calls, (std::vector<std::string>{"status Индексация данных", "messages", "status "}));
}

TEST(OpenSample, OneRecordHasNoDeviation)
{
    // With a single record the count less one is 0, so the deviation cannot come from the usual
    // division; 0 is expected, not a NaN.
    TSample sample;
    TSampleProgress progress;
    OpenSample(sample, WriteTempFile("one.csv", "x,y\n4,-1\n"), progress);
    ASSERT_EQ(sample.FRecordCount, 1);
    for (const TFieldInfo& f : sample.FFields)
        EXPECT_EQ(f.Disp, 0);
    EXPECT_EQ(sample.FFields[0].Mid, 4);
    EXPECT_EQ(sample.FIndex, std::vector<std::int32_t>{0});
}

TEST(OpenSample, TheMeanIsTheRunningSumOfValuesOverTheCount)
{
    // 0.1/3 + 0.2/3 + 0.3/3 differs in its last bit from (0.1 + 0.2 + 0.3) / 3.
    TSample sample;
    TSampleProgress progress;
    OpenSample(sample, WriteTempFile("mean.txt", "x\n0.1\n0.2\n0.3\n"), progress);
    // Compared with EXPECT_EQ on purpose: EXPECT_DOUBLE_EQ allows a few units in the last place
    // and would accept either way of summing.
    EXPECT_EQ(sample.FFields[0].Mid, 0.1 / 3 + 0.2 / 3 + 0.3 / 3);
}

TEST(OpenSample, AgainDrawsANewIndexForTheSameStatistics)
{
    std::string bytes = "x y\n";
    for (int i = 0; i < 50; ++i)
        bytes += std::to_string(i) + " " + std::to_string(i % 7) + "\n";
    const std::string name = WriteTempFile("fifty.txt", bytes);
    TSample first, second;
    TSampleProgress progress;
    // Seeded once for both openings, so the second draws on from where the first stopped. Seeding
    // again in between would give both the same index.
    SetRandSeed(7);
    OpenSample(first, name, progress);
    OpenSample(second, name, progress);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(first.FFields[j].Mid, second.FFields[j].Mid);
        EXPECT_EQ(first.FFields[j].Disp, second.FFields[j].Disp);
    }
    // A chance match among the orders of 50 records is practically ruled out, and the fixed seed
    // keeps the result the same from run to run.
    EXPECT_NE(first.FIndex, second.FIndex);
}

TEST(OpenSample, ReadsTablesByTheirExtensionInAnyLetterCase)
{
    const std::string dbf =
        WriteShapelibDbf("stats.dbf", "", {{"NAME", 'C', 4, 0}, {"X", 'N', 5, 0}}, {{"a", "1"}, {"b", "3"}});
    // Replaces the last three letters, so stats.dbf becomes stats.DBF, and the file is renamed to
    // match.
    const std::string upper = dbf.substr(0, dbf.size() - 3) + "DBF";
    std::filesystem::rename(dbf, upper);
    const std::string tables[] = {
        upper,
        WriteParadox("stats.db", {{"Name", pxfAlpha, 10}, {"X", pxfLong, 4}}, {{"a", "1"}, {"b", "3"}}),
    };
    for (const std::string& name : tables) {
        SCOPED_TRACE(name);
        TSample sample;
        TSampleProgress progress;
        OpenSample(sample, name, progress);
        ASSERT_EQ(sample.FFieldCount, 1);
        // The character column at position 0 is not read as a field, yet it still counts, so X
        // keeps position 1.
        EXPECT_EQ(sample.FTableFields, std::vector<std::int32_t>{1});
        EXPECT_EQ(sample.FFields[0].TableFieldIndex, 1);
        EXPECT_EQ(sample.FFields[0].Mid, 2);
        EXPECT_EQ(sample.FFields[0].Disp, std::sqrt(2.0));
        EXPECT_EQ(sample.FIndex.size(), 2u);
    }
}

// The summary that the status bar keeps showing, and its tooltip.
TEST(OpenSample, SummarisesTheRecordsAndTheLinesPassedOver)
{
    std::string twelveShortLines;
    for (int i = 0; i < 12; ++i)
        twelveShortLines += "5\n";
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Summary;
        const char* Tip;
    } cases[] = {
        {"clean.txt", "a b\r\n1 2\r\n\r\n3 4\r\n", "записей: 2, пропущено строк: 0", ""},
        {"stray.txt", "a b\n1 2\nx 3 y\n1 2 3\n4 5\n", "записей: 2, пропущено строк: 2", "Пропущены строки: 3, 4"},
        {"many.txt", "a b\n1 2\n" + twelveShortLines, "записей: 1, пропущено строк: 12",
         "Пропущены строки: 3, 4, 5, 6, 7, 8, 9, 10, 11, 12…"},
        {"table.csv", "a,b\n1,2\n", "записей: 1, пропущено строк: 0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSample sample;
        TSampleProgress silent;
        OpenSample(sample, WriteTempFile(c.Name, c.Bytes), silent);
        EXPECT_EQ(SampleSummaryText(sample), c.Summary);
        EXPECT_EQ(SkippedLinesText(sample), c.Tip);
    }
}

TEST(OpenSample, FailsAndLeavesTheOpenSampleAlone)
{
    // Its only line after the header is words, so it is passed over and no record remains; that is
    // an error of the opening, not of the text reader.
    const std::string missingRecords = WriteTempFile("empty.txt", "x y\nno numbers here\n");
    const std::string badText = WriteTempFile("bad.txt", "x\n1,5\n");
    const struct {
        const char* What;
        // The names in the last three cases are not created: the extension is judged first, so the
        // message speaks of the type and not of a missing file.
        std::string FileName;
        std::string Message;
    } cases[] = {
        {"text reader error", badText, "Ошибка во входном файле"},
        {"no records", missingRecords, "В выборке " + missingRecords + " нет ни одной записи"},
        {"unknown extension", "data.xls",
         "Неизвестный тип файла выборки: data.xls. Открываются файлы .txt, .csv, .dbf и .db"},
        {"no extension", "data", "Неизвестный тип файла выборки: data. Открываются файлы .txt, .csv, .dbf и .db"},
        {"a project is no sample", "old.krv",
         "Неизвестный тип файла выборки: old.krv. Открываются файлы .txt, .csv, .dbf и .db"},
    };
    TSample sample;
    TSampleProgress progress;
    const std::string good = WriteTempFile("good.txt", "g\n1\n2\n");
    // A sample opened successfully first, so that there is something for the failed openings to
    // damage.
    OpenSample(sample, good, progress);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Set to a value that a successful opening would reset to 0, so the check below notices a
        // reset made before the failure.
        sample.FIndexPos = 1;
        EXPECT_EQ(ErrorOf([&] { OpenSample(sample, c.FileName, progress); }), c.Message);
        EXPECT_EQ(sample.FLearnSampleFileName, good);
        EXPECT_EQ(sample.FIndexPos, 1);
        ASSERT_EQ(sample.FFieldCount, 1);
        EXPECT_EQ(sample.FFields[0].Name, "g");
        EXPECT_EQ(sample.FFields[0].Mid, 1.5);
        EXPECT_EQ(sample.FIndex.size(), 2u);
    }
}

TEST(OpenSample, RaisesOverflowOfTheStatistics)
{
    TSample sample;
    TSampleProgress progress;
    // Both values and their mean, about 5e307, fit a double, but the square of a deviation from
    // it, about 2.5e615, does not.
    EXPECT_EQ(ErrorOf([&] { OpenSample(sample, WriteTempFile("huge.txt", "x\n1e308\n1e300\n"), progress); }),
              "Floating point overflow");
    EXPECT_EQ(sample.FFieldCount, 0);
}

} // namespace

#if !defined(__SANITIZE_ADDRESS__)
// A sample larger than the memory the process may have: the program's own
// message, not the C++ library's "std::bad_alloc". (The sanitizers reserve
// address space of their own, so this runs in the plain build only.)
TEST(OpenSampleDeathTest, RunningOutOfMemoryGivesTheProgramsMessage)
{
    std::string text = "x\n";
    for (int r = 0; r < 3'000'000; ++r)
        text += "1\n";
    // Written before the child process sets its limit, so only the opening has to live within it.
    const std::string name = WriteTempFile("large.txt", text);
    // The statement runs in a child process, so the lowered limit does not touch the other tests.
    // The child prints the message to stderr, where the pattern is matched, and exits with 0
    // whichever message it was.
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = 40u << 20; // far below the 24 MB of values and the program itself
            setrlimit(RLIMIT_AS, &limit);
            TSample sample;
            TSampleProgress silent;
            std::fprintf(stderr, "%s\n", ErrorOf([&] { OpenSample(sample, name, silent); }).c_str());
            std::_Exit(0); // without the static destructors, which would remove the test folder
        },
        testing::ExitedWithCode(0), "^Out of memory\n$");
}

// The address space the process has mapped, in bytes (Linux).
rlim_t MappedBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    // Takes the first word of each line as the key; lines with another key are skipped to their
    // end below.
    while (status >> key) {
        if (key == "VmSize:") {
            rlim_t kilobytes = 0;
            status >> kilobytes;
            // The kernel gives this figure in units of 1024 bytes.
            return kilobytes * 1024;
        }
        status.ignore(1 << 20, '\n');
    }
    // Reached when the file cannot be read or has no such line.
    return 0;
}

// A wide sample takes memory by its size, not a page or more per field: a
// header of 200,000 names and one record (a 1.9 MB file) once took 870 MB.
TEST(OpenSampleDeathTest, AWideSampleFitsInLittleMemory)
{
    for (const char* extension : {".txt", ".csv"}) {
        // The second character of the extension tells the two apart: a space for .txt, a comma for
        // .csv.
        const char delimiter = extension[1] == 't' ? ' ' : ',';
        std::string text;
        for (int j = 0; j < 200'000; ++j)
            text += "f" + std::to_string(j) + (j + 1 < 200'000 ? delimiter : '\n');
        // The last value is 199,999 % 10 = 9, the 9 at the end of the expected output, which shows
        // that the row was read to its last field.
        for (int j = 0; j < 200'000; ++j)
            text += std::to_string(j % 10) + (j + 1 < 200'000 ? delimiter : '\n');
        const std::string name = WriteTempFile(std::string("wide") + extension, text);
        // The limit is what the child has mapped already plus 100 MB, so it does not depend on the
        // program's own size. One page of 4096 bytes for each of the 200,000 fields would need
        // about 819 MB and fail.
        EXPECT_EXIT(
            {
                rlimit limit{};
                getrlimit(RLIMIT_AS, &limit);
                limit.rlim_cur = MappedBytes() + (100u << 20);
                setrlimit(RLIMIT_AS, &limit);
                TSample sample;
                TSampleProgress silent;
                const std::string error = ErrorOf([&] { OpenSample(sample, name, silent); });
                std::fprintf(stderr, "%s %d %d %g\n", error.c_str(), sample.FFieldCount, sample.FRecordCount,
                             sample.FFields.empty() ? -1.0 : sample.FFields[199'999].Values[0]);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "^no error 200000 1 9\n$")
            << extension;
    }
}
#endif
