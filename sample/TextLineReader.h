// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Reads a file line by line through one fixed buffer, so that a file of any
// size is never held whole (a small file gets a buffer of its size). A line ends at CR, at LF or at a CR LF pair (one
// line end, not two); the line end is not part of the line. Only a line longer
// than the buffer makes it grow, to hold that line.
class TTextLineReader {
public:
    // Fails (Opened() is false) when the file cannot be opened for reading or
    // is no regular file.
    static constexpr std::size_t DefaultBufferSize = 1 << 20;
    explicit TTextLineReader(const std::string& FileName, std::size_t BufferSize = DefaultBufferSize);
    ~TTextLineReader();
    TTextLineReader(const TTextLineReader&) = delete;
    TTextLineReader& operator=(const TTextLineReader&) = delete;

    bool Opened() const { return FFile != nullptr; }
    // The file's size when it was opened.
    std::int64_t FileSize() const { return FFileSize; }
    // The bytes of the file behind the lines returned so far.
    std::int64_t Position() const { return FBufferAt + static_cast<std::int64_t>(FStart); }
    // True when reading failed midway (the lines already read stand).
    bool Failed() const { return FFailed; }

    // The next line, valid until the next call; false at the end of the file.
    // The Padding bytes after the line's end can be read too, so that a
    // scanner may load a word at a time; the first of them is the line's end
    // (a CR or an LF), or a zero byte after the file's last line.
    bool ReadTextLine(std::string_view& Line);
    static constexpr std::size_t Padding = 64;

    // The next lines, as many whole ones as the buffer holds, each with its
    // line end (a CR LF pair whole; the file's last line may have none), so
    // that a scanner can find the lines itself; valid until the next call,
    // with the Padding bytes after them readable as above. False at the end
    // of the file. Calls of both kinds can follow one another.
    bool ReadTextLines(std::string_view& Lines);

private:
    bool Refill();
    std::size_t Capacity() const { return FBuffer.size() - Padding; }

    std::FILE* FFile = nullptr;
    std::int64_t FFileSize = 0;
    std::vector<char> FBuffer;
    std::int64_t FBufferAt = 0; // where in the file the buffer's first byte lies
    std::size_t FStart = 0;     // first byte not yet returned
    std::size_t FEnd = 0;       // end of the bytes read
    bool FEof = false;
    bool FFailed = false;
    bool FSkipLF = false; // the last line ended with the buffer's last byte, a CR
    // Positions of the next LF and CR at or after the scan (FEnd: none in the
    // buffer); valid while not behind the scan.
    static constexpr std::size_t Unknown = static_cast<std::size_t>(-1);
    std::size_t FNextLF = Unknown;
    std::size_t FNextCR = Unknown;
};
