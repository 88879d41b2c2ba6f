// SPDX-License-Identifier: MIT
#include "CP1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Unicode code points of the bytes 0x80 ... 0xFF.
constexpr std::array<char16_t, 128> HighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

// Decodes one UTF-8 character at text[i]; advances i. False on a malformed sequence.
bool DecodeUtf8(std::string_view text, std::size_t& i, char32_t& c)
{
    const auto lead = static_cast<std::uint8_t>(text[i]);
    int length;
    if (lead < 0x80) {
        c = lead;
        length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
        c = lead & 0x1F;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        c = lead & 0x0F;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        c = lead & 0x07;
        length = 4;
    } else {
        ++i;
        return false;
    }
    if (i + length > text.size()) {
        i = text.size();
        return false;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            i += k;
            return false;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += length;
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= Smallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// The UTF-8 form of every byte, padded to four bytes so that each is copied
// whole without a branch on its length.
struct TUtf8Form {
    char Bytes[4];
    std::uint32_t Size;
};

constexpr std::array<TUtf8Form, 256> Utf8Forms = [] {
    std::array<TUtf8Form, 256> forms{};
    for (std::size_t b = 0; b < forms.size(); ++b) {
        const char32_t c = b < 0x80 ? static_cast<char32_t>(b) : HighHalf[b - 0x80];
        TUtf8Form& form = forms[b];
        if (c < 0x80)
            form = {{static_cast<char>(c), 0, 0, 0}, 1};
        else if (c < 0x800)
            form = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0, 0}, 2};
        else
            form = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F)), 0},
                    3};
    }
    return forms;
}();

int EncodeByte(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<int>(c - 0x0410 + 0xC0);
    for (int b = 0; b < 0x40; ++b)
        if (HighHalf[b] == c)
            return 0x80 + b;
    return -1;
}

// Length of the run of ASCII bytes at the start of the text, which both
// directions copy unchanged (project files are mostly ASCII).
std::size_t AsciiRun(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && static_cast<std::uint8_t>(text[n]) < 0x80)
        ++n;
    return n;
}

} // namespace

std::string CP1251ToUtf8(std::string_view bytes)
{
    std::size_t size = 0;
    for (char ch : bytes)
        size += Utf8Forms[static_cast<std::uint8_t>(ch)].Size;
    // Written straight into its place, eight bytes at a time: eight ASCII
    // bytes (most of a project file) are copied as they are, any other eight
    // byte by byte as four bytes of their form each, without a branch on the
    // byte, so that a text of mixed bytes (a table in code page 1251, or
    // garbage) costs no mispredicted branch per character.
    std::string out(size + 3, '\0');
    char* next = out.data();
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    const auto convert = [&](const char* until) {
        for (; in < until; ++in) {
            const TUtf8Form& form = Utf8Forms[static_cast<std::uint8_t>(*in)];
            std::memcpy(next, form.Bytes, 4);
            next += form.Size;
        }
    };
    for (; end - in >= 8;) {
        std::uint64_t word;
        std::memcpy(&word, in, 8);
        if ((word & 0x8080808080808080u) == 0) {
            std::memcpy(next, in, 8);
            next += 8;
            in += 8;
        } else {
            convert(in + 8);
        }
    }
    convert(end);
    out.resize(size);
    return out;
}

bool Utf8ToCP1251(std::string_view utf8, std::string& Result)
{
    Result.clear();
    Result.reserve(utf8.size());
    bool exact = true;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t run = AsciiRun(utf8.substr(i));
        Result.append(utf8.substr(i, run));
        i += run;
        if (i == utf8.size())
            break;
        char32_t c = 0;
        const int b = DecodeUtf8(utf8, i, c) ? EncodeByte(c) : -1;
        if (b < 0) {
            exact = false;
            Result += '?';
        } else {
            Result += static_cast<char>(b);
        }
    }
    return exact;
}

bool IsCP1251Text(std::string_view utf8)
{
    std::string ignored;
    return Utf8ToCP1251(utf8, ignored);
}
