// The lightest girder and column rows that meet the drift, stiffness-ratio and strength-ratio
// limits of the portal method, found exactly.
//
// A story's choice is the pair (girder row g, column row c). Drift and strength couple
// neighbouring stories only, so a backward programme over the stories (cost_to_go.h) gives,
// for every (k, g, c), the least mass of stories k+1..n that meets every limit except the
// stiffness ratio: U(k, g, c). The stiffness ratio couples all stories through the mean of the
// reciprocal drift angles; a best-first branch and bound over the stories from the bottom
// (label_search.h) meets it, with U as its bound.
// When the search runs long, the stiffness limit narrows the reciprocal drift angles each
// story may take (drift_windows.h), U is recomputed within them, a few rounds, and the search
// starts again: this settles many cases where no design meets the limit with a far smaller
// search. Where even that search runs long, the windows' lower ends rise, round by round
// (RaiseLeastDriftInverse); when nothing keeps every value that high, no design meets the
// limit, without a search.
// Every drift and strength value is computed by the functions CheckSections uses.
#include "optimise/optimise_sections.h"

#include <algorithm>
#include <memory>

#include "engine/calculation.h"
#include "optimise/cost_to_go.h"
#include "optimise/drift_windows.h"
#include "optimise/infeasible_reason.h"
#include "optimise/label_search.h"
#include "optimise/member_rows.h"
#include "optimise/optimise_messages.h"
#include "optimise/portal_problem.h"
#include "optimise/portal_terms.h"

namespace tavro {
namespace {

using namespace optimise;

constexpr int kNarrowingRounds = 6;
constexpr long kQuickSearchLabels = 200;
constexpr long kNarrowedSearchLabels = 1000;
constexpr int kRiseRounds = 100;

// Everything one search holds: large tables, so on the heap, not on a caller's stack.
struct PortalSearch {
    PortalSearch(const DesignState& s, const DesignTargets& t, const MemberRows& rows, int tiers)
        : terms(s, rows, tiers), problem(s, t, rows, terms), labels(problem)
    {
    }
    PortalTerms terms;
    PortalProblem problem;
    LabelSearch labels;
};

// A long search gets the least sums of the values above each state within the current windows
// (one programme), a sharper stiffness bound than the stories' least values.
void KnowRestSums(PortalProblem& p, bool wanted)
{
    p.restSumsKnown = false;
    if (!wanted) return;
    ProgrammeBackward(p, p.driftInverseToGo, true);
    p.restSumsKnown = true;
}

OptimiseOutcome Run(const DesignState& s, const DesignTargets& t, int tiers, bool rise)
{
    OptimiseOutcome out;
    MemberRows rows;
    if (!FindMemberRows(s, t, rows, out)) return out;
    auto search = std::make_unique<PortalSearch>(s, t, rows, tiers);
    PortalProblem& p = search->problem;
    OpenWindows(p);
    ProgrammeBackward(p);
    // Most searches end within a few labels; a long one is run again within narrowed windows.
    if (!search->labels.Run(out, kQuickSearchLabels)) {
        // Then within narrowed windows, and if that runs long too, within windows whose lower
        // ends have risen (RaiseLeastDriftInverse: where nothing meets the stiffness limit, this
        // often shows it without a search).
        const bool narrow = t.stiffness > 0 && p.n > 1;
        for (int round = 0; narrow && round < kNarrowingRounds && NarrowWindows(p); ++round) ProgrammeBackward(p);
        const long budget = narrow && rise ? kNarrowedSearchLabels : -1;
        KnowRestSums(p, narrow && rise);
        if (!search->labels.Run(out, budget) && RaiseLeastDriftInverse(p, kRiseRounds) != Rise::NoDesign) {
            ProgrammeBackward(p);
            for (int round = 0; round < kNarrowingRounds && NarrowWindows(p); ++round) ProgrammeBackward(p);
            KnowRestSums(p, true);
            search->labels.Run(out, -1);
        }
        p.restSumsKnown = false;
    }
    if (out.found) return out;
    // The reasons read the limits as given.
    OpenWindows(p);
    ProgrammeBackward(p);
    ExplainInfeasible(p, out);
    return out;
}

}  // namespace

bool StartsColumnTier(int story, int columnTiers)
{
    return columnTiers <= 1 || (story - 1) % columnTiers == 0;
}

bool ColumnMayStandOn(int upperRow, int lowerRow)
{
    if (upperRow < 1 || upperRow > kCatalogueRows || lowerRow < 1 || lowerRow > kCatalogueRows) return false;
    const auto columns = ColumnCatalogue();
    return upperRow <= lowerRow &&
           columns[static_cast<std::size_t>(upperRow - 1)].width <= columns[static_cast<std::size_t>(lowerRow - 1)].width;
}

namespace {

OptimiseOutcome Optimise(const DesignState& state, const DesignTargets& targets, int columnTiers, bool rise)
{
    if (!HasValidStoryCount(state)) {
        OptimiseOutcome out;
        out.cause = InfeasibleCause::Combination;
        out.reason = StoryCountOutOfRangeMessage();
        return out;
    }
    // Axial forces of the joints come from the checks; they do not depend on the rows.
    DesignState work = state;
    SelectInitialSections(work);
    CheckSections(work);
    return Run(work, targets, std::clamp(columnTiers, kMinColumnTiers, kMaxColumnTiers), rise);
}

}  // namespace

OptimiseOutcome OptimiseSections(const DesignState& state, const DesignTargets& targets, int columnTiers)
{
    return Optimise(state, targets, columnTiers, true);
}

OptimiseOutcome OptimiseSectionsWithoutRise(const DesignState& state, const DesignTargets& targets, int columnTiers)
{
    return Optimise(state, targets, columnTiers, false);
}

bool ApplyOptimum(DesignState& state, const OptimiseOutcome& outcome)
{
    if (!outcome.found || !HasValidStoryCount(state)) return false;
    for (int k = 1; k <= state.storyCount; ++k) {
        if (outcome.girderRows[k] < optimise::kLowRow || outcome.girderRows[k] > optimise::kHighRow) return false;
        if (outcome.columnRows[k] < optimise::kLowRow || outcome.columnRows[k] > optimise::kHighRow) return false;
    }
    for (int k = 1; k <= state.storyCount; ++k) {
        state.girderSectionIndex[k] = outcome.girderRows[k];
        state.columnSectionIndex[k] = outcome.columnRows[k];
    }
    CheckSections(state);
    return true;
}

}  // namespace tavro
