// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class TWizardModel;

// The plain-text summary of the whole configuration that the report page
// shows: the sample file, the input and target fields with their
// normalisation, the network, the training settings and the stop criteria
// that are switched on. Texts of boxes are copied as they stand.
std::vector<std::string> ConfigurationReport(const TWizardModel& Model);
