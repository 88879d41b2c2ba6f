// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleSummary.h"

#include "Conversions.h"

std::string SampleSummaryText(const TSample& Sample)
{
    return "записей: " + IntToStr(Sample.FRecordCount) + ", пропущено строк: " + IntToStr(Sample.FSkippedLineCount);
}

std::string SkippedLinesText(const TSample& Sample)
{
    if (Sample.FSkippedLines.empty())
        return "";
    std::string text = "Пропущены строки: ";
    for (std::size_t i = 0; i < Sample.FSkippedLines.size(); ++i)
        text += (i > 0 ? ", " : "") + IntToStr(Sample.FSkippedLines[i]);
    if (Sample.FSkippedLineCount > static_cast<std::int64_t>(Sample.FSkippedLines.size()))
        text += "…";
    return text;
}
