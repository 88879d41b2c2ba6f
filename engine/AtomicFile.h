// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The message of a file that cannot be written, followed by the file's name.
inline constexpr const char* MsgCannotWriteFile = "Не удаётся записать файл ";

// Reads the whole file into bytes. A missing file (or folder) reads as empty
// and gives true; false when the file exists but cannot be read.
bool ReadWholeFile(const std::string& fileName, std::string& bytes);

// Replaces the file with bytes, or leaves it exactly as it was: the bytes go
// to a temporary file in the same folder, which is flushed to the disk and
// renamed over the old file (the file a link points to, not the link). The
// old file's permissions and, where allowed, its owner are kept. A read-only
// file counts as one that cannot be written, even for the superuser. Fails
// with MsgCannotWriteFile and the name.
void ReplaceFileAtomically(const std::string& fileName, std::string_view bytes);
