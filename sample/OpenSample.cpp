// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenSample.h"

#include "CsvSample.h"
#include "Errors.h"
#include "FloatFaults.h"
#include "RecordIndex.h"
#include "TableSample.h"
#include "TextSample.h"
#include "Translation.h"

#include <cmath>
#include <filesystem>
#include <new>
#include <stdexcept>

namespace {

std::string UpperExtension(const std::string& FileName)
{
    std::string extension = std::filesystem::path(FileName).extension().string();
    for (char& c : extension)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return extension;
}

} // namespace

void SetFieldDefaults(TSample& Sample)
{
    const std::int32_t count = Sample.FRecordCount;
    const TFloatFaultScope faults;
    for (std::int32_t i = 0; i < Sample.FFieldCount; ++i) {
        TFieldInfo& field = Sample.FFields[i];
        const std::vector<double>& values = field.Values;
        field.NeuronIndex = i;
        field.FieldType = ftInput;
        field.NormType = ntLinear;
        field.Alpha = 1.0;
        field.DataMax = field.Max = values[0];
        field.DataMin = field.Min = values[0];
        double mid = values[0] / count;
        for (std::int32_t r = 1; r < count; ++r) {
            const double v = values[r];
            mid += v / count;
            if (v > field.DataMax)
                field.DataMax = field.Max = v;
            if (v < field.DataMin)
                field.DataMin = field.Min = v;
        }
        field.Mid = mid;
        double squares = 0;
        for (const double v : values)
            squares += (v - mid) * (v - mid);
        field.Disp = count >= 2 ? std::sqrt(squares / (count - 1)) : 0;
    }
    // Values near the limits of a double overflow the sum of squares.
    faults.Check();
}

namespace {

TSample ReadSample(const std::string& FileName, TSampleProgress& Progress)
{
    const std::string extension = UpperExtension(FileName);
    TSample read;
    if (extension == ".TXT")
        ReadTextSample(read, FileName);
    else if (extension == ".CSV")
        ReadCsvSample(read, FileName);
    else if (extension == ".DBF" || extension == ".DB")
        ReadTableSample(read, FileName, Progress);
    else
        RaiseError(Tr("OpenSample", "Неизвестный тип файла выборки: ") + FileName +
                   Tr("OpenSample", ". Открываются файлы .txt, .csv, .dbf и .db"));
    if (read.FRecordCount == 0)
        RaiseError(Tr("OpenSample", "В выборке ") + FileName + Tr("OpenSample", " нет ни одной записи"));
    SetFieldDefaults(read);

    Progress.ShowStatus(Tr("OpenSample", MsgStatusIndexing));
    Progress.ProcessMessages();
    BuildRecordIndex(read);
    read.FLearnSampleFileName = FileName;
    read.FIndexPos = 0;
    return read;
}

} // namespace

void OpenSample(TSample& Sample, const std::string& FileName, TSampleProgress& Progress)
{
    try {
        Sample = ReadSample(FileName, Progress);
    } catch (const std::bad_alloc&) {
        // A sample too large for this machine's memory: what was read is freed,
        // and the user reads the program's message, not the library's.
        RaiseError(MsgOutOfMemory);
    } catch (const std::length_error&) {
        RaiseError(MsgOutOfMemory);
    }
    Progress.ShowStatus("");
}
