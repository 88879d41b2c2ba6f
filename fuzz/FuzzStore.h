// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FuzzSupport.h"

#include <string>

class TIniFile;
class TNeuralNetworkINI;

// What the store's fuzz targets share beyond FuzzSupport.h: the comparison of
// two networks and the budget of what an input may cost.

// A float that is finite in both and reads the same in its 15 digits.
void RequireSameText(double A, double B, const std::string& What);
// Two networks of the same shape, rates and weights, to their 15 digits.
void RequireSameNetwork(const TNeuralNetworkINI& A, const TNeuralNetworkINI& B);

// Whether loading the project the store holds stays within what a fuzzer's
// input should cost: networks beyond 10,000 layers or 50,000 weights and more
// than 2,000 fields take long to load, and their cost is the benchmarks'
// business. Both the network page's sizes ("Phase3", as stored and as the
// wizard's box of at most 10 hidden layers takes them) and the trained
// network ("Network") count.
bool ProjectWithinBudget(const TIniFile& Ini);
// The same for the trained network alone.
bool NetworkWithinBudget(const TIniFile& Ini);
