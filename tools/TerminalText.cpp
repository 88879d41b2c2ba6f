// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalText.h"

namespace {

// The length of the C1 control (U+0080-U+009F, two bytes C2 80-9F) or DEL at
// Text[i], 0 when there is none.
std::size_t UpperControlAt(std::string_view Text, std::size_t i)
{
    if (Text[i] == '\x7F')
        return 1;
    // The casts matter where char is signed: byte 0x85 would compare as negative. A C2 that ends
    // the text counts as no control.
    if (Text[i] == '\xC2' && i + 1 < Text.size() && static_cast<unsigned char>(Text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(Text[i + 1]) <= 0x9F)
        return 2;
    return 0;
}

} // namespace

std::string PrintableText(std::string_view Utf8)
{
    std::string shown;
    shown.reserve(Utf8.size());
    for (std::size_t i = 0; i < Utf8.size();) {
        // A two-byte control becomes one "?", so no stray continuation byte is left behind.
        if (const std::size_t length = UpperControlAt(Utf8, i)) {
            shown += '?';
            i += length;
        } else {
            // Tab and line feed are below 0x20 and are replaced too.
            shown += static_cast<unsigned char>(Utf8[i]) < 0x20 ? '?' : Utf8[i];
            ++i;
        }
    }
    return shown;
}

std::size_t TerminalWidth(std::string_view Utf8)
{
    std::size_t width = 0;
    // "é" is C3 A9: C3 counts, A9 does not, which gives 1.
    for (const char c : Utf8)
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80; // not a byte continuing a character
    return width;
}

std::string EscapeJsonControls(std::string_view Json)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(Json.size());
    for (std::size_t i = 0; i < Json.size();) {
        if (const std::size_t length = UpperControlAt(Json, i)) {
            const auto code = static_cast<unsigned char>(length == 1 ? 0x7F : Json[i + 1]);
            escaped += "\\u00";
            escaped += Hex[code >> 4];
            escaped += Hex[code & 0x0F];
            i += length;
        } else {
            escaped += Json[i++];
        }
    }
    return escaped;
}
