// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Writes a project as the wizard would after training a network to add two
// numbers from 0 to 100: inputs s1 and s2, target res, each linear, a 2-10-1
// network trained until its root-mean-square error on random pairs is below 1.
// The same network every time: the generator starts from a fixed state.
void WriteSumProject(const std::string& FileName);
