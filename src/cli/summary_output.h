// The calculator's summary: per story the chosen sections and every check value against
// its limit with OK/NG, and the frame's steel mass; as a text table or one JSON object.
#pragma once

#include <string>

#include "engine/design_judgement.h"
#include "model/design_state.h"

namespace tavro::cli {

// UTF-8 text, LF line ends; values shown rounded down so a value short of its limit never
// reads as the limit.
std::string SummaryText(const DesignState& state, const DesignTargets& targets);

// {"stories": [...], "limits": {...}, "allOk": ..., "steelMassKg": ...}; stories from story 1
// up; a check value that is not a number is null.
std::string SummaryJson(const DesignState& state, const DesignTargets& targets);

}  // namespace tavro::cli
