// The design moments in two parts, the combination and the evening-out, and the shares
// and combination rule they use: what ComputeDesignMoments runs and the record shows.
#pragma once

#include "model/design_state.h"

namespace tavro {

// Shares of the story moment Q H / 2 taken by the column top and bottom of a story, and
// the factor on the bottom share (1.4 at a fixed base of STKR columns, 1 elsewhere).
struct SeismicShare {
    double top = 0;
    double bottom = 0;
    double baseFactor = 1;
};

// The shares of story 1..n for the state's story count, base type and grade. A pin base
// takes no moment at the bottom of story 1 (bottom 0).
SeismicShare StorySeismicShare(const DesignState& state, int story);

// The larger of vertical + seismic and 1.5 x vertical; a tie keeps the sum.
double CombinedDesignMoment(double vertical, double seismic);

// Steps 1 to 6: vertical and seismic moments and their combination, before the evening-out.
void ComputeCombinedDesignMoments(DesignState& state);
// Step 7: one upward pass, each member's design moment at least the one above it.
void EvenOutDesignMoments(DesignState& state);

}  // namespace tavro
