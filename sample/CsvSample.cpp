// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvSample.h"

#include "CP1251.h"
#include "Conversions.h"
#include "DecimalDigits.h"
#include "Errors.h"
#include "FileMessages.h"
#include "RegularFile.h"
#include "Translation.h"
#include "Utf8Text.h"
#include "ValueCollector.h"

#include <csv.h>
#include <fast_float/fast_float.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr std::size_t ChunkSize = 1 << 20;
// Bytes after the chunk that are never read into, so that a line can be
// classified 64 bytes at a time and a cell 16 bytes at a time up to its end.
constexpr std::size_t ChunkPadding = 64;

// The delimiter that the header line (the first line that is not blank) holds
// most of outside quotes; ties go to the tab, then the semicolon.
// Text of the file as UTF-8: as it stands when it is UTF-8, else from code page 1251.
std::string FileTextToUtf8(std::string_view Text)
{
    return IsValidUtf8(Text) ? std::string(Text) : CP1251ToUtf8(Text);
}

// A cell as a message quotes it: UTF-8, control bytes shown as "?", and no
// longer than a message box can show (a binary file read as CSV has cells of
// any length).
std::string CellForMessage(std::string_view Cell)
{
    constexpr std::size_t MaxCharacters = 40;
    const std::string text = FileTextToUtf8(Cell);
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80 && characters++ == MaxCharacters)
            return shown + "…";
        shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    }
    return shown;
}

unsigned char DetectDelimiter(std::string_view Start)
{
    std::size_t i = 0;
    while (i < Start.size() && (Start[i] == '\r' || Start[i] == '\n' || Start[i] == ' '))
        ++i;
    int tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (; i < Start.size(); ++i) {
        const char c = Start[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\r' || c == '\n')
            break;
        else if (c == '\t')
            ++tabs;
        else if (c == ';')
            ++semicolons;
        else if (c == ',')
            ++commas;
    }
    if (tabs > 0 && tabs >= semicolons && tabs >= commas)
        return '\t';
    if (semicolons > 0 && semicolons >= commas)
        return ';';
    return ',';
}

int IsSpaceOrTab(unsigned char c)
{
    return c == ' ' || c == '\t';
}

// A blank around an unquoted cell where tabs delimit the cells, for the
// parser's space function, which takes no context; where they do not, a tab
// is a blank too (IsSpaceOrTab). The reader's own scan leaves a cell's blanks
// to ParseNumber, which drops spaces and tabs alike: the same blanks, since a
// cell between tabs holds no tab.
int IsBlankBetweenTabs(unsigned char c)
{
    return c == ' ';
}

// Bits of the 64 bytes at P that equal Byte, bit k for byte k.
std::uint64_t BytesEqual(const char* P, char Byte)
{
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    const __m128i byte = _mm_set1_epi8(Byte);
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P + 16 * k));
        bits |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, byte)))) << 16 * k;
    }
#else
    for (int k = 0; k < 64; ++k)
        bits |= std::uint64_t(P[k] == Byte) << k;
#endif
    return bits;
}

// The cell of Length bytes at Cell, converted as ParseNumber converts it,
// when it has the shape of nearly every number of a sample: a sign or none,
// one to seven digits, a decimal point (a full stop, or OtherPoint: the comma
// where decimal commas are allowed) and one to eight digits or no point, an
// exponent of one or two digits with a sign or none, or none; no blanks, 16
// bytes at most. Its parts are bit scans of the digits among its 16 bytes,
// its value Clinger's fast path: the digits times 10^8 (TDigits::Of) and the
// power of ten that remains, both exact in a double, so the one rounding is
// the correct one. False for every other cell, and where the power lies
// beyond 10^22; those are ParseNumber's. The 32 bytes at Cell can be read.
// Always inlined, so that each conversion's scan below compiles it for its
// own processor.
template <class TDigits>
[[gnu::always_inline]] inline bool ReadCommonNumber(const char* Cell, std::size_t Length, char OtherPoint,
                                                    double& Value)
{
    if (Length > 16)
        return false;
    const auto p = reinterpret_cast<const unsigned char*>(Cell);
    // Past the cell no digit; the bits above the 16 bytes count as others.
    const unsigned others = ~(DigitBits(p) & ((1u << Length) - 1));
    const int sign = p[0] == '-' || p[0] == '+';
    const int whole = std::countr_zero(others >> sign);
    // A point past the cell has no digits after it, which fails the shape.
    const unsigned char afterWhole = p[sign + whole];
    const int point = (afterWhole == '.') | (afterWhole == static_cast<unsigned char>(OtherPoint));
    const int fractionAt = sign + whole + point;
    const int fraction = std::countr_zero(others >> fractionAt) & -point;
    if (whole == 0 || whole > 7 || fraction > 8 || fraction < point)
        return false;
    double value = static_cast<double>(static_cast<std::int64_t>(TDigits::Of(p + sign, whole, fraction)));
    const auto numberEnd = static_cast<std::size_t>(fractionAt + fraction);
    if (numberEnd == Length) {
        value /= 1e8;
    } else {
        const unsigned char exponentSign = p[numberEnd + 1];
        const std::size_t exponentAt = numberEnd + 1 + (exponentSign == '-' || exponentSign == '+');
        const int exponentDigits = std::countr_zero(others >> exponentAt);
        if ((p[numberEnd] | 0x20) != 'e' || exponentDigits == 0 || exponentDigits > 2 ||
            exponentAt + static_cast<std::size_t>(exponentDigits) != Length)
            return false;
        const int exponent =
            exponentDigits == 1 ? p[exponentAt] - '0' : (p[exponentAt] - '0') * 10 + p[exponentAt + 1] - '0';
        const int power = (exponentSign == '-' ? -exponent : exponent) - 8;
        if (power < -22 || power > 22)
            return false;
        value = power < 0 ? value / ExactPowersOfTen[-power] : value * ExactPowersOfTen[power];
    }
    // The sign without a branch, which would go either way at random.
    Value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) ^ std::uint64_t(p[0] == '-') << 63);
    return true;
}

// The digits of a number of the common shape times 10^8, on every processor
// and on one with SSSE3 and SSE4.1.
struct TBaselineDigits {
    static std::uint64_t Of(const unsigned char* Start, int Whole, int Fraction)
    {
        return DigitsTimes1e8(Start, Whole, Fraction);
    }
};

#if defined(KORVALIS_DIGITS_SSE41)
struct TSse41Digits {
    [[gnu::target("sse4.1")]] static std::uint64_t Of(const unsigned char* Start, int Whole, int Fraction)
    {
        return DigitsTimes1e8Sse41(Start, Whole, Fraction);
    }
};
#endif

// The reader's state, shared with the parser's callbacks. The callbacks run
// inside the C library, which an exception must not cross: a failure is kept
// as a message and the rest of the input is ignored until the parser returns.
class TCsvReader {
public:
    TCsvReader(unsigned char Delimiter, std::int64_t FileSize)
        : FDelimiter(static_cast<char>(Delimiter)), FDecimalComma(Delimiter != ','), FFileSize(FileSize)
    {}

    static void OnCell(void* Text, std::size_t Length, void* Self)
    {
        static_cast<TCsvReader*>(Self)->Cell(std::string_view(static_cast<const char*>(Text), Length));
    }
    static void OnRowEnd(int Terminator, void* Self) { static_cast<TCsvReader*>(Self)->RowEnd(Terminator); }

    // How many bytes of the file lie behind the records to come.
    void NoteInputRead(std::int64_t Bytes)
    {
        FInputRead = Bytes;
        if (FValues)
            FValues->NoteInputRead(Bytes);
    }

    // Raises the failure that a callback met.
    void Check() const
    {
        if (!FError.empty())
            RaiseError(FError);
    }
    [[noreturn]] void FailParse()
    {
        // A row whose first cell the parser has not yet delivered begins on
        // the line that it has reached.
        const std::int64_t line = FCells == 0 ? FLine : FRowLine;
        Fail(Tr("CsvSample", "Ошибка в файле CSV, строка ") + IntToStr(line) +
             Tr("CsvSample", ": неверно расставлены кавычки"));
        RaiseError(FError);
    }

    // A line of the file that holds no quote, at the start of a row, read
    // without the parser when it is a record of numbers; Terminator is its
    // line end as the parser reports it ('\n' for CR LF as well, -1 for
    // none). The parser reads such a line the same way (cells between the
    // delimiters, blanks around them dropped, no other byte special), so the
    // record and the state after it are what the parser would leave. False,
    // with nothing changed, for anything else (the header, a wrong cell
    // count, a cell that is no number, a blank line): the line then goes to
    // the parser, which gives it its message.
    bool PlainRow(std::string_view Line, int Terminator) { return PlainRowWith<TBaselineDigits>(Line, Terminator); }
#if defined(KORVALIS_DIGITS_SSE41)
    // PlainRow with the digits converted by SSSE3 and SSE4.1.
    [[gnu::target("sse4.1")]] bool PlainRowSse41(std::string_view Line, int Terminator)
    {
        return PlainRowWith<TSse41Digits>(Line, Terminator);
    }
#endif

    void MoveTo(TSample& Sample)
    {
        if (!FHeaderRead)
            RaiseError(Tr("CsvSample", "Ошибка в файле CSV: нет строки заголовка"));
        FValues->Finish();
        const auto recordCount = static_cast<std::int32_t>(FValues->RecordCount());
        Sample.FFieldCount = static_cast<std::int32_t>(FFields.size());
        Sample.FFields = std::move(FFields);
        Sample.FRecordCount = recordCount;
    }

private:
    void Fail(std::string Message)
    {
        if (FError.empty())
            FError = std::move(Message);
    }

    std::string Place(std::size_t Column) const
    {
        std::string place = Tr("CsvSample", "Ошибка в файле CSV, строка ") + IntToStr(FRowLine) +
            Tr("CsvSample", ", столбец ") + IntToStr(static_cast<std::int64_t>(Column) + 1);
        if (Column < FNames.size())
            place += " (" + FileTextToUtf8(FNames[Column]) + ")";
        return place;
    }

    void Cell(std::string_view Text)
    {
        FAfterCR = false;
        if (!FError.empty())
            return;
        if (FCells == 0)
            FRowLine = FLine;
        // Line ends inside a quoted cell still count as lines of the file.
        for (std::size_t i = 0; i < Text.size(); ++i)
            if (Text[i] == '\n' || (Text[i] == '\r' && (i + 1 == Text.size() || Text[i + 1] != '\n')))
                ++FLine;
        const std::size_t column = FCells++;
        if (!FHeaderRead) {
            if (Text.empty())
                Fail(Place(column) + Tr("CsvSample", ": пустое имя поля"));
            FNames.emplace_back(Text);
            return;
        }
        if (column >= FNames.size())
            return; // counted, reported at the end of the row
        if (Text.empty()) {
            Fail(Place(column) + Tr("CsvSample", ": пустая ячейка"));
            return;
        }
        if (!ParseNumber(Text, FRecord[column]))
            Fail(Place(column) + Tr("CsvSample", ": «") + CellForMessage(Text) +
                 Tr("CsvSample", "» не является числом"));
    }

    void RowEnd(int Terminator)
    {
        const bool crlf = Terminator == '\n' && FAfterCR && FCells == 0;
        FAfterCR = Terminator == '\r';
        if (crlf)
            return; // the second half of a CR LF line end
        if (Terminator != -1)
            ++FLine;
        if (!FError.empty() || FCells == 0) {
            FCells = 0;
            return; // a blank line
        }
        if (!FHeaderRead) {
            FHeaderRead = true;
            StartRecords();
        } else if (FCells != FNames.size()) {
            Fail(Tr("CsvSample", "Ошибка в файле CSV, строка ") + IntToStr(FRowLine) + Tr("CsvSample", ": ячеек ") +
                 IntToStr(static_cast<std::int64_t>(FCells)) + Tr("CsvSample", ", а полей в заголовке ") +
                 IntToStr(static_cast<std::int64_t>(FNames.size())));
        } else if (FValues->RecordCount() == std::numeric_limits<std::int32_t>::max()) {
            Fail(Tr("CsvSample", "Ошибка в файле CSV, строка ") + IntToStr(FRowLine) +
                 Tr("CsvSample", ": слишком много записей"));
        } else {
            FValues->Append(FRecord.data());
        }
        FCells = 0;
    }

    // The header has been read: the fields get their names, and their value
    // arrays room for as many records as the rest of the file can hold (a
    // record has a byte per cell, a delimiter between two and a line end).
    void StartRecords()
    {
        bool utf8 = true;
        std::int64_t nameBytes = 0;
        for (const std::string& name : FNames) {
            utf8 = utf8 && IsValidUtf8(name);
            nameBytes += static_cast<std::int64_t>(name.size());
        }
        const auto fieldCount = static_cast<std::int64_t>(FNames.size());
        FFields.resize(FNames.size());
        for (std::size_t j = 0; j < FNames.size(); ++j)
            FFields[j].Name = utf8 ? FNames[j] : CP1251ToUtf8(FNames[j]);
        FRecord.resize(FNames.size());
        const std::int64_t dataBytes = FFileSize - nameBytes - (fieldCount - 1);
        FValues = std::make_unique<TValueCollector>(FFields, dataBytes);
        FValues->NoteInputRead(FInputRead);
    }

    template <class TDigits> [[gnu::always_inline]] bool PlainRowWith(std::string_view Line, int Terminator)
    {
        if (!FHeaderRead || FValues->RecordCount() == std::numeric_limits<std::int32_t>::max())
            return false;
        // The cells lie between the delimiters, found 64 bytes at a time.
        const char* const line = Line.data();
        const std::size_t size = Line.size();
        const std::size_t lastColumn = FNames.size() - 1;
        std::size_t column = 0;
        std::size_t cell = 0; // where the cell being looked for begins
        for (std::size_t word = 0; word < size; word += 64) {
            std::uint64_t delimiters = BytesEqual(line + word, FDelimiter);
            if (size - word < 64)
                delimiters &= (std::uint64_t(1) << (size - word)) - 1;
            for (; delimiters != 0; delimiters &= delimiters - 1) {
                const std::size_t at = word + static_cast<std::size_t>(std::countr_zero(delimiters));
                if (column == lastColumn || !ReadNumber<TDigits>(line + cell, at - cell, FRecord[column]))
                    return false; // too many cells, or a cell that is no number
                ++column;
                cell = at + 1;
            }
        }
        if (column != lastColumn || !ReadNumber<TDigits>(line + cell, size - cell, FRecord[column]))
            return false; // too few cells, or a last cell that is no number
        FRowLine = FLine;
        if (Terminator != -1)
            ++FLine;
        FAfterCR = Terminator == '\r';
        FValues->Append(FRecord.data());
        return true;
    }

    // A cell of a plain row, where the 32 bytes at Cell can be read.
    template <class TDigits>
    [[gnu::always_inline]] bool ReadNumber(const char* Cell, std::size_t Length, double& Value) const
    {
        return ReadCommonNumber<TDigits>(Cell, Length, FDecimalComma ? ',' : '.', Value) ||
            ParseNumber(std::string_view(Cell, Length), Value);
    }

    // A sign, digits with an optional decimal point (a decimal comma where the
    // delimiter allows it), an optional exponent; a value within the range of
    // a double.
    bool ParseNumber(std::string_view Text, double& Value) const
    {
        // Blanks inside quotes are no part of a number either.
        while (!Text.empty() && IsSpaceOrTab(Text.front()))
            Text.remove_prefix(1);
        while (!Text.empty() && IsSpaceOrTab(Text.back()))
            Text.remove_suffix(1);
        if (Text.empty())
            return false;
        std::size_t start = 0;
        if (Text[0] == '+' || Text[0] == '-')
            start = 1;
        // Names such as "inf" and "nan" are not numbers of a sample.
        if (start >= Text.size() ||
            !(std::isdigit(static_cast<unsigned char>(Text[start])) || Text[start] == '.' || Text[start] == ','))
            return false;
        char copy[128];
        const char* begin = Text.data() + start;
        const char* end = Text.data() + Text.size();
        if (FDecimalComma && Text.find(',') != std::string_view::npos) {
            if (Text.size() > sizeof copy)
                return false;
            std::size_t n = 0;
            for (std::size_t i = start; i < Text.size(); ++i)
                copy[n++] = Text[i] == ',' ? '.' : Text[i];
            begin = copy;
            end = copy + n;
        }
        double value = 0;
        const auto result = fast_float::from_chars(begin, end, value);
        if (result.ec != std::errc() || result.ptr != end || std::isinf(value))
            return false;
        Value = Text[0] == '-' ? -value : value;
        return true;
    }

    const char FDelimiter;
    const bool FDecimalComma;
    const std::int64_t FFileSize;
    std::string FError;
    std::vector<std::string> FNames; // as the file holds them
    bool FHeaderRead = false;
    std::vector<TFieldInfo> FFields; // named once the header is read
    std::unique_ptr<TValueCollector> FValues;
    std::int64_t FInputRead = 0;
    std::vector<double> FRecord;
    std::size_t FCells = 0;    // cells of the row being read
    std::int64_t FLine = 1;    // line of the file the parser has reached
    std::int64_t FRowLine = 1; // line on which the row being read began
    bool FAfterCR = false;
};

struct TFileCloser {
    void operator()(std::FILE* File) const { std::fclose(File); }
};

struct TParserFree {
    void operator()(csv_parser* Parser) const { csv_free(Parser); }
};

} // namespace

void ReadCsvSample(TSample& Sample, const std::string& FileName)
{
    ReadCsvSample(Sample, FileName, TCsvPlainRows::OwnScan);
}

void ReadCsvSample(TSample& Sample, const std::string& FileName, TCsvPlainRows PlainRows)
{
    const std::unique_ptr<std::FILE, TFileCloser> file(OpenRegularFileOrFail(FileName));
    struct stat status;
    const std::int64_t fileSize = fstat(fileno(file.get()), &status) == 0 ? status.st_size : 0;
    const auto capacity = static_cast<std::size_t>(std::min<std::int64_t>(fileSize + 1, ChunkSize));
    std::vector<char> chunk(capacity + ChunkPadding);
    std::size_t got = std::fread(chunk.data(), 1, capacity, file.get());
    std::string_view start(chunk.data(), got);
    if (start.starts_with(Utf8ByteOrderMark))
        start.remove_prefix(Utf8ByteOrderMark.size());
    const unsigned char delimiter = DetectDelimiter(start);

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0)
        RaiseError(CannotOpenFileMessage(FileName));
    const std::unique_ptr<csv_parser, TParserFree> parserOwner(&parser);
    csv_set_delim(&parser, delimiter);
    csv_set_space_func(&parser, delimiter == '\t' ? IsBlankBetweenTabs : IsSpaceOrTab);

    TCsvReader reader(delimiter, fileSize);
#if defined(KORVALIS_DIGITS_SSE41)
    const bool sse41 = PlainRows == TCsvPlainRows::OwnScan && ProcessorSupportsSse41();
#endif
    const auto plainRow = [&](std::string_view Line, int Terminator) {
#if defined(KORVALIS_DIGITS_SSE41)
        if (sse41)
            return reader.PlainRowSse41(Line, Terminator);
#endif
        return reader.PlainRow(Line, Terminator);
    };
    const auto parse = [&](const char* Data, std::size_t Size) {
        const std::size_t parsed = csv_parse(&parser, Data, Size, TCsvReader::OnCell, TCsvReader::OnRowEnd, &reader);
        reader.Check();
        if (parsed != Size) {
            if (csv_error(&parser) == CSV_EPARSE)
                reader.FailParse();
            RaiseError(CannotReadFileMessage(FileName));
        }
    };
    // The file goes line by line: a line without a quote that starts a row
    // is read by PlainRow when it can, every other line by the parser, which
    // then always ends a line at the start of a row, unless a quote it was
    // given is still open (quotes come in pairs in every file it accepts).
    // A line longer than the buffer goes to the parser as it comes.
    std::size_t from = static_cast<std::size_t>(start.data() - chunk.data());
    bool atEnd = got < capacity;
    bool quoted = false;  // a quoted cell open at the end of what the parser was given
    bool midLine = false; // the parser was given the first part of a line
    // The next LF, CR and quote at or after the line being looked at (got:
    // none in the chunk), each searched for again only once it lies behind.
    constexpr std::size_t Unknown = static_cast<std::size_t>(-1);
    std::size_t nextLF = Unknown, nextCR = Unknown, nextQuote = Unknown;
    const auto find = [&](std::size_t& Next, std::size_t From, char Byte) {
        if (Next == Unknown || Next < From) {
            const void* found = std::memchr(chunk.data() + From, Byte, got - From);
            Next = found ? static_cast<std::size_t>(static_cast<const char*>(found) - chunk.data()) : got;
        }
        return Next;
    };
    std::int64_t chunkAt = 0; // where in the file the chunk's first byte lies
    for (;;) {
        // Noted once a chunk: its records lie behind at most its end.
        reader.NoteInputRead(chunkAt + static_cast<std::int64_t>(got));
        const char* const data = chunk.data();
        std::size_t p = from;
        while (p < got) {
            const std::size_t e = std::min(find(nextLF, p, '\n'), find(nextCR, p, '\r'));
            if (e == got && !atEnd) {
                if (p > 0)
                    break; // the rest of the line comes with the next chunk
                parse(data + p, got - p);
                quoted = quoted != (std::count(data + p, data + got, '"') % 2 != 0);
                midLine = true;
                p = got;
                break;
            }
            // A CR that ends the chunk counts as a line end of its own: an LF
            // after it is then a line of its own too, which the parser takes
            // as the second half of a CR LF.
            int terminator = -1;
            std::size_t next = e;
            if (e < got) {
                const bool crlf = data[e] == '\r' && e + 1 < got && data[e + 1] == '\n';
                terminator = static_cast<unsigned char>(data[e] == '\r' && !crlf ? '\r' : '\n');
                next = e + (crlf ? 2 : 1);
            }
            const std::string_view line(data + p, e - p);
            const bool hasQuote = find(nextQuote, p, '"') < e;
            if (PlainRows == TCsvPlainRows::Parser || midLine || quoted || hasQuote || !plainRow(line, terminator)) {
                parse(data + p, next - p);
                quoted = quoted != (std::count(line.begin(), line.end(), '"') % 2 != 0);
            }
            midLine = false;
            p = next;
        }
        if (atEnd && p == got)
            break;
        std::memmove(chunk.data(), chunk.data() + p, got - p);
        chunkAt += static_cast<std::int64_t>(p);
        got -= p;
        from = 0;
        nextLF = nextCR = nextQuote = Unknown;
        const std::size_t asked = capacity - got;
        const std::size_t read = std::fread(chunk.data() + got, 1, asked, file.get());
        got += read;
        atEnd = read < asked;
    }
    if (std::ferror(file.get()))
        RaiseError(CannotReadFileMessage(FileName));
    if (csv_fini(&parser, TCsvReader::OnCell, TCsvReader::OnRowEnd, &reader) != 0)
        reader.FailParse();
    reader.Check();
    reader.MoveTo(Sample);
}
