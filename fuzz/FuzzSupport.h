// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What every fuzz target shares: a folder of this process (libFuzzer's
// workers are processes of their own) for the files under test, and the
// checks that abort, so that libFuzzer reports the input.

[[noreturn]] void Broken(const std::string& What);
void Require(bool Condition, std::string_view What);

// A path in the folder; the folder goes when the process ends.
std::string FuzzFile(const std::string& Name);
void PutBytes(const std::string& Path, const void* Data, std::size_t Size);
std::string GetBytes(const std::string& Path);
