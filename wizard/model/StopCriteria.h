// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlValues.h"
#include "TrainingRun.h"

#include <array>
#include <cstdint>

class TLearnConfigModel;
class TWizardModel;

// How a stop criterion compares, and so which companion control it has.
enum class TStopKind {
    EpochLimit,   // the network's epoch count has passed the spin field's value
    ErrorBelow,   // an error lies below the threshold in the edit box (strict)
    ShareAtLeast, // the share recognised reaches the spin field's per cent (inclusive)
};

// One stop criterion of the training-settings page: its check box and the
// companion control the box enables, how it compares, where the run finds
// it, its line in the report and its keys in the project file.
struct TStopCriterionInfo {
    TStopKind Kind;
    TCheckBoxValue TLearnConfigModel::*Box;
    TSpinValue TLearnConfigModel::*Count;     // the companion of EpochLimit and ShareAtLeast
    TEditValue TLearnConfigModel::*Threshold; // the companion of ErrorBelow, 0.05 when empty
    double TWizardModel::*Applied;            // the threshold as ApplyLearnConfig converted it
    TStopCriterion TStopCriteria::*Criterion;
    const char* ReportText; // the report's line: the text, the companion's text, the end
    const char* ReportEnd;
    const char* BoxKey; // "Phase4" keys: the box's state, the companion's value
    const char* CompanionKey;
};

// The rows of the table, in the page's order.
enum TStopCriterionRow : std::int32_t {
    scEpoch,
    scMaxTeachErr,
    scMidTeachErr,
    scTeachIdent,
    scMaxTestErr,
    scMidTestErr,
    scTestIdent,
    StopCriterionCount,
};

// The stop criteria, in the order of the page, the report and the project
// file. The run checks them in an order of its own.
extern const std::array<TStopCriterionInfo, StopCriterionCount> StopCriteria;

// The order in which ApplyLearnConfig converts the thresholds: a text that is
// no number stops it there, the ones before stay converted.
inline constexpr std::array<TStopCriterionRow, 4> ThresholdApplyOrder = {scMaxTestErr, scMidTestErr, scMidTeachErr,
                                                                         scMaxTeachErr};

// The companion control of a criterion on a page.
TEditValue& Companion(TLearnConfigModel& Page, const TStopCriterionInfo& Criterion);
const TEditValue& Companion(const TLearnConfigModel& Page, const TStopCriterionInfo& Criterion);
