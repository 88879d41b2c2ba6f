// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that the fuzz targets found, each opened as a sample again: the
// fault each one showed stays mended.
#include "OpenSample.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TFinding {
    const char* File; // in the findings folder
    // The expected message; the file's path stands in place of "%s".
    const char* Message;
};

void PrintTo(const TFinding& c, std::ostream* out)
{
    *out << c.File;
}

class FuzzFindings : public testing::TestWithParam<TFinding> {};

TEST_P(FuzzFindings, FailWithTheirMessage)
{
    const std::string path = std::string(KORVALIS_FINDINGS_DIR) + "/" + GetParam().File;
    std::string expected = GetParam().Message;
    if (const std::size_t at = expected.find("%s"); at != std::string::npos)
        expected.replace(at, 2, path);
    TSample sample;
    TSampleProgress silent;
    try {
        OpenSample(sample, path, silent);
        ADD_FAILURE() << "opened " << path;
    } catch (const EKorvalisError& e) {
        EXPECT_EQ(std::string(e.what()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzFindings,
                         testing::Values(
                             // pxlib read 65527 field names a byte at a time past the end of the file.
                             TFinding{"paradox-name-past-the-end.db",
                                      "Таблица %s повреждена: неверная длина заголовка"}),
                         [](const testing::TestParamInfo<TFinding>& info) {
                             std::string name;
                             for (const char* p = info.param.File; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
