// The portal search's costs and check terms, from the catalogue and the functions
// CheckSections uses.
#include "optimise/portal_terms.h"

#include <cstddef>

#include "engine/section_checks.h"

namespace tavro::optimise {

PortalTerms::PortalTerms(const DesignState& s, const MemberRows& rows, int tiers) : tiers_(tiers)
{
    const int n = s.storyCount;
    const auto girders = GirderCatalogue();
    const auto columns = ColumnCatalogue();
    for (int r = kLowRow; r <= kHighRow; ++r) {
        girderCost_[r] = girders[static_cast<std::size_t>(r - 1)].massPerMetre * s.spanCalcDirection;
        girderMoment_[r] = GirderPlasticMoment(s, r);
        outerWidth_[r] = columns[static_cast<std::size_t>(r - 1)].width;
    }
    const double strength = ColumnDesignStrength(s, s.upperColumnDesignStrength);
    for (int k = 1; k <= n; ++k) {
        for (int c = kLowRow; c <= kHighRow; ++c) {
            columnCost_[k][c] = columns[static_cast<std::size_t>(c - 1)].massPerMetre * s.storyHeights[k];
            if (k >= 2) columnTerm_[k][c] = StoryDriftColumnTerm(s, k, c);
            if (k <= n - 1) {
                upperMoment_[k][c] = ColumnPlastic(s, c, s.upperColumnAxialForce[k], strength).plasticMoment;
                lowerMoment_[k][c] = ColumnPlastic(s, c, s.lowerColumnAxialForce[k], strength).plasticMoment;
            }
        }
        if (k >= 2) {
            for (int g : rows.girders[k]) {
                for (int gb : rows.girders[k - 1]) girderTerm_[k][g][gb] = StoryDriftGirderTerm(s, k, g, gb);
            }
        }
    }
    for (int g : rows.girders[1]) {
        for (int c : rows.columns[1]) firstStoryDriftInverse_[g][c] = StoryDrift(s, 1, g, g, c).inverse;
    }
}

double PortalTerms::DriftInverse(int story, int g, int gBelow, int c) const
{
    if (story == 1) return firstStoryDriftInverse_[g][c];
    return StoryDriftInverse(girderTerm_[story][g][gBelow], columnTerm_[story][c]);
}

bool PortalTerms::ColumnAbove(int story, int cUpper, int cLower) const
{
    return StartsColumnTier(story, tiers_) ? outerWidth_[cUpper] <= outerWidth_[cLower] : cUpper == cLower;
}

double PortalTerms::Strength(int joint, int cUpper, int cLower, int g) const
{
    return StrengthRatio(upperMoment_[joint][cUpper], lowerMoment_[joint][cLower], girderMoment_[g]);
}

}  // namespace tavro::optimise
