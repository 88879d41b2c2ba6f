// SPDX-License-Identifier: MIT
#include "IniFiles.h"

#include "AtomicFile.h"
#include "CP1251.h"
#include "CaseFold.h"
#include "Conversions.h"
#include "Errors.h"
#include "FileMessages.h"
#include "Translation.h"

#include <algorithm>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

std::string TooManyLinesReason(std::size_t textSize)
{
    return Tr("Files", "больше ") + IntToStr(static_cast<std::int64_t>(MaxIniLinesFor(textSize))) +
        Tr("Files", " строк");
}

std::string TooManySectionsReason()
{
    return Tr("Files", "больше ") + IntToStr(MaxIniSections) + Tr("Files", " разделов");
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s)
{
    std::size_t begin = 0, end = s.size();
    while (begin < end && IsBlank(s[begin]))
        ++begin;
    while (end > begin && IsBlank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

// Two scans of the whole text: find_first_of would scan its set once per character.
bool HasLineBreak(std::string_view s)
{
    return s.find('\n') != std::string_view::npos || s.find('\r') != std::string_view::npos;
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

// Text that the store writes, in large blocks that never move, so that a
// written line costs no allocation of its own. A line rewritten again leaves
// its old text behind until the store is released.
class TArena {
public:
    char* Allocate(std::size_t size)
    {
        if (size > FLeft) {
            const std::size_t block = std::max<std::size_t>(size, 1 << 20);
            FBlocks.push_back(std::make_unique_for_overwrite<char[]>(block));
            FNext = FBlocks.back().get();
            FLeft = block;
        }
        char* text = FNext;
        FNext += size;
        FLeft -= size;
        return text;
    }

private:
    std::vector<std::unique_ptr<char[]>> FBlocks;
    char* FNext = nullptr;
    std::size_t FLeft = 0;
};

// One line of the file without its line end. The text of a line as read lies
// in the text of the whole file, which the store keeps; a line that the store
// writes has its text in the store's arena. A key line also knows where its
// name and its value (both trimmed) lie in the text.
struct TLine {
    const char* Data = nullptr;
    std::uint32_t Size = 0;
    std::uint32_t NameBegin = 0, NameEnd = 0, ValueBegin = 0, ValueEnd = 0;
    bool IsKey = false;
    bool IsFirst = false; // the first key of its name in its section: the one that lookups find

    std::string_view Text() const { return std::string_view(Data, Size); }
    std::string_view Name() const { return Text().substr(NameBegin, NameEnd - NameBegin); }
    std::string_view Value() const { return Text().substr(ValueBegin, ValueEnd - ValueBegin); }

    // Reading trims a value and drops one pair of matching quotes, so a value
    // that would lose something that way is written inside double quotes.
    void SetKey(std::string_view name, std::string_view value, TArena& arena)
    {
        const bool quoted = !value.empty() &&
            (IsBlank(value.front()) || IsBlank(value.back()) ||
             (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()));
        const std::size_t size = name.size() + 1 + value.size() + (quoted ? 2 : 0);
        char* text = arena.Allocate(size);
        char* out = std::copy(name.begin(), name.end(), text);
        *out++ = '=';
        if (quoted)
            *out++ = '"';
        out = std::copy(value.begin(), value.end(), out);
        if (quoted)
            *out++ = '"';
        Data = text;
        Size = static_cast<std::uint32_t>(size);
        IsKey = true;
        NameBegin = 0;
        NameEnd = static_cast<std::uint32_t>(name.size());
        // The value as it stands in the line, quotes included, as for a line read.
        ValueBegin = NameEnd + 1;
        ValueEnd = static_cast<std::uint32_t>(size);
    }
};

// The key lines of one section by name, with open addressing: a slot holds a
// line number and the hash of the folded name, so a lookup touches one flat
// array and growing the table never hashes a name again.
class TKeyIndex {
public:
    bool Empty() const { return FCount == 0; }

    // The line of the first key with that name, or npos.
    std::size_t Find(std::string_view name, std::uint32_t hash, const std::vector<TLine>& lines) const
    {
        if (FSlots.empty())
            return std::string_view::npos;
        const std::size_t mask = FSlots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const TSlot& slot = FSlots[i];
            if (slot.Line == 0)
                return std::string_view::npos;
            if (slot.Hash == hash && EqualFolded(lines[slot.Line - 1].Name(), name))
                return slot.Line - 1;
        }
    }

    // Adds a name that Find does not know.
    void Add(std::uint32_t hash, std::size_t line)
    {
        if (2 * (FCount + 1) > FSlots.size())
            Grow();
        Place(TSlot{static_cast<std::uint32_t>(line + 1), hash});
        ++FCount;
    }

private:
    struct TSlot {
        std::uint32_t Line; // line number + 1; 0 marks a free slot
        std::uint32_t Hash;
    };

    void Place(TSlot slot)
    {
        const std::size_t mask = FSlots.size() - 1;
        std::size_t i = slot.Hash & mask;
        while (FSlots[i].Line != 0)
            i = (i + 1) & mask;
        FSlots[i] = slot;
    }

    void Grow()
    {
        std::vector<TSlot> old(FSlots.empty() ? 16 : 2 * FSlots.size(), TSlot{0, 0});
        old.swap(FSlots);
        for (const TSlot& slot : old)
            if (slot.Line != 0)
                Place(slot);
    }

    std::vector<TSlot> FSlots;
    std::size_t FCount = 0;
};

// A section header with the lines up to the next header. The first section of
// a file holds the lines before any header; it has no name and no keys.
struct TSection {
    bool HasHeader = false;
    std::string Header; // the header line as it stands in the file
    std::string FoldedName;
    std::vector<TLine> Lines;
    TKeyIndex Keys;
    std::size_t LastKey = 0; // index of the last key line, valid when there are keys
    // The line after the last key found: a network is read and written in
    // the order of its keys, so the next key is nearly always there.
    mutable std::size_t Next = 0;

    // The line of the first key with that name, or npos.
    std::size_t FindKey(std::string_view name) const
    {
        if (Next < Lines.size() && Lines[Next].IsFirst && EqualFolded(Lines[Next].Name(), name))
            return Next++;
        const std::size_t line = Keys.Find(name, HashFolded(name), Lines);
        if (line != std::string_view::npos)
            Next = line + 1;
        return line;
    }
};

// Lines are split at LF; a CR before it belongs to the line end.
TLine ParseLine(std::string_view line, bool& isHeader, std::string_view& headerName)
{
    TLine result;
    result.Data = line.data();
    result.Size = static_cast<std::uint32_t>(line.size());
    isHeader = false;
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';')
        return result;
    if (t.front() == '[') {
        const std::size_t close = t.rfind(']');
        if (close != std::string_view::npos) {
            isHeader = true;
            headerName = Trim(t.substr(1, close - 1));
        }
        return result;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return result;
    const std::string_view name = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    result.IsKey = true;
    result.NameBegin = static_cast<std::uint32_t>(name.data() - line.data());
    result.NameEnd = static_cast<std::uint32_t>(result.NameBegin + name.size());
    result.ValueBegin = static_cast<std::uint32_t>(value.data() - line.data());
    result.ValueEnd = static_cast<std::uint32_t>(result.ValueBegin + value.size());
    return result;
}

std::string_view DecodeValue(std::string_view value)
{
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

struct TIniFile::TData {
    std::string FileName;
    std::string Text; // the file as read, in UTF-8: the lines that were read lie in it
    std::list<TSection> Sections;
    // Folded section name -> the first section of that name.
    std::unordered_map<std::string, std::list<TSection>::iterator> Index;
    TArena Arena;
    bool Modified = false;
    // The section found last and its name as the caller spelled it: callers
    // name the same section many times in a row.
    mutable TSection* LastSection = nullptr;
    mutable std::string LastSectionName;

    void Parse(std::string_view text);
    TSection* FindSection(std::string_view name) const;
    const TLine* FindKey(std::string_view section, std::string_view ident) const;
    std::string Compose() const;
};

void TIniFile::TData::Parse(std::string_view text)
{
    Sections.emplace_back();
    TSection* current = &Sections.back();
    // Counted before anything is allocated for them.
    const std::size_t lines =
        std::count(text.begin(), text.end(), '\n') + (text.empty() || text.back() == '\n' ? 0 : 1);
    if (lines > MaxIniLinesFor(text.size()))
        RaiseError(CannotOpenFileMessage(FileName, TooManyLinesReason(text.size())));
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        if (end > pos && text[end - 1] == '\r')
            --end;
        bool isHeader;
        std::string_view headerName;
        TLine line = ParseLine(text.substr(pos, end - pos), isHeader, headerName);
        pos = next;
        if (isHeader) {
            if (Sections.size() > MaxIniSections)
                RaiseError(CannotOpenFileMessage(FileName, TooManySectionsReason()));
            TSection& section = Sections.emplace_back();
            section.HasHeader = true;
            section.FoldedName = FoldCase(headerName);
            section.Header = std::string(line.Text());
            Index.try_emplace(section.FoldedName, std::prev(Sections.end()));
            current = &section;
            continue;
        }
        current->Lines.push_back(line);
        const TLine& added = current->Lines.back();
        if (added.IsKey && current->HasHeader) {
            const std::size_t index = current->Lines.size() - 1;
            const std::uint32_t hash = HashFolded(added.Name());
            if (current->Keys.Find(added.Name(), hash, current->Lines) == std::string_view::npos) {
                current->Keys.Add(hash, index);
                current->Lines.back().IsFirst = true;
            }
            current->LastKey = index;
        }
    }
}

// Names are trimmed, as in the file, wherever they come in.
TSection* TIniFile::TData::FindSection(std::string_view name) const
{
    if (LastSection && name == LastSectionName)
        return LastSection;
    const auto found = Index.find(FoldCase(Trim(name)));
    if (found == Index.end())
        return nullptr;
    LastSection = &*found->second;
    LastSectionName.assign(name);
    return LastSection;
}

const TLine* TIniFile::TData::FindKey(std::string_view section, std::string_view ident) const
{
    const TSection* s = FindSection(section);
    if (!s)
        return nullptr;
    const std::size_t line = s->FindKey(Trim(ident));
    return line == std::string_view::npos ? nullptr : &s->Lines[line];
}

std::string TIniFile::TData::Compose() const
{
    std::size_t size = 0;
    for (const TSection& section : Sections) {
        size += section.Header.size() + 2;
        for (const TLine& line : section.Lines)
            size += line.Size + 2;
    }
    std::string text;
    text.reserve(size);
    for (const TSection& section : Sections) {
        if (section.HasHeader)
            text.append(section.Header).append("\r\n");
        for (const TLine& line : section.Lines)
            text.append(line.Text()).append("\r\n");
    }
    return text;
}

TIniFile::TIniFile(const std::string& FileName) : FData(std::make_unique<TData>())
{
    FData->FileName = FileName;
    // A file that exists but cannot be read is refused here, so that it is
    // never replaced by a store that could not see its content.
    std::string bytes, reason;
    if (!ReadWholeFile(FileName, bytes, reason))
        RaiseError(CannotOpenFileMessage(FileName, reason));
    if (std::string_view(bytes).starts_with(Utf8Bom)) {
        bytes.erase(0, Utf8Bom.size());
        FData->Text = std::move(bytes);
    } else {
        FData->Text = CP1251ToUtf8(bytes);
    }
    FData->Parse(FData->Text);
}

TIniFile::~TIniFile() = default;

const std::string& TIniFile::FileName() const
{
    return FData->FileName;
}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Ident, std::string_view Default) const
{
    const TLine* line = FData->FindKey(Section, Ident);
    return std::string(line ? DecodeValue(line->Value()) : Default);
}

void TIniFile::WriteString(std::string_view Section, std::string_view Ident, std::string_view Value)
{
    // A line break would end the line early and make the rest of the text a
    // line of its own: another key, or a section header that moves every
    // later key out of its section. Windows names cannot hold one; a Linux
    // file name can.
    if (HasLineBreak(Section) || HasLineBreak(Ident) || HasLineBreak(Value))
        RaiseError(CannotWriteFileMessage(FData->FileName, Tr("Files", "перевод строки в имени или значении")));
    TSection* found = FData->FindSection(Section);
    if (!found) {
        Section = Trim(Section);
        found = &FData->Sections.emplace_back();
        found->HasHeader = true;
        found->Header.append("[").append(Section).append("]");
        found->FoldedName = FoldCase(Section);
        FData->Index.emplace(found->FoldedName, std::prev(FData->Sections.end()));
    }
    TSection& section = *found;
    Ident = Trim(Ident);
    const std::size_t key = section.FindKey(Ident);
    if (key != std::string_view::npos) {
        TLine& line = section.Lines[key];
        if (DecodeValue(line.Value()) != Value) {
            // The name keeps its spelling; its old text stays in place, so it can be copied from.
            line.SetKey(line.Name(), Value, FData->Arena);
            FData->Modified = true;
        }
        return;
    }
    // A new key goes after the last key of its section; in a section without
    // keys, after the comments that follow the header. Only lines that are not
    // keys move, so the key positions stay valid.
    std::size_t position;
    if (!section.Keys.Empty()) {
        position = section.LastKey + 1;
    } else {
        position = section.Lines.size();
        while (position > 0 && Trim(section.Lines[position - 1].Text()).empty())
            --position;
    }
    TLine line;
    line.SetKey(Ident, Value, FData->Arena);
    line.IsFirst = true;
    section.Lines.insert(section.Lines.begin() + static_cast<std::ptrdiff_t>(position), line);
    section.Keys.Add(HashFolded(Ident), position);
    section.LastKey = position;
    FData->Modified = true;
}

std::int32_t TIniFile::ReadInteger(std::string_view Section, std::string_view Ident, std::int32_t Default) const
{
    const TLine* line = FData->FindKey(Section, Ident);
    std::int32_t value;
    return line && TryStrToInt(DecodeValue(line->Value()), value) ? value : Default;
}

void TIniFile::WriteInteger(std::string_view Section, std::string_view Ident, std::int32_t Value)
{
    WriteString(Section, Ident, IntToStr(Value));
}

bool TIniFile::ReadBool(std::string_view Section, std::string_view Ident, bool Default) const
{
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteBool(std::string_view Section, std::string_view Ident, bool Value)
{
    WriteString(Section, Ident, Value ? "1" : "0");
}

double TIniFile::ReadFloat(std::string_view Section, std::string_view Ident, double Default) const
{
    const TLine* line = FData->FindKey(Section, Ident);
    double value;
    return line && TryStrToFloat(DecodeValue(line->Value()), value) ? value : Default;
}

void TIniFile::WriteFloat(std::string_view Section, std::string_view Ident, double Value)
{
    WriteString(Section, Ident, FloatToStr(Value));
}

void TIniFile::ForEachKey(std::string_view Section,
                          const std::function<void(std::string_view Name, std::string_view Value)>& Visit) const
{
    const TSection* section = FData->FindSection(Section);
    if (!section)
        return;
    for (const TLine& line : section->Lines)
        if (line.IsKey && line.IsFirst)
            Visit(line.Name(), DecodeValue(line.Value()));
}

bool TIniFile::SectionExists(std::string_view Section) const
{
    return FData->FindSection(Section) != nullptr;
}

bool TIniFile::ValueExists(std::string_view Section, std::string_view Ident) const
{
    return FData->FindKey(Section, Ident) != nullptr;
}

void TIniFile::EraseSection(std::string_view Section)
{
    // Every section of that name goes, so that no later duplicate comes to light.
    const std::string folded = FoldCase(Trim(Section));
    if (FData->Index.erase(folded) == 0)
        return;
    FData->LastSection = nullptr;
    FData->Sections.remove_if([&](const TSection& s) { return s.HasHeader && s.FoldedName == folded; });
    FData->Modified = true;
}

void TIniFile::UpdateFile()
{
    if (!FData->Modified)
        return;
    // What cannot be opened again is not written.
    std::size_t lines = 0;
    for (const TSection& section : FData->Sections)
        lines += (section.HasHeader ? 1 : 0) + section.Lines.size();
    // The first section of the store holds the lines before any header.
    if (FData->Sections.size() > MaxIniSections + 1)
        RaiseError(CannotWriteFileMessage(FData->FileName, TooManySectionsReason()));
    const std::string text = FData->Compose();
    if (lines > MaxIniLinesFor(text.size()))
        RaiseError(CannotWriteFileMessage(FData->FileName, TooManyLinesReason(text.size())));
    std::string bytes;
    if (!Utf8ToCP1251(text, bytes)) {
        // Something has no byte in code page 1251: the whole file goes out as
        // UTF-8, marked as such, so that nothing is lost.
        bytes.clear();
        bytes.reserve(Utf8Bom.size() + text.size());
        bytes.append(Utf8Bom).append(text);
    }
    ReplaceFileAtomically(FData->FileName, bytes);
    FData->Modified = false;
}
