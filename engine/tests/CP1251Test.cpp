// SPDX-License-Identifier: MIT
#include "CP1251.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace {

// The system's own converter, as the reference for the table.
std::string Iconv(const char* to, const char* from, const std::string& in, bool& ok)
{
    iconv_t cd = iconv_open(to, from);
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    char* dst = out.data();
    std::size_t srcLeft = in.size(), dstLeft = out.size();
    ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    return out;
}

TEST(CP1251, AllHighBytesAgreeWithIconvBothWays)
{
    for (int b = 0x80; b <= 0xFF; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        bool ok = false;
        const std::string reference = Iconv("UTF-8", "CP1251", byte, ok);
        const std::string utf8 = CP1251ToUtf8(byte);
        std::string back;
        EXPECT_TRUE(Utf8ToCP1251(utf8, back));
        EXPECT_EQ(back, byte);
        if (!ok) {
            // glibc leaves the unassigned byte 0x98 undefined; we pass it through as U+0098.
            EXPECT_EQ(b, 0x98);
            EXPECT_EQ(utf8, "\xC2\x98");
            continue;
        }
        EXPECT_EQ(utf8, reference);
        EXPECT_EQ(Iconv("CP1251", "UTF-8", utf8, ok), byte);
    }
}

// A long text converts as its bytes do one by one, wherever ASCII runs and
// other bytes fall in the blocks the conversion takes at a time.
TEST(CP1251, MixedTextsAgreeWithIconv)
{
    std::string text;
    // 0x98 is undefined for glibc, see above.
    const auto add = [&](int b) {
        if (b != 0x98)
            text += static_cast<char>(b);
    };
    for (int b = 0x80, run = 0; b <= 0xFF; ++b, run = (run + 5) % 19) {
        text += std::string(static_cast<std::size_t>(run), static_cast<char>('a' + run));
        add(b);
        if (b % 3 == 0)
            add(0xFF - (b - 0x80));
    }
    for (std::size_t start : {0, 1, 5, 7}) {
        SCOPED_TRACE(start);
        const std::string part = text.substr(start);
        bool ok = false;
        EXPECT_EQ(CP1251ToUtf8(part), Iconv("UTF-8", "CP1251", part, ok));
        EXPECT_TRUE(ok);
    }
}

TEST(CP1251, AsciiPassesAndForeignCharactersAreReported)
{
    EXPECT_EQ(CP1251ToUtf8("Sum 1\r\n"), "Sum 1\r\n");
    std::string bytes;
    EXPECT_TRUE(Utf8ToCP1251("Выход №1", bytes));
    EXPECT_EQ(bytes,
              "\xC2\xFB\xF5\xEE\xE4 \xB9"
              "1");
    EXPECT_FALSE(Utf8ToCP1251("файл-日本.txt", bytes));
    EXPECT_EQ(bytes, "\xF4\xE0\xE9\xEB-??.txt");
    EXPECT_FALSE(IsCP1251Text("\xFF\xFE"));
    EXPECT_FALSE(IsCP1251Text("\xD0"));
    EXPECT_TRUE(IsCP1251Text("Ёё"));
}

} // namespace
