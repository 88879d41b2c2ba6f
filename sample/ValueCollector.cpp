// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueCollector.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Records by which the arrays are lengthened: a few pages of each field's
// values, which stay in the cache until they are written.
constexpr std::int64_t BlockRecords = 1024;

// The size of a large page, and the share of the expected records below
// which the arrays take them: the records of a file's first blocks predict
// its whole closely, and should the rest hold fewer records, what is lost is
// at most part of one large page per field.
constexpr std::uintptr_t LargePageBytes = std::uintptr_t(2) << 20;
constexpr double SureShare = 0.95;

} // namespace

TValueCollector::TValueCollector(std::vector<TFieldInfo>& Fields, std::int64_t InputBytes)
    : FFields(Fields), FColumns(Fields.size()), FInputBytes(std::max<std::int64_t>(InputBytes, 0))
{
    const std::int64_t maxRecords = Fields.empty() ? 0 : FInputBytes / (2 * static_cast<std::int64_t>(Fields.size()));
    for (TFieldInfo& field : FFields)
        field.Values.reserve(static_cast<std::size_t>(maxRecords));
}

void TValueCollector::MakeRoom()
{
    // Within the reserve a block at a time; beyond it (the file grew) a
    // record at a time, the arrays growing as vectors do, so that no value
    // past the last record is ever written.
    const auto reserved = static_cast<std::int64_t>(FFields.empty() ? 0 : FFields[0].Values.capacity());
    const std::int64_t room = reserved > FRoom ? std::min(reserved, FRoom + BlockRecords) : FRoom + 1;
    if (room <= reserved)
        AdviseLargePages(reserved);
    for (std::size_t j = 0; j < FFields.size(); ++j) {
        FFields[j].Values.resize(static_cast<std::size_t>(room));
        FColumns[j] = FFields[j].Values.data();
    }
    FRoom = room;
}

// Advises large pages for the part of every array beyond the values written
// so far and below the records the input is now sure to hold; only whole
// large pages, which no value has touched yet, can be given, and each is
// given once its end lies below that count.
void TValueCollector::AdviseLargePages(std::int64_t Reserved)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (FInputRead <= 0 || FRecordCount == 0)
        return;
    const double expected =
        static_cast<double>(FRecordCount) * static_cast<double>(FInputBytes) / static_cast<double>(FInputRead);
    const auto sure = std::min(Reserved, static_cast<std::int64_t>(expected * SureShare));
    if (sure - std::max(FAdvised, FRoom) < static_cast<std::int64_t>(LargePageBytes / sizeof(double)))
        return;
    const auto pageStart = [](const double* At) {
        return reinterpret_cast<std::uintptr_t>(At) & ~(LargePageBytes - 1);
    };
    for (TFieldInfo& field : FFields) {
        const double* values = field.Values.data();
        // The pages from the first one after the values written, or from
        // the one where the last advice ended, which it could not give.
        std::uintptr_t first = pageStart(values + FRoom) + LargePageBytes;
        if (FAdvised > FRoom)
            first = std::max(first, pageStart(values + FAdvised));
        const std::uintptr_t last = pageStart(values + sure);
        if (first < last)
            madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
    FAdvised = sure;
#else
    (void)Reserved;
#endif
}

void TValueCollector::Finish()
{
    for (TFieldInfo& field : FFields)
        field.Values.resize(static_cast<std::size_t>(FRecordCount));
    FRoom = FRecordCount;
}
