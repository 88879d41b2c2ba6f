// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// An INI-style store on one file, with the rules of the Windows private-profile
// functions: section and key names compare without regard to letter case,
// a missing file reads as empty, writing a key keeps its place and keeps every
// other line of the file. All text in and out is UTF-8.
//
// The file is read once, when the store is opened, and written only by
// UpdateFile, through a temporary file renamed over the old one: a save that
// fails leaves the previous file as it was. A writer calls UpdateFile where it
// can report the error; releasing the store never writes and never throws, so
// changes that were not written (because an error came first, or because the
// write failed) are lost with the store and nothing else is.
//
// A file holds at most MaxWholeFileSize bytes (AtomicFile.h) and
// MaxIniSections section headers (a project has a handful). Its lines number
// at most MaxIniLines, or one per IniBytesPerLine bytes of its text when that
// is more: a line costs the open store about 48 bytes beside its text, so the
// memory of an open store stays within a few times the size of its file, even
// for a hostile file of a line or a section per few bytes; a project's lines
// are far longer (a record index entry such as "IND_1234567=7654321" takes 21
// bytes, a weight about 30), so a record index of tens of millions of records
// fits. A file beyond the limits is neither opened nor written.
//
// A section or key name that occurs more than once: reading and writing use
// the first; EraseSection removes every section of that name.
inline constexpr std::size_t MaxIniLines = std::size_t(1) << 20;
inline constexpr std::size_t IniBytesPerLine = 8;
inline constexpr std::size_t MaxIniSections = 65536;

// The most lines a store of text of that size (in UTF-8) may hold.
constexpr std::size_t MaxIniLinesFor(std::size_t TextSize)
{
    return TextSize / IniBytesPerLine > MaxIniLines ? TextSize / IniBytesPerLine : MaxIniLines;
}

class TIniFile {
public:
    // A missing file (or a dangling link) is an empty store. A file that
    // cannot be read (no permission, a folder, a device, a FIFO, a socket, a
    // file beyond the limits above) fails with "Не удаётся открыть файл
    // <name>: <reason>".
    explicit TIniFile(const std::string& FileName);
    ~TIniFile();

    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const;

    std::string ReadString(std::string_view Section, std::string_view Ident, std::string_view Default) const;
    // A section, name or value holding CR or LF cannot be stored in a line
    // and fails with an error naming the file.
    void WriteString(std::string_view Section, std::string_view Ident, std::string_view Value);
    std::int32_t ReadInteger(std::string_view Section, std::string_view Ident, std::int32_t Default) const;
    void WriteInteger(std::string_view Section, std::string_view Ident, std::int32_t Value);
    bool ReadBool(std::string_view Section, std::string_view Ident, bool Default) const;
    void WriteBool(std::string_view Section, std::string_view Ident, bool Value);
    double ReadFloat(std::string_view Section, std::string_view Ident, double Default) const;
    void WriteFloat(std::string_view Section, std::string_view Ident, double Value);

    // Calls Visit with the name and the value of every key that a read of
    // the section finds (the first of each name), as ReadString gives the
    // value, in the order of the file: a reader of many keys, most of which
    // may be missing, walks what is there instead of asking for each.
    void ForEachKey(std::string_view Section,
                    const std::function<void(std::string_view Name, std::string_view Value)>& Visit) const;
    bool SectionExists(std::string_view Section) const;
    bool ValueExists(std::string_view Section, std::string_view Ident) const;
    void EraseSection(std::string_view Section);

    // Writes the changes made since the last successful UpdateFile; a write
    // that fails raises an error naming the file and keeps the changes, so
    // that a later call can try again.
    void UpdateFile();

private:
    struct TData;
    std::unique_ptr<TData> FData;
};
