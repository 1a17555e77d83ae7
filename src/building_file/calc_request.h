// What one calculator input asks for, checked and turned into the screens' entry record,
// plus the sections chosen after the calculation and the limits the design is judged by. ParseCalcRequest reads the input JSON.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design_limits.h"
#include "engine/screen_entries.h"
#include "model/design_conditions.h"
#include "model/design_state.h"

namespace tavro {

inline constexpr std::int16_t kPinBase = 1;
inline constexpr std::int16_t kFixedBase = 2;

struct CalcRequest {
    ScreenEntries entries;                     // as the two input screens would hold them
    std::int16_t columnBaseType = kFixedBase;  // 1 pin, 2 fixed
    std::vector<std::int16_t> girderSections;  // story 1 first; empty = keep the initial selection
    std::vector<std::int16_t> columnSections;
    DesignTargets targets;  // "targets" and "minRank": the limits judged against
    int columnTiers = 1;    // "columnTiers": the optimiser's column tiers, 1..7
    DesignConditions conditions;  // "seismicZone", "soilType", "route", "C0", "diaphragm", "snow", "wind",
                                  // "girderGrade", "liveLoadUnits"
    std::vector<double> calcSpans;                 // "calcSpans": bays 1..10, m; empty = one bay of L
    AnalysisMode analysis = AnalysisMode::Portal;  // "analysis"
};

struct InputError {
    std::string where;    // JSON path ("storyHeights[2]", "floors[0].use") or "line 3, column 5"
    std::string message;  // what is wrong and what is allowed
};

struct ParsedRequest {
    bool ok = false;
    CalcRequest request;  // valid when ok
    InputError error;     // set when not ok
};

// Reads and checks the input document; the first fault found is reported.
ParsedRequest ParseCalcRequest(std::string_view jsonText);

}  // namespace tavro
