// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleSummary.h"

#include "Conversions.h"
#include "Translation.h"

std::string SampleSummaryText(const TSample& Sample)
{
    return Tr("SampleSummary", "записей: ") + IntToStr(Sample.FRecordCount) +
        Tr("SampleSummary", ", пропущено строк: ") + IntToStr(Sample.FSkippedLineCount);
}

std::string SkippedLinesText(const TSample& Sample)
{
    if (Sample.FSkippedLines.empty())
        return "";
    std::string text = Tr("SampleSummary", "Пропущены строки: ");
    for (std::size_t i = 0; i < Sample.FSkippedLines.size(); ++i)
        text += (i > 0 ? ", " : "") + IntToStr(Sample.FSkippedLines[i]);
    if (Sample.FSkippedLineCount > static_cast<std::int64_t>(Sample.FSkippedLines.size()))
        text += "…";
    return text;
}
