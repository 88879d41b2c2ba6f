// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Started with this option and a sample file, the window tests start the
// wizard as the program does, with a short splash, print the first weights
// of its default network, whether the window came up and the record order of
// the sample opened afterwards, and end. Two such starts show what the
// program draws before and after the splash seeds the generator.
inline constexpr const char* StartUpProbeOption = "--start-up-probe";

int ProbeStartUp(const char* SampleFile);
