// SPDX-License-Identifier: GPL-3.0-or-later
// dBase tables written by an independent writer, Python's dbf module, read
// by the table reader: what other programs write must read as they meant it.
#include "TableSample.h"

#include "Errors.h"
#include "ExpectSample.h"
#include "TempFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Has a Python script write a set of dBase tables into the test folder, then reads each with
// ReadTableSample and compares names, values and column positions with the lists given here. A
// case with a Failure must throw exactly that message, and its lists are not looked at. The script
// runs once, before the first case, and the cases only read what it wrote.
struct TForeignCase {
    const char* File;
    std::vector<std::string> Names;
    // Positions count from 0 over all the table's columns, including those left out of the sample:
    // db3.dbf gives 1, 2, 3 because its column 0 is not a field of the sample.
    std::vector<std::int32_t> TableFieldIndexes;
    std::vector<std::vector<double>> Records; // each one value per field
    std::optional<std::string> Failure;       // the message instead, when the table holds a null
};

void PrintTo(const TForeignCase& c, std::ostream* out)
{
    *out << c.File;
}

class ForeignDbf : public testing::TestWithParam<TForeignCase> {
public:
    // The tables are written once, by the script beside this test.
    static void SetUpTestSuite()
    {
        // Single quotes keep a path with spaces as one argument to the shell.
        const std::string command = std::string("'") + KORVALIS_PYTHON3 + "' '" + KORVALIS_DBF_WRITER + "' '" +
            TestFolder.Path().string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command << " (python3-dbf is installed by scripts/setup)";
    }
};

TEST_P(ForeignDbf, ReadsAsItsWriterMeantIt)
{
    const TForeignCase& c = GetParam();
    const std::string path = (TestFolder.Path() / c.File).string();
    TSample sample;
    TSampleProgress silent;
    if (c.Failure) {
        try {
            ReadTableSample(sample, path, silent);
            ADD_FAILURE() << "read without error";
        } catch (const EKorvalisError& e) {
            EXPECT_EQ(std::string(e.what()), *c.Failure);
        }
        return;
    }
    ReadTableSample(sample, path, silent);
    // A fatal failure in here returns only from ExpectSample, so the comparison of positions below
    // still runs.
    ExpectSample(sample, c.Names, c.Records);
    EXPECT_EQ(sample.FTableFields, c.TableFieldIndexes);
}

// The field's name is appended directly: the case db3null.dbf expects the text to end in "Поле
// MASS".
const std::string BadValue = "Неверное значение или пропуск в таблице. Поле ";

INSTANTIATE_TEST_SUITE_P(
    PythonDbf, ForeignDbf,
    testing::Values(TForeignCase{"db3.dbf",
                                 {"COUNT", "MASS", "RATE"},
                                 {1, 2, 3},
                                 {{7, 12.5, -0.25}, {-3, 0, 1000000}, {99999, -0.001, 1e-4}},
                                 std::nullopt},
                    TForeignCase{"db3null.dbf", {}, {}, {}, BadValue + "MASS"},
                    TForeignCase{"clipper.dbf", {"X", "Y"}, {1, 2}, {{1234567.89, -12}, {-0.5, 0}}, std::nullopt},
                    TForeignCase{"vfp.dbf",
                                 {"CNT", "PRICE", "W", "N", "F"},
                                 {1, 2, 3, 4, 5},
                                 {{7, 12.5, -0.5, 3.25, 1.5}, {-2147483647, -0.0001, 1e300, -1, 0}},
                                 std::nullopt},
                    TForeignCase{"vfpnullable.dbf",
                                 {"CNT", "PRICE", "W", "N"},
                                 {0, 1, 2, 3},
                                 {{1, 2.5, 0.125, 4}, {-1, 1234.5678, -1e-300, -4.5}},
                                 std::nullopt},
                    TForeignCase{"vfpnull.dbf", {}, {}, {}, BadValue + "N"}),
    [](const testing::TestParamInfo<TForeignCase>& info) {
        // Test names may hold only letters, digits and underscores, so db3.dbf becomes db3_dbf.
        // Two files whose names differ only in punctuation would get the same name, which
        // GoogleTest rejects.
        std::string name;
        for (const char* p = info.param.File; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

} // namespace
