// SPDX-License-Identifier: MIT
#include "Conversions.h"
#include "IniFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

// The programs' users may run a Russian locale, whose decimal separator is a
// comma; the C library's number functions follow it, ours must not.
class RussianLocale : public testing::Test {
protected:
    void SetUp() override
    {
        // A null result means the machine lacks this locale. The skip keeps the test body from
        // running, because its comparisons would prove nothing under the "C" locale.
        if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) {
            const char* path = std::getenv("LOCPATH");
            GTEST_SKIP() << "the locale ru_RU.UTF-8 cannot be set (LOCPATH=" << (path ? path : "") << ")";
        }
    }
    // The locale belongs to the whole process, so leaving it set would carry decimal commas into
    // later tests.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(RussianLocale, NumbersAndTheIniStoreKeepTheFullStop)
{
    // This guards the premise: if snprintf still printed "0.25", the checks below would pass
    // without testing anything.
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.2f", 0.25);
    ASSERT_STREQ(printed, "0,25") << "the locale did not switch the C library to decimal commas";

    EXPECT_EQ(FloatToStr(0.95), "0.95");
    EXPECT_EQ(FloatToStrGeneral(0.00001234, 5), "1.234E-5");
    // Three significant digits turn 12.345 into 12.3, which the two decimals then pad to "12.30".
    EXPECT_EQ(FloatToStrFixed(12.345, 3), "12.30");
    EXPECT_EQ(StrToFloat("0.333333333333333"), 0.333333333333333);
    double value;
    EXPECT_FALSE(TryStrToFloat("0,5", value));

    TTempFolder folder;
    const std::string path = folder.File("locale.krv");
    {
        // The block ends the writer's life before the file is read back.
        TIniFile ini(path);
        ini.WriteFloat("Network", "TeachSpeed", 0.1);
        ini.WriteFloat("Network", "Small", 1e-5);
        ini.WriteFloat("Network", "Third", 1.0 / 3);
        ini.WriteInteger("Network", "Epoch", 37);
        ini.UpdateFile();
    }
    EXPECT_EQ(GetFile(path), "[Network]\r\nTeachSpeed=0.1\r\nSmall=1E-5\r\nThird=0.333333333333333\r\nEpoch=37\r\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadFloat("Network", "TeachSpeed", 0), 0.1);
    EXPECT_EQ(ini.ReadFloat("Network", "Small", 0), 1e-5);
    // The file keeps 15 digits of 1.0 / 3, so the value expected is that shortened decimal, not
    // the original double.
    EXPECT_EQ(ini.ReadFloat("Network", "Third", 0), 0.333333333333333);
    EXPECT_EQ(ini.ReadInteger("Network", "Epoch", 0), 37);
}

} // namespace
