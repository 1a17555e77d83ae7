// The portal search's costs and check terms, worked out once per search: the mass of every
// member row, the drift terms of every story and pair of girders, the plastic moments of every
// joint; the drift and strength values from them are the bits CheckSections computes.
#pragma once

#include <vector>

#include "engine/section_checks.h"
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
    double DriftInverse(int story, int g, int gBelow, int c) const
    {
        if (story == 1) return firstStoryDriftInverse_[g][c];
        return StoryDriftInverse(girderTerm_[story][g][gBelow], columnTerm_[story][c]);
    }
    // Strength ratio of the joint on top of story `joint`.
    double Strength(int joint, int cUpper, int cLower, int g) const
    {
        return StrengthRatio(upperMoment_[joint][cUpper], lowerMoment_[joint][cLower], girderMoment_[g]);
    }
    // The column rule for the column cUpper of story `story` on cLower below it (cUpper <= cLower
    // is the caller's loop): within a tier the same row, at a tier's first story no wider.
    bool ColumnAbove(int story, int cUpper, int cLower) const
    {
        return startsTier_[story] ? outerWidth_[cUpper] <= outerWidth_[cLower] : cUpper == cLower;
    }

    // The greatest reciprocal drift angle of the story and strength ratio of the joint over every
    // choice of the member rows.
    double GreatestDriftInverse(int story) const { return greatestDriftInverse_[story]; }
    double GreatestStrength(int joint) const { return greatestStrength_[joint]; }

    // Story 2..n with the girder gBelow under it: its girder rows in the order of rising
    // reciprocal drift angle, whatever the column. Empty when some term is not a positive number
    // (the order then does not hold).
    const std::vector<int>& GirdersByDriftInverse(int story, int gBelow) const { return girderOrder_[story][gBelow]; }

private:
    void OrderGirders(const MemberRows& rows, int n);
    void FindGreatest(const MemberRows& rows, int n);

    ByStory<bool> startsTier_{};
    ByRow<double> girderCost_{};
    ByStory<ByRow<double>> columnCost_{};
    ByRowPair<double> firstStoryDriftInverse_{};  // (g, c)
    ByStory<ByRowPair<double>> girderTerm_{};     // story 2..n: (g, gBelow)
    ByStory<ByRow<double>> columnTerm_{};
    ByStory<ByRow<double>> upperMoment_{};        // joint: column above
    ByStory<ByRow<double>> lowerMoment_{};        // joint: column below
    ByRow<double> girderMoment_{};
    ByRow<double> outerWidth_{};                  // B of the column rows, mm
    ByStory<ByRow<std::vector<int>>> girderOrder_;
    ByStory<double> greatestDriftInverse_{};
    ByStory<double> greatestStrength_{};
};

}  // namespace tavro::optimise
