// The backward programme over the stories: for every story k and its girder and column, the
// least mass of stories k+1..n that meets every limit but the stiffness ratio, within the
// drift windows: U(k, g, c), the lower bound of the portal search.
#pragma once

#include "optimise/portal_problem.h"

namespace tavro::optimise {

// Fills `table` for k = n..1 (with driftInverseCost, the least sum of the reciprocal drift
// angles of stories k+1..n instead of their mass); the mass programme also the least value
// each story takes within its window (p.leastFeasibleDriftInverse).
void ProgrammeBackward(PortalProblem& p, ByStory<ByRowPair<double>>& table, bool driftInverseCost);
inline void ProgrammeBackward(PortalProblem& p) { ProgrammeBackward(p, p.costToGo, false); }

}  // namespace tavro::optimise
