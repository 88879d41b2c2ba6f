// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a .csv sample.
#include "FuzzSample.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    FuzzOpenSample(Data, Size, ".csv");
    return 0;
}
