// The record of a calculation as one JSON object (the calculator's --trace): conditions,
// levels, stories, joints and the judgement, keys in English camelCase, numbers in their
// shortest round-trip form.
#pragma once

#include <string>

#include "engine/calculation_record.h"

namespace tavro::cli {

// {"conditions": {...}, "levels": [...], "stories": [...], "joints": [...], "judgement": {...}};
// arrays from level, story and joint 1 up; values that are not finite numbers are null.
// Two-space indentation, ends with a line feed.
std::string CalculationRecordJson(const CalculationRecord& record);

// The names the JSON uses for the rows' origin: "initialSelection", "buildingFile",
// "handChange", "optimiser".
const char* RowsOriginName(RowsOrigin origin);

}  // namespace tavro::cli
