// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLineReader.h"

#include "RegularFile.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

TTextLineReader::TTextLineReader(const std::string& FileName, std::size_t BufferSize)
{
    std::string reason;
    FFile = OpenRegularFile(FileName, reason);
    struct stat status;
    if (FFile && fstat(fileno(FFile), &status) == 0)
        FFileSize = status.st_size;
    FBuffer.resize(static_cast<std::size_t>(std::min(FFileSize + 1, static_cast<std::int64_t>(BufferSize))) + Padding);
}

TTextLineReader::~TTextLineReader()
{
    if (FFile)
        std::fclose(FFile);
}

// Moves the unreturned bytes to the front and reads more after them; grows the
// buffer when a single line fills it. False when nothing more could be read.
bool TTextLineReader::Refill()
{
    if (FEof)
        return false;
    if (FStart > 0) {
        std::memmove(FBuffer.data(), FBuffer.data() + FStart, FEnd - FStart);
        FBufferAt += static_cast<std::int64_t>(FStart);
        FEnd -= FStart;
        FStart = 0;
    }
    if (FEnd == Capacity())
        FBuffer.resize(Capacity() * 2 + Padding);
    const std::size_t got = std::fread(FBuffer.data() + FEnd, 1, Capacity() - FEnd, FFile);
    if (got < Capacity() - FEnd) {
        FEof = true;
        FFailed = std::ferror(FFile) != 0;
    }
    if (FSkipLF && got > 0) {
        if (FBuffer[FEnd] == '\n')
            ++FStart;
        FSkipLF = false;
    }
    FEnd += got;
    FBuffer[FEnd] = '\0';
    return got > 0;
}

bool TTextLineReader::ReadTextLine(std::string_view& Line)
{
    std::size_t scanned = FStart;
    for (;;) {
        const char* data = FBuffer.data();
        // The next LF and the next CR are searched for with memchr, each only
        // when the one found before lies behind: a file of one kind of line
        // end is not searched to the end of the buffer for the other at
        // every line.
        if (FNextLF == Unknown || FNextLF < scanned) {
            const void* lf = std::memchr(data + scanned, '\n', FEnd - scanned);
            FNextLF = lf ? static_cast<const char*>(lf) - data : FEnd;
        }
        if (FNextCR == Unknown || FNextCR < scanned) {
            const void* cr = std::memchr(data + scanned, '\r', FEnd - scanned);
            FNextCR = cr ? static_cast<const char*>(cr) - data : FEnd;
        }
        const std::size_t p = std::min(FNextLF, FNextCR);
        if (p < FEnd) {
            Line = std::string_view(data + FStart, p - FStart);
            FStart = p + 1;
            if (data[p] == '\r') {
                if (FStart < FEnd)
                    FStart += data[FStart] == '\n';
                else
                    FSkipLF = true;
            }
            return true;
        }
        const std::size_t pending = FEnd - FStart;
        if (!Refill()) {
            if (pending == 0)
                return false;
            Line = std::string_view(FBuffer.data() + FStart, pending);
            FStart = FEnd;
            return true;
        }
        scanned = FStart + pending;
        FNextLF = FNextCR = Unknown;
    }
}

bool TTextLineReader::ReadTextLines(std::string_view& Lines)
{
    for (;;) {
        const char* data = FBuffer.data();
        // The last line end of the buffer, searched for from its end: a
        // line is short beside the buffer.
        std::size_t last = FEnd;
        while (last > FStart && data[last - 1] != '\n' && data[last - 1] != '\r')
            --last;
        if (last > FStart) {
            Lines = std::string_view(data + FStart, last - FStart);
            FStart = last;
            // A CR before the buffer's end is no pair's first half, or the
            // LF after it would be the last line end.
            FSkipLF = data[last - 1] == '\r' && last == FEnd;
            FNextLF = FNextCR = Unknown;
            return true;
        }
        const std::size_t pending = FEnd - FStart;
        if (!Refill()) {
            if (pending == 0)
                return false;
            Lines = std::string_view(FBuffer.data() + FStart, pending);
            FStart = FEnd;
            return true;
        }
    }
}
