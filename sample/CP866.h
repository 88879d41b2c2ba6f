// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Code page 866 (the Russian DOS code page) to UTF-8: old dBase and Paradox
// tables keep their field names in it. Every byte has a character.
std::string CP866ToUtf8(std::string_view bytes);
