// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TWizardModel;
struct TSample;

// What the commands share of the wizard: its random generator, its way from
// page to page and its field names.

// Seeds the generator with Seed, or from the clock as the wizard does at its
// start; returns the seed, with which the same draws can be made again.
std::uint64_t SeedGenerator(std::optional<std::uint64_t> Seed);

// Moves to Page as the user would: Next (which applies the page it leaves)
// up to it, or Prev (which applies nothing) back to it.
void MoveToPage(TWizardModel& Model, std::int32_t Page);

// The index of the first of Names equal to Name without regard to letter
// case, as the project file finds its fields; -1 when none is.
std::int32_t FindName(const std::vector<std::string>& Names, const std::string& Name);

// The names of the sample's fields, in order.
std::vector<std::string> FieldNames(const TSample& Sample);

// Splits NAME=VALUE at its last "=" (a field name may hold one, a value
// never does); an EUsageError names Option when there is none.
std::pair<std::string, std::string> SplitAssignment(const std::string& Option, const std::string& Text);
