// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The largest file read or written whole. A file that grows without end (a
// log, a file being written by something else) stops there instead of taking
// all memory. A project's record index takes about 21 bytes a record, so this
// holds a project of some 25 million records; its network is far smaller.
inline constexpr std::size_t MaxWholeFileSize = std::size_t(512) << 20;

// Reads the whole file into bytes. A missing file (or a dangling link) reads
// as empty. A device, a FIFO, a socket or a folder is refused before it is
// opened, as is a file larger than MaxWholeFileSize; false, with the reason in
// Russian, when the file cannot be read.
bool ReadWholeFile(const std::string& fileName, std::string& bytes, std::string& reason);

// Replaces the file with bytes, or leaves it exactly as it was: the bytes go
// to a temporary file in the same folder, which is flushed to the disk and
// renamed over the old file. A link is followed to the file it names, which
// is replaced (or created, when the link dangles); the link stays. The old
// file's permissions and, where allowed, its owner are kept. A read-only file
// counts as one that cannot be written, even for the superuser. Fails with
// CannotWriteFileMessage: the name and the reason (no space left, no permission, a
// read-only file system, a missing folder, a folder in the file's place).
void ReplaceFileAtomically(const std::string& fileName, std::string_view bytes);
