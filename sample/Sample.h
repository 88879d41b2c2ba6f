// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldInfo.h"

#include <cstdint>
#include <string>
#include <vector>

// The sample that is open: its field descriptors, its record order and the
// position of the next record to feed. The wizard's state owns one; the batch
// tool and the tests make their own. Plain data: every operation on a sample
// reads and writes the members by name.
struct TSample {
    // For a table sample, the table column each descriptor was read from, at
    // the descriptor's index; empty for other samples.
    std::vector<std::int32_t> FTableFields;
    std::vector<TFieldInfo> FFields;
    std::int32_t FFieldCount = 0;
    std::int32_t FRecordCount = 0;
    std::int32_t FIndexPos = 0;
    std::vector<std::int32_t> FIndex; // a permutation of 0 ... FRecordCount - 1
    std::string FLearnSampleFileName; // UTF-8, as the user named it
    // Lines of a text sample that held numbers but not one per field, so
    // that the reader passed over them, and the numbers (from 1, the header)
    // of the first MaxSkippedLines of them.
    std::int64_t FSkippedLineCount = 0;
    std::vector<std::int64_t> FSkippedLines;
};

inline constexpr std::int64_t MaxSkippedLines = 10;

// What opening a sample needs of the user interface: a status line and the
// processing of pending window messages so that it is painted. The wizard
// implements it with its window; the batch tool and the tests use the base
// class, which does nothing.
class TSampleProgress {
public:
    virtual ~TSampleProgress() = default;
    // An empty text clears the status line.
    virtual void ShowStatus(const std::string& /*Text*/) {}
    virtual void ProcessMessages() {}
};
