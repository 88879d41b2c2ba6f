// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Text with %1 ... %9 replaced by the values in order, as Qt's arg() does:
// a translated sentence puts the names and numbers where its language wants
// them. A marker without a value stays as it is.
std::string Substitute(std::string_view Text, std::initializer_list<std::string_view> Values);
