// The windows of the reciprocal drift angles each story may take: opened at the drift limit,
// then narrowed by what the stiffness-ratio limit leaves, so the portal search and the
// backward programme drop designs that cannot meet it.
#pragma once

#include "optimise/portal_problem.h"

namespace tavro::optimise {

// Every story from the drift limit up, without an upper end.
void OpenWindows(PortalProblem& p);

// Narrows the windows by the least and most values each story reaches over the designs the
// backward programme still allows. True when a window narrowed. Needs p.costToGo.
bool NarrowWindows(PortalProblem& p);

enum class Rise { NoDesign, Settled, Rising };
// Raises the windows' lower ends, at most `rounds` times (one backward programme each):
// NoDesign when no design meets the stiffness limit, Settled when the lower ends stopped rising.
// Leaves p.costToGo as it was (stale for the raised windows).
Rise RaiseLeastDriftInverse(PortalProblem& p, int rounds);

}  // namespace tavro::optimise
