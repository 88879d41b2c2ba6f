// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Binds a socket to the name Path; the name stays after the socket closes,
// as a file that no reader can open.
void MakeSocket(const std::string& Path);
