// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the store's fuzz targets share: a folder of this process (libFuzzer's
// workers are processes of their own) for the files under test, and the
// checks that abort, so that libFuzzer reports the input.

[[noreturn]] void Broken(const std::string& What);
void Require(bool Condition, const std::string& What);

// A path in the folder; the folder goes when the process ends.
std::string FuzzFile(const char* Name);
void PutBytes(const std::string& Path, const void* Data, std::size_t Size);
std::string GetBytes(const std::string& Path);
