// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Writes Bytes to a file of that name in the test's temporary folder and
// returns its path.
inline std::string WriteTempFile(const std::string& Name, std::string_view Bytes)
{
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / Name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return path.string();
}
