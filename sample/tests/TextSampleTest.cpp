// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSample.h"

#include "Errors.h"
#include "ExpectSample.h"
#include "TempFile.h"
#include "TextLineReader.h"

#include <gtest/gtest.h>

#include <fast_float/fast_float.h>
#include <iconv.h>

#include <bit>
#include <optional>
#include <random>
#include <vector>

namespace {

// Checks how ReadTextSample, ScanNumbers and TTextLineReader turn text bytes into named fields of
// doubles, a count of skipped lines and errors. The tests write bytes with WriteTempFile, read
// them back and compare the result. The table-driven tests hold hand-written expectations. The
// tests built on OnTextScanPath repeat for each conversion path and take their expectations from
// fast_float or from ReadLineByLine, which splits the text itself and calls ScanNumbers on each
// line. The selected path is state outside the fixture, so the fixture puts it back after each
// test.
struct TTextCase {
    // Serves as the printed label and, through Name, as the test's name, so two cases must still
    // differ once their punctuation and spaces have become underscores.
    const char* What;
    std::string Bytes;
    std::vector<std::string> Names;
    std::vector<std::vector<double>> Records; // each one value per name
    std::vector<std::int64_t> SkippedLines = {};
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label instead of a
// dump of the struct's bytes.
void PrintTo(const TTextCase& c, std::ostream* out)
{
    *out << c.What;
}

class TextSampleReads : public testing::TestWithParam<TTextCase> {};

TEST_P(TextSampleReads, NamesAndRecords)
{
    const TTextCase& c = GetParam();
    TSample sample;
    ReadTextSample(sample, WriteTempFile("sample.txt", c.Bytes));
    ExpectSample(sample, c.Names, c.Records);
    // The total and the list are separate results: the total keeps growing after the list is full,
    // as CountsEverySkippedLineAndNamesTheFirstFew shows.
    EXPECT_EQ(sample.FSkippedLineCount, static_cast<std::int64_t>(c.SkippedLines.size()));
    EXPECT_EQ(sample.FSkippedLines, c.SkippedLines);
}

// GoogleTest accepts only ASCII letters, digits and underscores in a parameter name, so "CR LF
// line ends" becomes "CR_LF_line_ends".
std::string Name(const testing::TestParamInfo<TTextCase>& info)
{
    std::string name;
    // The cast matters because std::isalnum is undefined for negative values other than EOF, which
    // a plain char beyond ASCII can give.
    for (const char* p = info.param.What; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TextSampleReads,
    testing::Values(
        TTextCase{"CR LF line ends", "x y\r\n1 2\r\n3 4\r\n", {"x", "y"}, {{1, 2}, {3, 4}}},
        TTextCase{"CR line ends", "x y\r1 2\r3 4\r", {"x", "y"}, {{1, 2}, {3, 4}}},
        TTextCase{"LF line ends, last line unended", "x y\n1 2\n3 4", {"x", "y"}, {{1, 2}, {3, 4}}},
        TTextCase{"blank lines and wrong counts are passed over, lines of numbers counted",
                  "x y\n\n1 2 3\n5\nnote\n6 7\n\r\n",
                  {"x", "y"},
                  {{6, 7}},
                  {3, 4}},
        TTextCase{"a stray word drops a record", "x y\r\n1 2\r\n3 n/a\r\n4 5\r\n", {"x", "y"}, {{1, 2}, {4, 5}}, {3}},
        TTextCase{"Cyrillic names with a comma, an underscore splits",
                  "\xC4\xEB\xE8\xED\xE0,\xE2\xE5\xF1 a_b\n1 2 3\n",
                  {"Длина,вес", "a", "b"},
                  {{1, 2, 3}}},
        TTextCase{"Yo splits a name, digits and points make names",
                  "\xB8\xEB\xEA\xE0 \xC5\xB8 1.5x\n1 2 3\n",
                  {"лка", "Е", "1.5x"},
                  {{1, 2, 3}}},
        TTextCase{"UTF-8 names with a byte-order mark",
                  "\xEF\xBB\xBF"
                  "Длина,вес a_b\n1 2 3\n",
                  {"Длина,вес", "a", "b"},
                  {{1, 2, 3}}},
        TTextCase{"UTF-8 names without a mark", "Длина,вес a_b\n1 2 3\n", {"Длина,вес", "a", "b"}, {{1, 2, 3}}},
        TTextCase{"UTF-8 Yo splits a name as in 1251", "ёлка ЕЁ 1.5x\n1 2 3\n", {"лка", "Е", "1.5x"}, {{1, 2, 3}}},
        TTextCase{"a byte-order mark before Latin names", "\xEF\xBB\xBFx y\n1 2\n", {"x", "y"}, {{1, 2}}},
        TTextCase{"numbers between letters and separators", "a b c\n[1];x2.5y\t7.\n", {"a", "b", "c"}, {{1, 2.5, 7}}},
        TTextCase{"leading point is skipped", "a\n.5\n", {"a"}, {{5}}},
        TTextCase{"minus before a digit is a sign", "a b c\n-2.5 x-3 --4\n", {"a", "b", "c"}, {{-2.5, -3, -4}}},
        TTextCase{"minus after a number separates", "a b\n1-2\n", {"a", "b"}, {{1, 2}}},
        TTextCase{"minus before a point is a separator", "a\n-.5\n", {"a"}, {{5}}},
        TTextCase{"plus is a separator", "a b\n+1+2\n", {"a", "b"}, {{1, 2}}},
        TTextCase{"exponents belong to the number",
                  "a b c d\n1e-3 2.5E4 -1e+2 3e0\n",
                  {"a", "b", "c", "d"},
                  {{0.001, 25000, -100, 3}}},
        TTextCase{"a bare e separates", "a b c\n1e 2e+ 3E-x\n", {"a", "b", "c"}, {{1, 2, 3}}},
        TTextCase{"exponent after a point is a separator", "a b\n5.e3\n", {"a", "b"}, {{5, 3}}},
        TTextCase{"many digits round correctly",
                  "a b c d\n0.1 123456789012345678901234567890 9007199254740993 90782541.79105733\n",
                  {"a", "b", "c", "d"},
                  {{0.1, 1.2345678901234568e29, 9007199254740992, 90782541.79105733}}},
        TTextCase{"tiny exponent reads as zero", "a\n1e-400\n", {"a"}, {{0}}},
        TTextCase{"no data lines", "a b\nwords only\n", {"a", "b"}, {}},
        TTextCase{"header only, unended", "a b", {"a", "b"}, {}}),
    Name);

TEST(TextSampleReads, CountsEverySkippedLineAndNamesTheFirstFew)
{
    std::string bytes = "a b\n";
    for (int i = 0; i < 25; ++i)
        bytes += "1 2\n3\n"; // the short lines are 3, 5, 7, ...
    TSample sample;
    ReadTextSample(sample, WriteTempFile("skipped.txt", bytes));
    EXPECT_EQ(sample.FRecordCount, 25);
    EXPECT_EQ(sample.FSkippedLineCount, 25);
    // The list stops after ten numbers while the total above reaches 25: entry i, from 0, is 3 + 2
    // * i, so the last is 21.
    EXPECT_EQ(sample.FSkippedLines, (std::vector<std::int64_t>{3, 5, 7, 9, 11, 13, 15, 17, 19, 21}));
}

// The bytes of a UTF-8 text in code page 1251, converted by the C library.
std::string ToCP1251(const std::string& Utf8)
{
    // iconv_open takes the target encoding first and the source second.
    const iconv_t converter = iconv_open("CP1251", "UTF-8");
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)); // NOLINT(performance-no-int-to-ptr): iconv's failure value
    // Code page 1251 uses one byte for each character and UTF-8 at least one, so a buffer of the
    // input's size always has room.
    std::string in = Utf8, out(Utf8.size(), '\0');
    // iconv moves these pointers forward and lowers the two counts as it converts, so they are
    // kept apart from the strings that own the bytes.
    char* from = in.data();
    char* to = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    // An ASSERT_ macro returns without a value and so cannot be used in a function that returns a
    // string; a failed EXPECT_ still fails the test that called.
    EXPECT_NE(iconv(converter, &from, &inLeft, &to, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(converter);
    // What is left of outLeft is unused room. The character № takes three bytes in UTF-8 and one
    // in 1251, so it alone leaves two bytes to cut off.
    out.resize(out.size() - outLeft);
    return out;
}

// A sample saved by an editor as UTF-8, with or without the mark, reads as
// the same sample saved as 1251: every letter А-я joins a name, Ё, ё and the
// other characters of 1251 beyond ASCII separate.
TEST(TextSampleReads, TheSameSampleInUtf8AndIn1251)
{
    // The header gives eight names: the two alphabets, then "ж" and "5" from "ёж№5", where ё and №
    // separate, "Вес,кг" without its quotation marks, "x" and "y" split by the underscore, and
    // "лка" after Ё. Each data line therefore needs eight numbers.
    const std::string text = "абвгдежзийклмнопрстуфхцчшщъыьэюя АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\t"
                             "ёж№5 «Вес,кг» x_y Ёлка\r\n1 2 3 4 5 6 7 8\r\n-1.5 2e3 3 4 5 6 7 8\r\n";
    const std::vector<std::string> names = {
        "абвгдежзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "ж", "5", "Вес,кг", "x", "y", "лка"};
    const std::string cp1251 = ToCP1251(text);
    // If the conversion left the bytes unchanged, the first pass of the loop would only repeat the
    // UTF-8 one.
    ASSERT_NE(cp1251, text);
    for (const std::string& bytes : {cp1251, text, "\xEF\xBB\xBF" + text}) {
        TSample sample;
        ReadTextSample(sample, WriteTempFile("encoded.txt", bytes));
        // Stops here on a wrong count, because the loop below indexes eight fields.
        ASSERT_EQ(sample.FFieldCount, 8);
        for (int j = 0; j < 8; ++j) {
            EXPECT_EQ(sample.FFields[j].Name, names[j]);
            // The first record is 1 to 8. The second differs from it only in field 0, -1.5, and
            // field 1, where 2e3 is 2000; field 2, for example, holds {3, 3}.
            EXPECT_EQ(sample.FFields[j].Values,
                      (std::vector<double>{double(j + 1),
                                           j == 0       ? -1.5
                                               : j == 1 ? 2000
                                                        : j + 1.0}));
        }
    }
}

// Unlike a wrong count, which only skips a line, each of these inputs makes the whole read throw.
// The comma case with three fields shows that a malformed number is refused even on a line whose
// count would not match anyway.
TEST(TextSampleFails, WithTheReadersOneMessage)
{
    const struct {
        const char* What;
        std::string Bytes;
    } cases[] = {
        {"empty file", ""},
        {"header of separators only", " _-;\t\xA8\r\n1 2\r\n"},
        {"decimal comma", "a\n1,5\n"},
        {"decimal comma in a line with the wrong count", "a b c\n1,5\n"},
        {"second point", "a\n1.2.3\n"},
        {"too large for a double", "a\n1e309\n"},
        {"too many digits for a double", "a\n" + std::string(400, '9') + "\n"},
        {"point after an exponent", "a\n1e5.2\n"},
    };
    // ADD_FAILURE does not end the test, so the remaining cases still run, and the trace names the
    // case that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TSample sample;
        try {
            ReadTextSample(sample, WriteTempFile("bad.txt", c.Bytes));
            ADD_FAILURE() << "read without error";
        } catch (const EKorvalisError& e) {
            EXPECT_STREQ(e.what(), "Ошибка во входном файле");
        }
    }
}

TEST(TextSampleFails, OnAMissingFileAndLeavesTheSampleAlone)
{
    TSample sample;
    ReadTextSample(sample, WriteTempFile("good.txt", "x\n1\n"));
    EXPECT_THROW(ReadTextSample(sample, testing::TempDir() + "/no such file.txt"), EKorvalisError);
    EXPECT_THROW(ReadTextSample(sample, WriteTempFile("bad.txt", "y z\n1 2\n3,5 4\n")), EKorvalisError);
    ASSERT_EQ(sample.FFieldCount, 1);
    EXPECT_EQ(sample.FFields[0].Name, "x");
    EXPECT_EQ(sample.FRecordCount, 1);
}

// Lines, CR LF pairs and numbers that straddle the reader's buffer boundary,
// and a line longer than the buffer, must read as in one piece.
TEST(TextLineReader, JoinsLinesAcrossBufferRefills)
{
    // The header ends in CR LF, and the loop then cycles through CR LF, CR and LF, so a pair cut
    // by a refill must not count as two line ends.
    std::string bytes = "a b\r\n";
    std::vector<std::pair<double, double>> expected;
    for (int i = 0; i < 3000; ++i) {
        bytes += std::to_string(i) + " " + std::to_string(i * 7 + 1) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\r" : "\n");
        expected.push_back({double(i), double(i * 7 + 1)});
    }
    // The 20000 spaces make this line longer than the largest buffer below, 4093 bytes, with its
    // numbers at the far end.
    bytes += std::string(20000, ' ') + "5 6\n";
    expected.push_back({5, 6});
    const std::string path = WriteTempFile("long.txt", bytes);
    // Seven bytes is less than many single lines: "2999 20994" alone needs ten, so lines are
    // joined from several refills.
    for (std::size_t bufferSize : {7, 64, 4093}) {
        SCOPED_TRACE(bufferSize);
        TTextLineReader reader(path, bufferSize);
        std::string_view line;
        ASSERT_TRUE(reader.ReadTextLine(line));
        EXPECT_EQ(line, "a b");
        double record[2];
        std::size_t r = 0;
        while (reader.ReadTextLine(line)) {
            // Keeps the index in range if the reader returns too many lines. An empty line made by
            // splitting a CR LF pair fails the next check, since it does not hold two numbers.
            ASSERT_LT(r, expected.size());
            ASSERT_TRUE(ScanNumbers(line, record, 2)) << line;
            EXPECT_EQ(record[0], expected[r].first);
            EXPECT_EQ(record[1], expected[r].second);
            ++r;
        }
        // The loop also ends normally when lines are lost at the end, which only this comparison
        // notices.
        EXPECT_EQ(r, expected.size());
    }
}

} // namespace

namespace {

// The tests below run on every path of the number conversion that the
// processor has.
class OnTextScanPath : public testing::TestWithParam<TTextScanPath> {
protected:
    // A skip or a fatal failure here keeps the test body from running, but GoogleTest still calls
    // TearDown.
    void SetUp() override
    {
        if (!TextScanPathSupported(GetParam()))
            GTEST_SKIP() << "the path is not supported by this processor";
        ASSERT_TRUE(SelectTextScanPath(GetParam()));
    }
    void TearDown() override { SelectTextScanPath(FStartPath); }

private:
    // Initialized when the fixture is constructed, before SetUp changes the selection. GoogleTest
    // constructs a new fixture for each test, so this is the path that was active before that
    // test.
    TTextScanPath FStartPath = ActiveTextScanPath();
};

std::string PathName(TTextScanPath Path)
{
    switch (Path) {
    case TTextScanPath::Baseline:
        return "Baseline";
    case TTextScanPath::Sse41:
        return "Sse41";
    case TTextScanPath::Avx2:
        return "Avx2";
    }
    return "";
}

// All three paths are listed whatever the processor, so one it lacks shows up as a skipped test
// and not as a missing one.
INSTANTIATE_TEST_SUITE_P(Paths, OnTextScanPath,
                         testing::Values(TTextScanPath::Baseline, TTextScanPath::Sse41, TTextScanPath::Avx2),
                         [](const testing::TestParamInfo<TTextScanPath>& Info) { return PathName(Info.param); });

// Numbers of every shape the reader converts in its fast paths (up to eight
// digits before and after the point, sixteen bytes at a time) and beyond
// them, placed at every distance from the end of a line: each reads as the
// correctly rounded double that fast_float makes of the same text, and the
// file reads as ScanNumbers reads its lines one by one.
TEST_P(OnTextScanPath, EveryShapeOfNumberAsFastFloatConvertsIt)
{
    // The fixed seed gives each path the same numbers and lets a failure be repeated.
    std::mt19937_64 random(2024);
    const auto digits = [&](std::uint64_t Count) {
        std::string text;
        for (std::uint64_t i = 0; i < Count; ++i)
            text += static_cast<char>('0' + random() % 10);
        return text;
    };
    constexpr int Fields = 3;
    std::string file = "a b c\n";
    std::vector<std::string> lines;
    std::vector<std::vector<double>> expected;
    for (int r = 0; r < 20000; ++r) {
        std::string line;
        std::vector<double> values;
        for (int j = 0; j < Fields; ++j) {
            // The parts have 1 to 20 digits before the point and 0 to 20 after it. Exponents have
            // at most two digits, so values stay below 1e120 and never overflow, which would make
            // the reader throw.
            std::string number = digits(1 + random() % 20);
            if (random() % 3 != 0)
                number += "." + digits(random() % 21);
            // An exponent directly after the point is a separator.
            if (random() % 5 == 0 && number.back() != '.')
                number += (random() % 2 ? "e-" : "E") + digits(1 + random() % 2);
            // fast_float converts the text without its sign, and the sign is applied afterwards,
            // so a negated zero is expected as -0.
            double value = 0;
            fast_float::from_chars(number.data(), number.data() + number.size(), value);
            const bool negative = random() % 2 == 0;
            values.push_back(negative ? -value : value);
            // One to three spaces between numbers, along with their varying lengths, shift where
            // each number starts and ends.
            line += (j > 0 ? std::string(1 + random() % 3, ' ') : "") + (negative ? "-" : "") + number;
        }
        lines.push_back(line);
        expected.push_back(values);
        file += line + (r + 1 < 20000 ? "\n" : ""); // the last line without a line end
    }
    TSample sample;
    ReadTextSample(sample, WriteTempFile("shapes.txt", file));
    ASSERT_EQ(sample.FRecordCount, 20000);
    double scanned[Fields];
    // Bit for bit, so that -0 is told from 0.
    const auto bits = [](double Value) { return std::bit_cast<std::uint64_t>(Value); };
    for (std::size_t r = 0; r < lines.size(); ++r) {
        ASSERT_TRUE(ScanNumbers(lines[r], scanned, Fields)) << lines[r];
        for (int j = 0; j < Fields; ++j) {
            // The file reader and ScanNumbers are each held to the fast_float value, so they
            // cannot pass merely by agreeing with each other.
            ASSERT_EQ(bits(sample.FFields[j].Values[r]), bits(expected[r][j])) << lines[r];
            ASSERT_EQ(bits(scanned[j]), bits(expected[r][j])) << lines[r];
        }
    }
}

} // namespace

namespace {

// What the reader must make of a file: its header's names and, line by line,
// the records that ScanNumbers finds; nothing when a line does not convert.
struct TLineByLine {
    std::vector<std::vector<double>> Records;
    // Holds no more than the first MaxSkippedLines numbers, while SkippedCount counts further.
    std::vector<std::int64_t> SkippedLines;
    std::int64_t SkippedCount = 0;
};

// Splits Text at CR, LF or CR LF and sorts each line after the header by calling ScanNumbers on
// it. An empty result means that some line made ScanNumbers throw, so the whole file must be
// refused.
std::optional<TLineByLine> ReadLineByLine(std::string_view Text, std::int32_t FieldCount)
{
    TLineByLine read;
    std::int64_t lineNumber = 0;
    std::vector<double> record(FieldCount + 1);
    for (std::size_t start = 0; start < Text.size();) {
        std::size_t end = start;
        while (end < Text.size() && Text[end] != '\r' && Text[end] != '\n')
            ++end;
        const std::string_view line = Text.substr(start, end - start);
        // Steps over a CR LF pair as one line end: in "a\r\nb" end is 1 and start becomes 3. After
        // a last line without a line end, start passes the size and the loop stops.
        start = end + (end + 1 < Text.size() && Text[end] == '\r' && Text[end + 1] == '\n' ? 2 : 1);
        if (++lineNumber == 1)
            continue; // the header
        // A line is scanned twice: first for FieldCount numbers, then for zero, which succeeds
        // only when it has no number. This tells a line to pass over from one to count as skipped.
        bool accepted = false, blank = false;
        try {
            accepted = ScanNumbers(line, record.data(), FieldCount);
            double none = 0;
            blank = ScanNumbers(line, &none, 0); // no number at all
        } catch (const EKorvalisError&) {
            return std::nullopt;
        }
        // The increment sits in the condition, so every line with a wrong count is counted. The
        // comparison uses the count before this line, so exactly the first MaxSkippedLines numbers
        // are stored.
        if (accepted)
            read.Records.emplace_back(record.begin(), record.begin() + FieldCount);
        else if (!blank && read.SkippedCount++ < MaxSkippedLines)
            read.SkippedLines.push_back(lineNumber);
    }
    return read;
}

// Lines of every kind the reader's scans meet, each placed at every offset of
// a 64-byte word, with every kind of line end and with the read buffer cut
// anywhere: the reader reads what ScanNumbers reads line by line, bit for bit,
// and refuses a file exactly when one of its lines does not convert.
TEST_P(OnTextScanPath, AsScanNumbersAcrossWordsBuffersAndLineEnds)
{
    // No results are written beside these lines, since ReadLineByLine works them out. Some give
    // records, such as "7.e3", read as 7 and 3; others have no number or a wrong count, or make
    // the file refused, as "1.2.3 4" does.
    const char* const lines[] = {
        "-1.25e-3 7",
        "12345678.5 -0.000001",
        "3e0 -4E+2",
        "1.5e22 2e-30",
        "7.e3",
        "1e5e3 2",
        "9. 10",
        "1e 2e+",
        "5 -.5",
        ".5 6",
        "\t1\t2\t",
        "123456789012345678901234 1",
        "",
        "x",
        "1 2 3",
        "0.12345678 1234567.12345678",
        "-0 -0.0",
        "1--2",
        "2,5 3",
        "1.2.3 4",
        "1e5.2 3",
        "1e+-5 2",
        "1e100 2.5e-3",
        "12345678901 -2.5E-3",
        "1e3e400 2",
    };
    const char* const lineEnds[] = {"\n", "\r", "\r\n"};
    for (const char* line : lines) {
        for (const char* lineEnd : lineEnds) {
            std::string text = std::string("a b") + lineEnd;
            for (int offset = 0; offset < 70; ++offset)
                text += std::string(offset, ' ') + line + lineEnd + "1 2" + lineEnd;
            // The last line without its line end.
            text += std::string(61, ' ') + line;
            // Computed once per text, because the buffer size must not affect the result.
            const std::optional<TLineByLine> expected = ReadLineByLine(text, 2);
            const std::string path = WriteTempFile("lines.txt", text);
            for (std::size_t bufferSize : {std::size_t(7), std::size_t(64), std::size_t(65), std::size_t(100),
                                           std::size_t(1000), TTextLineReader::DefaultBufferSize}) {
                // Line ends appear as character codes run together: CR LF as 1310, a lone LF as
                // 100, where the final 0 is the string's terminator.
                SCOPED_TRACE(testing::Message() << '"' << line << "\" buffer " << bufferSize << " line end "
                                                << int(lineEnd[0]) << int(lineEnd[1]));
                TSample sample;
                if (!expected) {
                    EXPECT_THROW(ReadTextSample(sample, path, bufferSize), EKorvalisError);
                    continue;
                }
                ReadTextSample(sample, path, bufferSize);
                // Must hold before the loop, which uses the sample's record count to index the
                // expected records.
                ASSERT_EQ(sample.FRecordCount, static_cast<std::int32_t>(expected->Records.size()));
                for (std::int32_t r = 0; r < sample.FRecordCount; ++r)
                    for (int j = 0; j < 2; ++j)
                        ASSERT_EQ(std::bit_cast<std::uint64_t>(sample.FFields[j].Values[r]),
                                  std::bit_cast<std::uint64_t>(expected->Records[r][j]))
                            << "record " << r;
                EXPECT_EQ(sample.FSkippedLineCount, expected->SkippedCount);
                EXPECT_EQ(sample.FSkippedLines, expected->SkippedLines);
            }
        }
    }
}

} // namespace
