// The portal search's costs and check terms, worked out once per search: the mass of every
// member row, the drift terms of every story and pair of girders, the plastic moments of every
// joint; the drift and strength values from them are the bits CheckSections computes.
#pragma once

#include "optimise/catalogue_rows.h"
#include "optimise/member_rows.h"

namespace tavro::optimise {

class PortalTerms {
public:
    // s: a calculated state (the joints' axial forces from its checks); tiers 1..7.
    PortalTerms(const DesignState& s, const MemberRows& rows, int tiers);

    double GirderCost(int g) const { return girderCost_[g]; }
    double ColumnCost(int story, int c) const { return columnCost_[story][c]; }
    // Reciprocal drift angle of the story with girder g on top, gBelow under it (ignored for
    // story 1) and column c. Rows must be in the member's rows.
    double DriftInverse(int story, int g, int gBelow, int c) const;
    // Strength ratio of the joint on top of story `joint`.
    double Strength(int joint, int cUpper, int cLower, int g) const;
    // The column rule for the column cUpper of story `story` on cLower below it (cUpper <= cLower
    // is the caller's loop): within a tier the same row, at a tier's first story no wider.
    bool ColumnAbove(int story, int cUpper, int cLower) const;

private:
    const int tiers_;
    ByRow<double> girderCost_{};
    ByStory<ByRow<double>> columnCost_{};
    ByRowPair<double> firstStoryDriftInverse_{};  // (g, c)
    ByStory<ByRowPair<double>> girderTerm_{};     // story 2..n: (g, gBelow)
    ByStory<ByRow<double>> columnTerm_{};
    ByStory<ByRow<double>> upperMoment_{};        // joint: column above
    ByStory<ByRow<double>> lowerMoment_{};        // joint: column below
    ByRow<double> girderMoment_{};
    ByRow<double> outerWidth_{};                  // B of the column rows, mm
};

}  // namespace tavro::optimise
