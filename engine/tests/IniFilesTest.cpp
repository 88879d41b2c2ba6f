// SPDX-License-Identifier: MIT
#include "IniFiles.h"

#include "AtomicFile.h"
#include "CP1251.h"
#include "CaseFold.h"
#include "Errors.h"
#include "FailedSave.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fixtures are UTF-8 literals while most of the files under test hold code page 1251. A character
// outside that page makes the conversion fail, and the throw stops the test instead of letting it
// run on a wrong fixture.
std::string To1251(std::string_view utf8)
{
    std::string bytes;
    if (!Utf8ToCP1251(utf8, bytes))
        throw std::invalid_argument("fixture text is not code page 1251");
    return bytes;
}

// Puts a CR before each LF. The input must have bare LFs: an existing CR LF would become CR CR LF.
std::string WithCrLf(std::string_view text)
{
    std::string result;
    for (char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

// Names of the files in a folder, to see that a save leaves no temporary file behind.
std::vector<std::string> FolderContents(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no specified order, so they are sorted to compare
    // equal to a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// --- Reading ---------------------------------------------------------------

constexpr std::string_view ReadFixture = "; a comment before everything\n"
                                         "Orphan=before any section\n"
                                         "[Main]\n"
                                         "Name=Value\n"
                                         "  Spaced  =  padded value  \n"
                                         "Inline=a ; not a comment\n"
                                         ";Commented=1\n"
                                         "  ; Indented=1\n"
                                         "Quoted=\"in quotes\"\n"
                                         "Single='single'\n"
                                         "Mixed=\"mixed'\n"
                                         "Twice=\"\"twice\"\"\n"
                                         "Dup=first\n"
                                         "dup=second\n"
                                         "Empty=\n"
                                         "NoEquals\n"
                                         "[ Сеть ] trailing text\n"
                                         "Ёлка=ель\n"
                                         "ключ=значение\n"
                                         "[main]\n"
                                         "Name=from the second section\n"
                                         "Later=only in the second section\n";

// One lookup in the fixture. A null Expected differs from an empty one: "NoEquals" has no '=' and
// is no key, so the default comes back, while "Empty=" is a key whose value is "".
struct TReadCase {
    const char* Section;
    const char* Ident;
    const char* Expected; // nullptr: the default
};

// GoogleTest finds this by argument-dependent lookup and shows the section and key of a failed
// case instead of the bytes of the struct.
void PrintTo(const TReadCase& c, std::ostream* os)
{
    *os << "[" << c.Section << "] " << c.Ident;
}

class IniRead : public testing::TestWithParam<TReadCase> {};

TEST_P(IniRead, FollowsTheProfileRules)
{
    const auto& c = GetParam();
    TTempFolder folder;
    // Each case runs twice on the same path, with LF and with CR LF line ends. A CR left at the
    // end of a value would make the second round fail.
    for (const std::string& text : {std::string(ReadFixture), WithCrLf(ReadFixture)}) {
        PutFile(folder.File("read.ini"), To1251(text));
        const TIniFile ini(folder.File("read.ini"));
        // No fixture value is "<default>", so this text shows that the key was not found.
        // ValueExists must agree with it, also for an empty value.
        EXPECT_EQ(ini.ReadString(c.Section, c.Ident, "<default>"), c.Expected ? c.Expected : "<default>");
        EXPECT_EQ(ini.ValueExists(c.Section, c.Ident), c.Expected != nullptr);
    }
}

// Blanks around names and values are dropped, and one pair of equal quotes: ""twice"" gives
// "twice" in quotes, while "mixed' keeps both since its ends differ. The first of two equal keys
// wins, so DUP gives "first". Later stands under a second [main] header and is not found, because
// the first section of a name answers alone. Blanks inside the brackets and text after them do not
// count, so [ Сеть ] is found as "сеть". Keys above the first header cannot be reached, not even
// with an empty section name.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniRead,
    testing::Values(TReadCase{"Main", "Name", "Value"}, TReadCase{"MAIN", "nAME", "Value"},
                    TReadCase{" Main\t", " Name ", "Value"}, TReadCase{"Main", "Spaced", "padded value"},
                    TReadCase{"Main", "Inline", "a ; not a comment"}, TReadCase{"Main", ";Commented", nullptr},
                    TReadCase{"Main", "Commented", nullptr}, TReadCase{"Main", "Indented", nullptr},
                    TReadCase{"Main", "Quoted", "in quotes"}, TReadCase{"Main", "Single", "single"},
                    TReadCase{"Main", "Mixed", "\"mixed'"}, TReadCase{"Main", "Twice", "\"twice\""},
                    TReadCase{"Main", "DUP", "first"}, TReadCase{"Main", "Empty", ""},
                    TReadCase{"Main", "NoEquals", nullptr}, TReadCase{"Main", "Later", nullptr},
                    TReadCase{"Main", "Orphan", nullptr}, TReadCase{"", "Orphan", nullptr},
                    TReadCase{"сеть", "ЁЛКА", "ель"}, TReadCase{"СЕТЬ", "КЛЮЧ", "значение"},
                    TReadCase{"Сеть", "ёлка", "ель"}, TReadCase{"Other", "Name", nullptr}));

TEST(IniFile, SectionsAreFoundWithoutRegardToCase)
{
    TTempFolder folder;
    PutFile(folder.File("s.ini"), To1251(ReadFixture));
    const TIniFile ini(folder.File("s.ini"));
    EXPECT_TRUE(ini.SectionExists("mAiN"));
    EXPECT_TRUE(ini.SectionExists("СеТь"));
    EXPECT_FALSE(ini.SectionExists("Phase1"));
}

// ForEachKey walks the keys that reads find, with the values they give, and
// keys written since the file was read.
TEST(IniFile, ForEachKeyVisitsWhatReadsFind)
{
    TTempFolder folder;
    PutFile(folder.File("s.ini"), To1251(ReadFixture));
    TIniFile ini(folder.File("s.ini"));
    // Replacing a value keeps the key's place and its spelling in the file, so Name stays first.
    // Added joins the first [Main] section and comes last, although the name was given as "MAIN".
    ini.WriteString("main", "Name", "rewritten");
    ini.WriteString("MAIN", "Added", "new");
    std::vector<std::pair<std::string, std::string>> visited;
    ini.ForEachKey("main", [&](std::string_view Name, std::string_view Value) { visited.emplace_back(Name, Value); });
    // Left out are the comments, NoEquals, the second dup and both keys under the second [main]
    // header: a read would not find them either.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Name", "rewritten"},   {"Spaced", "padded value"}, {"Inline", "a ; not a comment"},
        {"Quoted", "in quotes"}, {"Single", "single"},       {"Mixed", "\"mixed'"},
        {"Twice", "\"twice\""},  {"Dup", "first"},           {"Empty", ""},
        {"Added", "new"}};
    EXPECT_EQ(visited, expected);
    for (const auto& [name, value] : visited)
        EXPECT_EQ(ini.ReadString("Main", name, "missing"), value) << name;
    // The flag changes if the callback runs at all, so an absent section must give no calls and no
    // error.
    bool none = true;
    ini.ForEachKey("Phase1", [&](std::string_view, std::string_view) { none = false; });
    EXPECT_TRUE(none);
}

TEST(IniFile, FoldCaseCoversLatinGreekAndCyrillic)
{
    // The multiplication sign lies among the capital letters À to Þ but has no lower case, so
    // folding the whole range by a fixed offset would damage it. The last case holds two lead
    // bytes without their continuation bytes: malformed UTF-8 must come through unchanged.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ABC xyz_09", "abc xyz_09"}, {"ÀÉÎÕÜÞ×", "àéîõüþ×"}, {"ĀĹŁŸŽ", "āĺłÿž"}, {"ΑΩΆΏ", "αωάώ"},
        {"ЁЖЯЂЏ", "ёжяђџ"},           {"ѢҐӀӁӐ", "ѣґӏӂӑ"},     {"日本", "日本"},   {"\xC3 \xD0", "\xC3 \xD0"},
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(FoldCase(text), folded) << text;
}

// --- Numbers -----------------------------------------------------------------

struct TNumberCase {
    const char* Text; // nullptr: the key is missing
    // An empty optional means that the read must return the caller's default. The two fields are
    // independent: 0x1F is an integer but no float, and 1.5 is a float but no integer.
    std::optional<std::int32_t> Integer;
    std::optional<double> Float;
};

// Streaming a null char pointer is undefined behaviour, so the missing key is tested first; then
// the first character tells an empty text from a filled one.
void PrintTo(const TNumberCase& c, std::ostream* os)
{
    *os << (!c.Text ? "(missing)" : *c.Text ? c.Text : "(empty)");
}

class IniNumberRead : public testing::TestWithParam<TNumberCase> {};

TEST_P(IniNumberRead, FallsBackToTheDefault)
{
    const auto& c = GetParam();
    TTempFolder folder;
    // A null text writes the header alone, so the key is absent; an empty text writes "K=", a key
    // with nothing to parse. Both must end in the default.
    PutFile(folder.File("n.ini"), c.Text ? std::string("[S]\nK=") + c.Text + "\n" : std::string("[S]\n"));
    const TIniFile ini(folder.File("n.ini"));
    EXPECT_EQ(ini.ReadInteger("S", "K", 7), c.Integer.value_or(7));
    // A boolean follows the integer reading: any number but 0 is true, so -17 is true, and 1.5
    // gives the default because it is no integer. Both defaults are tried, since with one alone a
    // parsed value could pass for the fallback.
    EXPECT_EQ(ini.ReadBool("S", "K", false), c.Integer ? *c.Integer != 0 : false);
    EXPECT_EQ(ini.ReadBool("S", "K", true), c.Integer ? *c.Integer != 0 : true);
    EXPECT_EQ(ini.ReadFloat("S", "K", 7.5), c.Float.value_or(7.5));
}

// 0X7fffffff is 2147483647, the largest 32-bit signed integer. One more, 2147483648, does not fit:
// ReadInteger returns the default 7 instead of a wrapped number, while ReadFloat still accepts it.
// Blanks and quotes go before parsing, so "12" in quotes is 12. A decimal comma is refused, not
// cut to 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniNumberRead,
    testing::Values(TNumberCase{"42", 42, 42.0}, TNumberCase{"-17", -17, -17.0}, TNumberCase{"0", 0, 0.0},
                    TNumberCase{" 12 ", 12, 12.0}, TNumberCase{"\"12\"", 12, 12.0},
                    TNumberCase{"0x1F", 31, std::nullopt}, TNumberCase{"0X7fffffff", 2147483647, std::nullopt},
                    TNumberCase{"2147483648", std::nullopt, 2147483648.0}, TNumberCase{"1.5", std::nullopt, 1.5},
                    TNumberCase{"1E-5", std::nullopt, 1e-5}, TNumberCase{"2.5e3", std::nullopt, 2500.0},
                    TNumberCase{"0,5", std::nullopt, std::nullopt}, TNumberCase{"abc", std::nullopt, std::nullopt},
                    TNumberCase{"", std::nullopt, std::nullopt}, TNumberCase{nullptr, std::nullopt, std::nullopt}));

TEST(IniFile, WritesNumbersInTheirTextForms)
{
    TTempFolder folder;
    const std::string path = folder.File("forms.ini");
    {
        TIniFile ini(path);
        ini.WriteFloat("Network", "TeachSpeed", 0.1);
        ini.WriteFloat("Network", "Miu", 0.95);
        // Floats are written with at most 15 significant digits: a third becomes 0. and fifteen
        // threes, and the 18 digits of Large are rounded to 1.23456789012346E17. The exponent has
        // no plus sign and no leading zeros.
        ini.WriteFloat("Network", "Third", 1.0 / 3);
        ini.WriteFloat("Network", "Small", 0.00001);
        ini.WriteFloat("Network", "Large", -123456789012345678.0);
        ini.WriteFloat("Network", "Whole", 2);
        ini.WriteInteger("Network", "Epoch", -37);
        ini.WriteBool("Network", "On", true);
        ini.WriteBool("Network", "Off", false);
        ini.UpdateFile();
    }
    EXPECT_EQ(GetFile(path),
              "[Network]\r\nTeachSpeed=0.1\r\nMiu=0.95\r\nThird=0.333333333333333\r\nSmall=1E-5\r\n"
              "Large=-1.23456789012346E17\r\nWhole=2\r\nEpoch=-37\r\nOn=1\r\nOff=0\r\n");
    const TIniFile ini(path);
    // The text has fewer digits than the double 1.0 / 3, so that number does not survive the round
    // trip. The read returns the double nearest to the written text, which is what the literal
    // gives.
    EXPECT_EQ(ini.ReadFloat("Network", "Third", 0), 0.333333333333333);
    EXPECT_EQ(ini.ReadFloat("Network", "Small", 0), 0.00001);
}

// --- Strings that reading would change ---------------------------------------

TEST(IniFile, ValuesComeBackAsWritten)
{
    // Plain reading drops outer blanks and one pair of quotes, so text such as " leading" or
    // "quoted" with its quotes needs protection when written. The others hold characters with a
    // meaning in the format ('=', ';', '[') which must have none inside a value.
    const std::string_view values[] = {"",
                                       " leading",
                                       "trailing\t",
                                       "  ",
                                       "\"quoted\"",
                                       "'single'",
                                       "'",
                                       "a=b; c",
                                       "[not a section]",
                                       "; not a comment",
                                       "C:\\path\\file.txt",
                                       "Ключ №1"};
    TTempFolder folder;
    const std::string path = folder.File("values.ini");
    {
        TIniFile ini(path);
        for (std::size_t i = 0; i < std::size(values); ++i)
            ini.WriteString("Values", "V" + std::to_string(i), values[i]);
        // Reads before the save already see the pending writes. They must give the same answers as
        // a store that parses the saved file, so a caller cannot notice whether UpdateFile has
        // run.
        for (std::size_t i = 0; i < std::size(values); ++i)
            EXPECT_EQ(ini.ReadString("Values", "V" + std::to_string(i), "<default>"), values[i]) << "before saving";
        ini.UpdateFile();
    }
    const TIniFile ini(path);
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(ini.ReadString("Values", "V" + std::to_string(i), "<default>"), values[i]);
}

// --- Updating a file ---------------------------------------------------------

TEST(IniFile, UpdatesInPlaceAndKeepsEverythingElse)
{
    TTempFolder folder;
    const std::string path = folder.File("update.krv");
    // The fixture has bare LFs and no line break after its last line. A save that changes anything
    // gives every line a CR LF, the last one included.
    PutFile(path,
            "; project\n"
            "[Main]\n"
            "Version=1\n"
            "; the sample\n"
            "Sample = old.txt\n"
            "\n"
            "[Phase1]\n"
            "Count =3\n"
            "[Phase3]\n"
            "; nothing yet\n"
            "\n"
            "[Phase4]\n"
            "A=1");
    {
        TIniFile ini(path);
        // The section and key are found with blanks trimmed and case ignored. The rewritten line
        // keeps the spelling "Sample" from the file, not the caller's, but loses the blanks around
        // '='.
        ini.WriteString(" MAIN ", " sample ", "new.txt");
        // A new key goes after the last line of its section that is not blank, so the empty line
        // before [Phase1] still separates the sections. A comment counts as such a line: in
        // Phase3, K=v comes after "; nothing yet".
        ini.WriteInteger("Main", "Added", 5);
        // The key already reads as 3, so its line is left as it is, with the blank in "Count =3".
        ini.WriteInteger("Phase1", "count", 3);
        ini.WriteString("Phase3", "K", "v");
        // A section that does not exist yet goes to the end of the file; it is not sorted in
        // between Phase1 and Phase3.
        ini.WriteString("Phase2", "X", "1");
        ini.UpdateFile();
    }
    EXPECT_EQ(GetFile(path),
              "; project\r\n"
              "[Main]\r\n"
              "Version=1\r\n"
              "; the sample\r\n"
              "Sample=new.txt\r\n"
              "Added=5\r\n"
              "\r\n"
              "[Phase1]\r\n"
              "Count =3\r\n"
              "[Phase3]\r\n"
              "; nothing yet\r\n"
              "K=v\r\n"
              "\r\n"
              "[Phase4]\r\n"
              "A=1\r\n"
              "[Phase2]\r\n"
              "X=1\r\n");
}

TEST(IniFile, EraseSectionRemovesTheSectionWithAllItsLines)
{
    TTempFolder folder;
    const std::string path = folder.File("erase.krv");
    PutFile(path, "[Network]\nW_0_0_0=1\n; weights\n[Main]\nM=1\n[NETWORK]\nW_9_9_9=2\n");
    {
        TIniFile ini(path);
        // Both sections of this name go, whatever their case, together with the comment between
        // the keys.
        ini.EraseSection("network");
        EXPECT_FALSE(ini.SectionExists("Network"));
        // Reads use the first section of a name, so removing the first alone would bring the
        // second and its W_9_9_9 into view.
        EXPECT_FALSE(ini.ValueExists("Network", "W_9_9_9"));
        // Erasing a section that does not exist changes nothing and raises no error.
        ini.EraseSection("Phase1");
        // The section is created anew behind [Main], and none of its old lines return.
        ini.WriteInteger("Network", "CountLayers", 3);
        ini.UpdateFile();
    }
    EXPECT_EQ(GetFile(path), "[Main]\r\nM=1\r\n[Network]\r\nCountLayers=3\r\n");
}

TEST(IniFile, WritesOnlyWhenSomethingChanged)
{
    TTempFolder folder;
    const std::string path = folder.File("p.krv");
    {
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("Main", "Version", "none"), "none");
        // Erasing an absent section does not count as a change, so the UpdateFile below has
        // nothing to write and creates no file.
        ini.EraseSection("Main");
        ini.UpdateFile();
    }
    EXPECT_FALSE(fs::exists(path)) << "a missing file is created by the first write only";

    PutFile(path, "[Main]\nVersion=1\n");
    {
        TIniFile ini(path);
        // Writing the value already present is no change either. The bare LFs show it afterwards:
        // a save would have turned them into CR LF.
        ini.WriteInteger("Main", "Version", 1);
        EXPECT_EQ(ini.ReadInteger("Main", "Version", 0), 1);
        ini.UpdateFile();
    }
    EXPECT_EQ(GetFile(path), "[Main]\nVersion=1\n");

    {
        TIniFile ini(path);
        ini.WriteInteger("Main", "Version", 2);
        ini.UpdateFile();
        EXPECT_EQ(GetFile(path), "[Main]\r\nVersion=2\r\n");
        // This write stays in memory. Destroying the store does not save it, so the file keeps the
        // 2 from the last UpdateFile.
        ini.WriteInteger("Main", "Version", 3);
    }
    EXPECT_EQ(GetFile(path), "[Main]\r\nVersion=2\r\n") << "released without UpdateFile, the last change is lost";
}

// --- Encoding ----------------------------------------------------------------

TEST(IniFile, StoresCodePage1251)
{
    TTempFolder folder;
    const std::string path = folder.File("1251.krv");
    // A comment line with every byte from 0x80 to 0xFF must survive the save byte for byte, even
    // 0x98, which code page 1251 leaves unassigned. The counter is an int because an unsigned char
    // would wrap from 0xFF to 0 and the loop would not end.
    std::string allHighBytes = "; ";
    for (int b = 0x80; b <= 0xFF; ++b)
        allHighBytes += static_cast<char>(b);
    PutFile(path, allHighBytes + To1251("\r\n[Сеть]\r\n"));
    {
        TIniFile ini(path);
        ini.WriteString("сеть", "Имя", "Значение ё №");
        ini.UpdateFile();
    }
    EXPECT_EQ(GetFile(path), allHighBytes + To1251("\r\n[Сеть]\r\nИмя=Значение ё №\r\n"));
}

TEST(IniFile, FallsBackToUtf8WithAByteOrderMark)
{
    TTempFolder folder;
    const std::string path = folder.File("utf8.krv");
    PutFile(path, To1251("[Main]\r\nSample=выборка.txt\r\n"));
    {
        TIniFile ini(path);
        // The ü and the ideographs have no place in code page 1251, so the save changes the whole
        // file to UTF-8 and puts the mark EF BB BF in front, instead of losing characters.
        ini.WriteString("Main", "Sample", "/home/jürgen/日本.txt");
        ini.UpdateFile();
    }
    EXPECT_EQ(GetFile(path), "\xEF\xBB\xBF[Main]\r\nSample=/home/jürgen/日本.txt\r\n");

    {
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("MAIN", "sample", ""), "/home/jürgen/日本.txt");
        // The new value alone would fit code page 1251, but the file still holds the ideographs.
        // It stays in UTF-8, and the mark is written once, not added again.
        ini.WriteString("Main", "Name", "Сеть");
        ini.UpdateFile();
    }
    EXPECT_EQ(GetFile(path), "\xEF\xBB\xBF[Main]\r\nSample=/home/jürgen/日本.txt\r\nName=Сеть\r\n");

    // The mark must not be taken for a part of the first line, or the header [Ключи] would not be
    // recognised. Case is ignored in UTF-8 files too: "über" finds "Über".
    PutFile(path, "\xEF\xBB\xBF[Ключи]\nÜber=日本\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("ключи", "über", ""), "日本");
}

// --- Failed saves ------------------------------------------------------------

constexpr std::string_view PreviousFile = "; saved before\n[Main]\nVersion=1\n";

// The store's own save, of a value too large for the small file system of the
// full-disk case, with a step between opening and writing.
void SaveStore(const std::string& path, const std::function<void()>& between)
{
    // The file is read here, before the step in between runs, so a test can spoil the path or the
    // folder after a successful opening. An error from UpdateFile passes on to the caller.
    TIniFile ini(path);
    ini.WriteInteger("Main", "Version", 2);
    ini.WriteString("Phase1", "Sample", std::string(100000, 'x'));
    // The step is optional: calling an empty std::function would throw std::bad_function_call and
    // hide the error under test.
    if (between)
        between();
    ini.UpdateFile();
}

class IniFailedSave : public testing::TestWithParam<TFailureCase> {};

TEST_P(IniFailedSave, KeepsThePreviousFileAndNamesTheReason)
{
    ExpectFailedSave(GetParam(), SaveStore);
}

INSTANTIATE_TEST_SUITE_P(Causes, IniFailedSave, testing::ValuesIn(SaveFailureCases(true)), CaseName);

// The message of a store that cannot be opened on the path.
std::string OpeningError(const std::string& path)
{
    // The constructor reads the file, so creating the store is enough to meet every opening error.
    // Exceptions of another type are not caught here and fail the test.
    try {
        const TIniFile ini(path);
        return "(opened)";
    } catch (const EKorvalisError& e) {
        return e.what();
    }
}

// A device never ends and a FIFO blocks whoever opens it until a writer
// comes: the store refuses them before opening, links to them included.
TEST(IniFile, RefusesWhatIsNoRegularFile)
{
    TTempFolder folder;
    const std::string fifo = folder.File("fifo.krv");
    // Stops the test if the FIFO cannot be made: a path without a file opens as an empty store,
    // and the loop would report a misleading difference.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder.File("zero.krv"));
    // The message names the path the caller gave. For the link that is zero.krv, not the device
    // behind it.
    for (const std::string& path : {std::string("/dev/zero"), std::string("/dev/full"), fifo, folder.File("zero.krv")})
        EXPECT_EQ(OpeningError(path),
                  "Не удаётся открыть файл " + path + ": это не обычный файл, а устройство, канал или сокет");
}

// A file larger than the store reads whole is refused before it is read (the
// test file is sparse: it takes no disk space), one of too many lines or
// sections before they are split; a store is not saved beyond the limits.
TEST(IniFile, RefusesAFileBeyondTheLimits)
{
    TTempFolder folder;
    const std::string path = folder.File("huge.krv");
    PutFile(path, "[Main]\n");
    // One byte above the limit, the smallest size that must be refused.
    fs::resize_file(path, MaxWholeFileSize + 1);
    EXPECT_EQ(OpeningError(path), "Не удаётся открыть файл " + path + ": файл больше 512 МБ");

    // A line per byte would take many times the file's size in memory; lines
    // as long as a project's (a record index entry here) may be many more.
    struct TLinesCase {
        std::string Line;
        std::size_t Count;
        // Ends the message after the path; null means that the file must open.
        const char* Outcome;
    };
    // The outcomes agree with a limit of one line per 8 bytes of the file, but not below
    // MaxIniLines, 1048576 in the messages. Twice that many lines of 7 bytes are 14680064 bytes;
    // divided by 8 this gives the 1835008 of the third case. Lines of 9 bytes stay under such a
    // limit at any count, so the last two cases open.
    for (const TLinesCase& c : {TLinesCase{"\n", MaxIniLines + 1, "больше 1048576 строк"},
                                TLinesCase{"k=1234\n", MaxIniLines + 1, "больше 1048576 строк"},
                                TLinesCase{"k=1234\n", 2 * MaxIniLines, "больше 1835008 строк"},
                                TLinesCase{"IND_0=0\r\n", MaxIniLines + 1, nullptr},
                                TLinesCase{"IND_1234567=7654321\r\n", 2 * MaxIniLines, nullptr}}) {
        std::string text;
        text.reserve(c.Line.size() * c.Count);
        for (std::size_t i = 0; i < c.Count; ++i)
            text += c.Line;
        PutFile(path, text);
        EXPECT_EQ(OpeningError(path),
                  c.Outcome ? "Не удаётся открыть файл " + path + ": " + c.Outcome : std::string("(opened)"))
            << c.Count << " lines of " << c.Line.size() << " bytes";
    }

    std::string sections;
    // The loop includes its upper bound and so makes one header too many. All have the same name:
    // the limit counts headers, not different names.
    for (std::size_t i = 0; i <= MaxIniSections; ++i)
        sections += "[S]\n";
    PutFile(path, sections);
    EXPECT_EQ(OpeningError(path), "Не удаётся открыть файл " + path + ": больше 65536 разделов");

    // Cutting the four bytes of one "[S]" line leaves exactly the permitted number, which must
    // still open.
    PutFile(path, sections.substr(4));
    TIniFile ini(path);
    // This key goes into an existing section, so the count stays at the limit and the save
    // succeeds.
    ini.WriteString("S", "K", "1");
    ini.UpdateFile();
    // A new name needs one more section. The write itself is accepted, and the refusal comes from
    // UpdateFile.
    ini.WriteString("Another", "K", "1");
    try {
        ini.UpdateFile();
        FAIL() << "written";
    } catch (const EKorvalisError& e) {
        EXPECT_EQ(std::string(e.what()), "Не удаётся записать файл " + path + ": больше 65536 разделов");
    }
}

TEST(IniFile, AFailedUpdateKeepsTheChangesForAnotherTry)
{
    TTempFolder folder;
    // The folder does not exist, yet the store opens as an empty one; the failure appears first
    // when saving.
    const std::string path = folder.File("missing/p.krv");
    TIniFile ini(path);
    ini.WriteInteger("Main", "Version", 2);
    EXPECT_THROW(ini.UpdateFile(), EKorvalisError);
    // A failed save must not create the folder on its own.
    EXPECT_FALSE(fs::exists(folder.File("missing")));
    fs::create_directory(folder.File("missing"));
    // Nothing is written between the two calls, so the value can reach the file only if the failed
    // save left the changes marked as unsaved.
    ini.UpdateFile();
    EXPECT_EQ(GetFile(path), "[Main]\r\nVersion=2\r\n");
}

TEST(IniFile, AnErrorBeforeUpdateFileKeepsThePreviousFile)
{
    TTempFolder folder;
    const std::string path = folder.File("p.krv");
    PutFile(path, PreviousFile);
    try {
        TIniFile ini(path);
        // The erase and the write happen in memory. The throw then destroys the store without an
        // UpdateFile, so the old section must still be on disk.
        ini.EraseSection("Main");
        ini.WriteInteger("Main", "Version", 2);
        throw std::runtime_error("the caller's save failed half-way");
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the caller's save failed half-way");
    }
    EXPECT_EQ(GetFile(path), PreviousFile);
    EXPECT_EQ(FolderContents(folder.Path()), std::vector<std::string>{"p.krv"});
}

// A save made while another error unwinds the stack (from a destructor, say)
// reports its own failure and must not end the program: a second exception
// leaving a destructor during unwinding calls std::terminate.
TEST(IniFile, ASaveFailingWhileAnotherErrorUnwindsDoesNotEndTheProgram)
{
    // Checked at compile time, since a destructor that may throw would be a danger during
    // unwinding even if this run did not meet it.
    static_assert(std::is_nothrow_destructible_v<TIniFile>);
    struct TSaveOnExit {
        std::string Path;
        std::string* Report;
        // A destructor is noexcept by default, so the error has to be caught inside it. The text
        // goes out through Report, which points to a string declared before the try block and so
        // outlives this object.
        ~TSaveOnExit()
        {
            TIniFile ini(Path);
            ini.WriteInteger("Main", "Version", 2);
            try {
                ini.UpdateFile();
            } catch (const EKorvalisError& e) {
                *Report = e.what();
            }
            // Released here, during the unwinding, with the change it could not write.
        }
    };
    TTempFolder folder;
    const std::string path = folder.File("missing/p.krv");
    std::string reported;
    try {
        // The object is here for its destructor: the throw below starts the unwinding, which runs
        // the failing save before the catch block is entered.
        [[maybe_unused]] TSaveOnExit save{path, &reported};
        throw std::runtime_error("the first error");
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the first error");
    }
    EXPECT_TRUE(reported.starts_with("Не удаётся записать файл " + path)) << reported;
    // The folder is still empty: the save made neither the missing subfolder nor a temporary file.
    EXPECT_EQ(FolderContents(folder.Path()), std::vector<std::string>{});
}

// A line break would end the key's line and turn the rest of the text into
// lines of their own (a Linux file name may hold one): a key, or a section
// header that moves every later key out of its section.
TEST(IniFile, RefusesLineBreaksThatWouldSplitALine)
{
    // Written as it stands, the first value would read back as FileName=/tmp/a and a [Network]
    // section with CountLayers=99. A lone CR is refused as well as an LF, and the same holds for
    // key and section names.
    const struct {
        const char* Section;
        const char* Ident;
        const char* Value;
    } cases[] = {
        {"Phase1", "FileName", "/tmp/a\n[Network]\nCountLayers=99"},
        {"Phase1", "FileName", "a\rb"},
        {"Phase1", "File\nName", "a"},
        {"Phase\r\n1", "FileName", "a"},
    };
    TTempFolder folder;
    const std::string path = folder.File("p.krv");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        // Restored for each case, so damage done by one case cannot be blamed on the next.
        PutFile(path, PreviousFile);
        try {
            TIniFile ini(path);
            // The write itself must throw, with no UpdateFile needed. If it does not, the failure
            // is recorded and the remaining cases still run.
            ini.WriteString(c.Section, c.Ident, c.Value);
            ADD_FAILURE() << "written without error";
        } catch (const EKorvalisError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Не удаётся записать файл " + path + ": перевод строки в имени или значении");
        }
        EXPECT_EQ(GetFile(path), PreviousFile);
    }
}

TEST(IniFile, ReplacingKeepsThePermissionsOfTheFile)
{
    TTempFolder folder;
    const std::string path = folder.File("p.krv");
    PutFile(path, PreviousFile);
    // Mode 0604, readable by others but not by the group, is unlike the 0600 or 0644 that a new
    // file usually gets. Finding it after the save shows that the mode was carried over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    {
        TIniFile ini(path);
        ini.WriteInteger("Main", "Version", 2);
        ini.UpdateFile();
    }
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

TEST(IniFile, SavingThroughALinkReplacesTheFileItPointsTo)
{
    TTempFolder folder;
    fs::create_directory(folder.File("projects"));
    PutFile(folder.File("projects/p.krv"), PreviousFile);
    // The target is relative, so it counts from the folder of the link and not from the working
    // directory.
    fs::create_symlink("projects/p.krv", folder.File("link.krv"));
    {
        TIniFile ini(folder.File("link.krv"));
        ini.WriteInteger("Main", "Version", 2);
        ini.UpdateFile();
    }
    // Renaming a new file onto the link's own path would put a regular file in its place and leave
    // the project in its folder unchanged.
    EXPECT_TRUE(fs::is_symlink(folder.File("link.krv")));
    EXPECT_EQ(GetFile(folder.File("projects/p.krv")), "; saved before\r\n[Main]\r\nVersion=2\r\n");
    EXPECT_EQ(FolderContents(folder.File("projects")), std::vector<std::string>{"p.krv"});
}

// A link that dangles names the file to create, as a link that resolves names
// the file to replace: the link stays, and so does the next save through it.
TEST(IniFile, SavingThroughADanglingLinkCreatesTheFileItNames)
{
    TTempFolder folder;
    fs::create_directory(folder.File("projects"));
    fs::create_symlink("projects/p.krv", folder.File("link.krv"));
    fs::create_symlink("link.krv", folder.File("chain.krv"));
    // The first round goes through two links, chain.krv to link.krv to the file that does not
    // exist yet, and creates it. The second round uses the shorter way to the same file.
    for (const char* name : {"chain.krv", "link.krv"}) {
        TIniFile ini(folder.File(name));
        // The string_view makes this a comparison of text rather than of pointers. It is false for
        // chain.krv, when there is no file, and true for link.krv, which finds the section just
        // saved.
        EXPECT_EQ(ini.SectionExists("Main"), name == std::string_view("link.krv")) << "created by the first save";
        ini.WriteString("Main", "Saved", name);
        ini.UpdateFile();
    }
    EXPECT_TRUE(fs::is_symlink(folder.File("link.krv")));
    EXPECT_TRUE(fs::is_symlink(folder.File("chain.krv")));
    // Both rounds wrote the same key of one file, so the name from the second round remains.
    EXPECT_EQ(GetFile(folder.File("projects/p.krv")), "[Main]\r\nSaved=link.krv\r\n");
    EXPECT_EQ(FolderContents(folder.File("projects")), std::vector<std::string>{"p.krv"});

    // Here the folder of the target is missing too, so the save cannot create the file. The
    // message names the link, as the caller did.
    fs::create_symlink("missing/p.krv", folder.File("nowhere.krv"));
    TIniFile ini(folder.File("nowhere.krv"));
    ini.WriteString("Main", "Saved", "1");
    try {
        ini.UpdateFile();
        FAIL() << "saved";
    } catch (const EKorvalisError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Не удаётся записать файл " + folder.File("nowhere.krv") + ": папка не существует");
    }
}

} // namespace
