// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The byte-order mark that editors may write at the start of a UTF-8 file.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view Text);
