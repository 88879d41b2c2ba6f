// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Folds UTF-8 text to small letters so that names can be compared without
// regard to letter case: Latin (ASCII, Latin-1, Latin Extended-A), Greek and
// Cyrillic (Ё and ё included). The mapping does not depend on the locale.
// Anything else, malformed sequences included, is copied unchanged.
std::string FoldCase(std::string_view utf8);

// As FoldCase(a) == FoldCase(b), without building the folded texts.
bool EqualFolded(std::string_view a, std::string_view b);

// A hash of FoldCase(text), without building the folded text.
std::uint32_t HashFolded(std::string_view text);
