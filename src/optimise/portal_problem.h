// What the portal search's parts share: the state, the limits, the member rows and terms, the
// windows of the reciprocal drift angles each story may take, and the backward programme's
// tables.
#pragma once

#include "engine/design_limits.h"
#include "optimise/catalogue_rows.h"
#include "optimise/member_rows.h"
#include "optimise/portal_terms.h"

namespace tavro::optimise {

struct PortalProblem {
    PortalProblem(const DesignState& state, const DesignTargets& targets, const MemberRows& memberRows,
                  const PortalTerms& portalTerms)
        : s(state), t(targets), n(state.storyCount), rows(memberRows), terms(portalTerms)
    {
    }

    bool InWindow(int story, double d) const { return d >= low[story] && d <= high[story]; }

    const DesignState& s;
    const DesignTargets t;
    const int n;
    const MemberRows& rows;
    const PortalTerms& terms;

    // The reciprocal drift angles a story may take: the drift limit, narrowed by what the
    // stiffness limit leaves (drift_windows.h).
    ByStory<double> low{};
    ByStory<double> high{};

    ByStory<ByRowPair<double>> costToGo{};          // U(k, g, c): least mass of stories k+1..n
    ByStory<ByRowPair<double>> driftInverseToGo{};  // least sum of the values of stories k+1..n
    bool restSumsKnown = false;                     // driftInverseToGo is for the current windows
    // The least value each story takes within its window, over every choice (the last mass
    // programme's windows).
    ByStory<double> leastFeasibleDriftInverse{};
};

}  // namespace tavro::optimise
