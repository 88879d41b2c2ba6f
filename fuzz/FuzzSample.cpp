// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSample.h"

#include "Errors.h"
#include "FuzzSupport.h"
#include "OpenSample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Writes fuzzed bytes to a file, opens it as a sample and aborts when the outcome breaks a rule.
// FuzzOpenSample starts from a small filled sample: after an EKorvalisError, CheckFailure judges
// the message and the old sample must be unchanged; after a success, CheckSample walks the fields,
// their values and the record index. Both use the UTF-8 check, and a broken rule ends in Require
// or Broken. Exceptions of other types are not caught here.
bool IsValidUtf8(std::string_view Text)
{
    for (std::size_t i = 0; i < Text.size();) {
        const auto c = static_cast<unsigned char>(Text[i]);
        // The lead byte gives the number of bytes that follow: 0xD0, which starts a Cyrillic
        // letter, takes one. 0x80 to 0xC1 and anything above 0xF4 cannot lead a character and give
        // -1.
        const int follow = c < 0x80  ? 0
            : c >= 0xC2 && c <= 0xDF ? 1
            : c >= 0xE0 && c <= 0xEF ? 2
            : c >= 0xF0 && c <= 0xF4 ? 3
                                     : -1;
        // Refuses a sequence cut off by the end: with 0xD0 as the last byte of a 5-byte text, i +
        // follow is 4 + 1 = 5, not below the size. The loop below can then index without a check
        // of its own.
        if (follow < 0 || i + follow >= Text.size())
            return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(Text[i + k]) & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return true;
}

// What the readers deliver and the pages, the statistics and the training
// run rely on.
void CheckSample(const TSample& Sample, std::size_t FileSize, bool Table)
{
    Require(Sample.FFieldCount >= 0 && static_cast<std::size_t>(Sample.FFieldCount) == Sample.FFields.size(),
            "FFieldCount is the number of fields");
    Require(Sample.FRecordCount > 0, "an opened sample has records");
    // Every value of every record takes at least one byte of the file.
    Require(static_cast<std::uint64_t>(Sample.FRecordCount) * Sample.FFieldCount <= FileSize,
            "no more values than bytes");
    Require(Table ? Sample.FTableFields.size() == Sample.FFields.size() : Sample.FTableFields.empty(),
            "table columns given for table samples only");
    for (std::int32_t i = 0; i < Sample.FFieldCount; ++i) {
        const TFieldInfo& field = Sample.FFields[i];
        Require(IsValidUtf8(field.Name), "field names are UTF-8");
        Require(Table || !field.Name.empty(), "names of text samples are not empty");
        Require(field.Values.size() == static_cast<std::size_t>(Sample.FRecordCount), "a value for every record");
        if (Table) {
            Require(field.TableFieldIndex == Sample.FTableFields[i], "table column kept beside its field");
            // Equal neighbours fail too, so two fields cannot share a table column.
            Require(i == 0 || field.TableFieldIndex > Sample.FFields[i - 1].TableFieldIndex, "fields in table order");
        }
        for (const double v : field.Values) {
            Require(std::isfinite(v), "values are finite");
            Require(v >= field.DataMin && v <= field.DataMax, "values within the field's range");
        }
        Require(field.Min == field.DataMin && field.Max == field.DataMax, "range starts as the data's range");
        Require(std::isfinite(field.Mid) && std::isfinite(field.Disp) && field.Disp >= 0, "finite statistics");
        Require(field.FieldType == ftInput && field.NormType == ntLinear && field.NeuronIndex == i,
                "every field starts as an input");
    }
    Require(Sample.FIndex.size() == static_cast<std::size_t>(Sample.FRecordCount), "an index entry per record");
    // With the size already equal to the record count, entries in range and without repeats must
    // cover every record: for 3 records 2, 0, 1 passes, while 0, 0, 2 fails at the second 0.
    std::vector<bool> seen(Sample.FRecordCount);
    for (const std::int32_t r : Sample.FIndex) {
        Require(r >= 0 && r < Sample.FRecordCount && !seen[r], "the record index is a permutation");
        seen[r] = true;
    }
    Require(Sample.FIndexPos == 0, "feeding starts at the first position");
}

// Whether Text occurs in Message. Written out and kept out of the fuzzer's
// view: libFuzzer learns the operands of every comparison it sees and would
// soon write the texts searched for into a field name.
__attribute__((no_sanitize("coverage"))) bool Contains(const std::string& Message, const char* Text)
{
    const std::size_t length = std::strlen(Text);
    // Adding to at, instead of subtracting length from the size, avoids unsigned wrap-around when
    // Text is longer than the message; the loop then does not run.
    for (std::size_t at = 0; at + length <= Message.size(); ++at) {
        std::size_t i = 0;
        while (i < length && Message[at + i] == Text[i])
            ++i;
        if (i == length)
            return true;
    }
    return false;
}

// The system's own texts (strerror's), which a user of this program should
// never read inside one of its messages.
__attribute__((no_sanitize("coverage"))) bool HoldsSystemText(const std::string& Message)
{
    for (int e = 1; e < 134; ++e) {
        const char* text = std::strerror(e);
        // Numbers without a text of their own get a generic "Unknown error" text, which is
        // skipped.
        if (!Contains(text, "Unknown error") && Contains(Message, text))
            return true;
    }
    return Contains(Message, "std::");
}

void CheckFailure(const EKorvalisError& Error, const std::string& Path)
{
    // A copy, because the path is cut out of it before the system texts are searched for; words in
    // the path must not count against the message.
    std::string message = Error.what();
    const auto require = [&message](bool Condition, const char* What) {
        if (!Condition)
            Broken(std::string(What) + ": " + message);
    };
    require(!message.empty(), "a failure has a message");
    require(IsValidUtf8(message), "messages are UTF-8");
    // The file's name is the program's to show.
    for (std::size_t at; (at = message.find(Path)) != std::string::npos;)
        message.erase(at, Path.size());
    require(!HoldsSystemText(message), "no English text of the system's or of the C++ library in a message");
}

} // namespace

// The same extension gives the same path, so each call overwrites the previous input.
std::string WriteFuzzFile(const std::uint8_t* Data, std::size_t Size, const char* Extension)
{
    const std::string path = FuzzFile(std::string("input") + Extension);
    PutBytes(path, Data, Size);
    return path;
}

std::optional<TSample> FuzzOpenSample(const std::uint8_t* Data, std::size_t Size, const char* Extension)
{
    const std::string path = WriteFuzzFile(Data, Size, Extension);
    // Tells CheckSample whether FTableFields must match the fields or be empty.
    const bool table = std::strcmp(Extension, ".dbf") == 0 || std::strcmp(Extension, ".db") == 0;

    // A sample that was open before: a failed opening keeps it.
    TSample sample;
    sample.FFieldCount = 1;
    sample.FRecordCount = 1;
    sample.FFields.resize(1);
    sample.FFields[0].Name = "before";
    sample.FFields[0].Values = {42};
    sample.FIndex = {0};
    sample.FLearnSampleFileName = "before.txt";
    TSampleProgress silent;
    try {
        OpenSample(sample, path, silent);
    } catch (const EKorvalisError& e) {
        CheckFailure(e, path);
        // The members filled above must still hold their values, so a reader that had begun to
        // change them before failing is caught.
        Require(sample.FFieldCount == 1 && sample.FFields.size() == 1 && sample.FFields[0].Name == "before" &&
                    sample.FFields[0].Values == std::vector<double>{42} &&
                    sample.FIndex == std::vector<std::int32_t>{0} && sample.FLearnSampleFileName == "before.txt",
                "a failed opening leaves the sample as it was");
        return std::nullopt;
    }
    Require(sample.FLearnSampleFileName == path, "the sample's file name is kept");
    CheckSample(sample, Size, table);
    return sample;
}
