// SPDX-License-Identifier: MIT
#include "CaseFold.h"

#include <cstdint>

namespace {

// Every capital letter that folds lies below U+0800, so it is one byte of
// ASCII or a two-byte UTF-8 sequence, and so is its small letter.
char32_t FoldCodePoint(char32_t c)
{
    const bool even = c % 2 == 0;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) // Latin-1 capitals, without the multiplication sign
        return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) { // Latin Extended-A: capital and small letter side by side
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        if (c == 0x178)
            return 0xFF;
        const bool capitalOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        return capitalOdd != even ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) // Greek capitals
        return c + 0x20;
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 37;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 63;
    if (c >= 0x400 && c <= 0x40F) // Ѐ ... Џ, Ё among them
        return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) // А ... Я
        return c + 0x20;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return even ? c + 1 : c;
    if (c == 0x4C0)
        return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE)
        return even ? c : c + 1;
    return c;
}

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

} // namespace

std::string FoldCase(std::string_view utf8)
{
    std::string result(utf8);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto lead = static_cast<std::uint8_t>(result[i]);
        if (lead < 0x80) {
            result[i] = FoldAscii(result[i]);
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < result.size()) {
            const auto next = static_cast<std::uint8_t>(result[i + 1]);
            if ((next & 0xC0) != 0x80)
                continue;
            const char32_t c = (char32_t(lead & 0x1F) << 6) | (next & 0x3F);
            const char32_t folded = FoldCodePoint(c);
            result[i] = static_cast<char>(0xC0 | (folded >> 6));
            result[i + 1] = static_cast<char>(0x80 | (folded & 0x3F));
            ++i;
        }
    }
    return result;
}

// Names are nearly always ASCII: those are folded byte by byte, the rest
// through FoldCase.
bool EqualFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false; // folding keeps the length
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!IsAscii(a[i]) || !IsAscii(b[i]))
            return FoldCase(a.substr(i)) == FoldCase(b.substr(i));
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

std::uint32_t HashFolded(std::string_view text)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL; // FNV-1a
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsAscii(text[i])) {
            const std::string folded = FoldCase(text.substr(i));
            for (char c : folded)
                hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
            break;
        }
        hash = (hash ^ static_cast<unsigned char>(FoldAscii(text[i]))) * 0x100000001B3ULL;
    }
    // FNV leaves the low bits weak; mix them, as table indices come from there.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    return static_cast<std::uint32_t>(hash);
}
