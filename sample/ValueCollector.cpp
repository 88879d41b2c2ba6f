// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueCollector.h"

TValueCollector::TValueCollector(std::vector<TFieldInfo>& Fields, std::int64_t MaxRecords) : FFields(Fields)
{
    for (TFieldInfo& field : FFields)
        field.Values.reserve(static_cast<std::size_t>(MaxRecords));
}
