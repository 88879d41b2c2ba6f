// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the batch tool writes to a terminal comes partly from the user's files
// (field names, cells quoted in messages). A control character there (an
// escape sequence, a carriage return, one of the C1 controls U+0080-U+009F
// that some terminals obey) could recolour or rewrite the terminal, so none
// reaches it.

// UTF-8 text with every control character (C0, DEL, C1) shown as "?".
std::string PrintableText(std::string_view Utf8);

// The columns UTF-8 text takes on a terminal: one for each character.
std::size_t TerminalWidth(std::string_view Utf8);

// JSON text with DEL and the C1 controls escaped as \u00XX, as JSON allows;
// the C0 controls are escaped by every JSON writer already.
std::string EscapeJsonControls(std::string_view Json);
