// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TableContents.h"

#include <functional>
#include <string>

// Reads the numeric columns of a dBase table (.dbf): dBase III/IV, FoxPro and
// Visual FoxPro with 32-byte field descriptors, dBase 7 with 48-byte ones.
// Numbers are the text types N and F everywhere, the binary I, Y and B of
// Visual FoxPro, and I, + and O of dBase 7; every other column is passed over.
// Deleted records are not records. The header is checked against the file
// before anything is read; a file shorter than the records its header counts
// is damaged, and bytes after the counted records (the end-of-file mark) are
// ignored.
// FirstRecordRead runs once, when the first record has been read.
TTableContents ReadDbfTable(const std::string& FileName, const std::function<void()>& FirstRecordRead);
