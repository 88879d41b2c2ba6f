// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempFolder.h"

#include <string>
#include <string_view>

// The temporary folder of this test process (ctest runs the tests of one
// executable in parallel processes), removed when the process ends.
inline const TTempFolder TestFolder;

// Writes Bytes to a file of that name in the test folder and returns its path.
inline std::string WriteTempFile(const std::string& Name, std::string_view Bytes)
{
    std::string path = TestFolder.File(Name);
    PutFile(path, Bytes);
    return path;
}
