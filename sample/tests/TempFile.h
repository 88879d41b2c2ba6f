// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

// A temporary folder of this test process (ctest runs the tests of one
// executable in parallel processes), removed when the process ends.
struct TTestFolder {
    std::filesystem::path Path =
        std::filesystem::path(testing::TempDir()) / ("korvalis-sample-" + std::to_string(getpid()));
    TTestFolder() { std::filesystem::create_directories(Path); }
    ~TTestFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};
inline const TTestFolder TestFolder;

// Writes Bytes to a file of that name in the test folder and returns its path.
inline std::string WriteTempFile(const std::string& Name, std::string_view Bytes)
{
    const std::filesystem::path path = TestFolder.Path / Name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return path.string();
}
