// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldInfo.h"

#include <cstdint>
#include <vector>

// Collects the values of a sample record by record while a reader streams
// through its file, straight into the fields' final arrays: each value is
// written once, and no array is copied when it grows.
//
// A reader knows from the size of its input how many records it can hold at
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
//
// A reader that tells how much of its input it has read lets the arrays be
// mapped in large pages where they will certainly be filled: the records
// read so far give the records the whole input will hold, and the part of
// every array well below that count is given to the system as large pages,
// which cost a fraction of the faults of small ones. The last, partly
// filled part of an array always stays in small pages, so a sample takes no
// more memory than its values.
class TValueCollector {
public:
    // Fields are the sample's descriptors, one per field, with empty Values;
    // InputBytes is the size of the input the records are read from.
    TValueCollector(std::vector<TFieldInfo>& Fields, std::int64_t InputBytes);

    std::int64_t RecordCount() const { return FRecordCount; }

    // How many bytes of the input lie behind the next record appended.
    void NoteInputRead(std::int64_t Bytes) { FInputRead = Bytes; }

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
    void AdviseLargePages(std::int64_t Reserved);

    std::vector<TFieldInfo>& FFields;
    std::vector<double*> FColumns; // each field's values
    std::int64_t FRecordCount = 0;
    std::int64_t FRoom = 0; // records the arrays hold now
    std::int64_t FInputBytes = 0;
    std::int64_t FInputRead = 0;
    std::int64_t FAdvised = 0; // records below which the arrays are advised
};
