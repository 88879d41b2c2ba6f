// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Code page 1251 (Cyrillic) to and from UTF-8. Inside the program all text is
// UTF-8; files whose format says so hold 1251 bytes.

// Every byte has a character, so this never fails. Byte 0x98, which the code
// page leaves unassigned, becomes U+0098.
std::string CP1251ToUtf8(std::string_view bytes);

// False when the text is not valid UTF-8 or holds a character that code page
// 1251 cannot show; Result then holds "?" in its place.
bool Utf8ToCP1251(std::string_view utf8, std::string& Result);

// True when every character of the UTF-8 text has a byte in code page 1251.
bool IsCP1251Text(std::string_view utf8);
