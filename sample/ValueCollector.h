// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldInfo.h"

#include <cstdint>
#include <vector>

// Collects the values of a sample record by record while a reader streams
// through its file, straight into the fields' final arrays: each value is
// written once, and no array is copied when it grows.
//
// A reader knows from the file's size how many records the file can hold at
// most (every value takes a byte and is separated from the next one), and
// every array reserves that many values at once. The part that stays unused
// is address space the process never touches, so it takes no memory; the
// memory of a sample is its values (plus the descriptors), whatever the
// file's shape: a sample of a million fields and one record reserves one
// value per field. Should a file hold more records than its size allowed
// for (it grew while it was read), the arrays grow as usual.
//
// The arrays are lengthened a block of records at a time, so that appending
// a value is one store through a pointer held here rather than a push_back
// with its checks; Finish trims them to the records appended.
class TValueCollector {
public:
    // Fields are the sample's descriptors, one per field, with empty Values.
    TValueCollector(std::vector<TFieldInfo>& Fields, std::int64_t MaxRecords);

    std::int64_t RecordCount() const { return FRecordCount; }

    // Appends one record: a value per field.
    void Append(const double* Record)
    {
        if (FRecordCount == FRoom)
            MakeRoom();
        double* const* columns = FColumns.data();
        for (std::size_t j = 0; j < FColumns.size(); ++j)
            columns[j][FRecordCount] = Record[j];
        ++FRecordCount;
    }

    // Gives every field exactly the values appended.
    void Finish();

private:
    void MakeRoom();

    std::vector<TFieldInfo>& FFields;
    std::vector<double*> FColumns; // each field's values
    std::int64_t FRecordCount = 0;
    std::int64_t FRoom = 0; // records the arrays hold now
};
