// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueCollector.h"

#include <algorithm>

namespace {

// Records by which the arrays are lengthened: a few pages of each field's
// values, which stay in the cache until they are written.
constexpr std::int64_t BlockRecords = 1024;

} // namespace

TValueCollector::TValueCollector(std::vector<TFieldInfo>& Fields, std::int64_t MaxRecords)
    : FFields(Fields), FColumns(Fields.size())
{
    for (TFieldInfo& field : FFields)
        field.Values.reserve(static_cast<std::size_t>(MaxRecords));
}

void TValueCollector::MakeRoom()
{
    // Within the reserve a block at a time; beyond it (the file grew) a
    // record at a time, the arrays growing as vectors do, so that no value
    // past the last record is ever written.
    const auto reserved = static_cast<std::int64_t>(FFields.empty() ? 0 : FFields[0].Values.capacity());
    const std::int64_t room = reserved > FRoom ? std::min(reserved, FRoom + BlockRecords) : FRoom + 1;
    for (std::size_t j = 0; j < FFields.size(); ++j) {
        FFields[j].Values.resize(static_cast<std::size_t>(room));
        FColumns[j] = FFields[j].Values.data();
    }
    FRoom = room;
}

void TValueCollector::Finish()
{
    for (TFieldInfo& field : FFields)
        field.Values.resize(static_cast<std::size_t>(FRecordCount));
    FRoom = FRecordCount;
}
