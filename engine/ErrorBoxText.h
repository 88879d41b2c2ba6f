// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>

// What the programs' error boxes show, in UTF-8.

// The message of an exception that escaped to the error box: its own, the
// platform's when memory ran out, and "Неизвестная ошибка" for anything that
// is no std::exception.
std::string EscapedErrorMessage(const std::exception_ptr& Error);

// The text of the error box: a full stop is appended when the message's last
// character comes after the full stop in the character table.
std::string ErrorBoxText(const std::string& Message);
