// Why the portal search found no rows: the first check no choice of rows reaches (drift,
// strength ratio), else the combination of them, else the stiffness ratio, with where it
// fails, the best value there and the message.
#pragma once

#include "optimise/portal_problem.h"

namespace tavro::optimise {

// Needs p.costToGo and the extremes of a backward programme within the open windows.
void ExplainInfeasible(const PortalProblem& p, OptimiseOutcome& out);

}  // namespace tavro::optimise
