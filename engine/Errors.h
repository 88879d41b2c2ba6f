// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// The one exception type of the system. what() is the message in UTF-8,
// exactly as it is shown to the user.
class EKorvalisError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Messages that the platform's runtime gives for arithmetic and range faults.
inline constexpr const char* MsgInvalidFloatOp = "Invalid floating point operation";
inline constexpr const char* MsgFloatDivByZero = "Floating point division by zero";
inline constexpr const char* MsgFloatOverflow = "Floating point overflow";
inline constexpr const char* MsgRangeError = "Range check error";
// The platform's message when memory runs out.
inline constexpr const char* MsgOutOfMemory = "Out of memory";

[[noreturn]] void RaiseError(const std::string& message);
