// The rows each member may take on its own, the lower bounds every search of the optimiser
// starts from: at least the initial selection's row, a column at least every column above it,
// and the member's own checks (column stress, girder deflection, the least rank if any).
#pragma once

#include <vector>

#include "engine/design_limits.h"
#include "optimise/catalogue_rows.h"
#include "optimise/optimise_sections.h"

namespace tavro::optimise {

struct MemberRows {
    ByStory<std::vector<int>> girders;  // rows each girder may take, ascending
    ByStory<std::vector<int>> columns;
};

// The rows of every member of a calculated state. False when a member has none: out then
// holds the cause, the story and the message.
bool FindMemberRows(const DesignState& s, const DesignTargets& t, MemberRows& rows, OptimiseOutcome& out);

}  // namespace tavro::optimise
