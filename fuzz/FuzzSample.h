// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sample.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// One fuzzed sample file: the bytes are written to a file of this process
// with the given extension (".txt", ".csv", ".dbf", ".db"), which is opened
// exactly as the wizard opens a sample. Whatever the bytes, the opening either
// fails with the program's own error (a Russian message in valid UTF-8, no
// text of the system's, the previous sample left as it was) or delivers a
// sample that keeps every promise the rest of the program relies on; anything
// else aborts, which libFuzzer reports with the input. Returns the opened
// sample, nothing when the opening failed.
std::optional<TSample> FuzzOpenSample(const std::uint8_t* Data, std::size_t Size, const char* Extension);

// Writes the bytes to the file of this process with the given extension (the
// one FuzzOpenSample opens) and returns its path.
std::string WriteFuzzFile(const std::uint8_t* Data, std::size_t Size, const char* Extension);
