// SPDX-License-Identifier: MIT
#include "Errors.h"

// Throws the message as an EKorvalisError, so control never returns here.
void RaiseError(const std::string& message)
{
    throw EKorvalisError(message);
}
