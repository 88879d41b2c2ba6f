// SPDX-License-Identifier: GPL-3.0-or-later
#include "CP866.h"

#include <gtest/gtest.h>

#include <iconv.h>

// Converts the bytes 1 to 255 as one string and expects exactly the UTF-8 that iconv produces.
TEST(CP866, EveryByteAgreesWithIconv)
{
    std::string all;
    for (int b = 1; b <= 0xFF; ++b)
        all += static_cast<char>(b);
    iconv_t cd = iconv_open("UTF-8", "CP866");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)); // NOLINT(performance-no-int-to-ptr): iconv's failure value
    std::string reference(all.size() * 4, '\0');
    char* src = all.data();
    char* dst = reference.data();
    std::size_t srcLeft = all.size(), dstLeft = reference.size();
    ASSERT_NE(iconv(cd, &src, &srcLeft, &dst, &dstLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    // iconv lowered dstLeft by the bytes it wrote, so this drops the unused tail before comparing.
    reference.resize(reference.size() - dstLeft);
    EXPECT_EQ(CP866ToUtf8(all), reference);
}
