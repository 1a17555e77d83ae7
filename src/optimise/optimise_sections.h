// The section optimiser: the lightest catalogue sections that meet every design limit, by an
// exact search over the girder and column rows of all stories (optimise_sections.cpp).
#pragma once

#include <string>

#include "engine/design_judgement.h"
#include "model/design_state.h"

namespace tavro {

// Why nothing meets the targets, for the message and for callers that branch on it.
enum class InfeasibleCause {
    None,
    NoSectionCarriesMoment,  // the initial selection found no section (row 42)
    Drift,                   // a story's drift cannot reach the limit
    Strength,                // a joint's strength ratio cannot reach the limit
    Combination,             // each check alone can be met, not all together
    Stiffness,               // drift and strength can be met, but not the stiffness ratios too
    MemberCheck,             // no row meets a member's own checks (stress, deflection, rank)
};

struct OptimiseOutcome {
    bool found = false;
    StoryRows girderRows;  // entries 1..n when found
    StoryRows columnRows;
    double steelMassKg = 0;  // FrameSteelMassKg of the rows found

    InfeasibleCause cause = InfeasibleCause::None;
    int where = 0;            // story (drift, no section) or joint (strength): the one that fails
    double bestValue = 0;     // the best value the catalogue reaches there
    std::string reason;       // the message for the user (Japanese), empty when found

    long labelsExpanded = 0;  // search effort, for benchmarks and tests
};

// Needs a state the calculation has run on (loads, shears, moments, catalogue). Uses neither
// the state's current rows nor its check values: the lower bounds are the rows the initial
// selection picks. The state is not changed.
//
// Allowed rows: 2..41 for every member, at least the initial selection's row, meeting the
// member's own checks (column stress, girder deflection, the minimum rank if any); a column never
// wider than the one below it and never a later catalogue row (ColumnMayStandOn); with column
// tiers of K stories counted from story 1, a column changes only at the first story of a
// tier (K outside 1..7 is taken as the nearer of them). Objective: FrameSteelMassKg.
OptimiseOutcome OptimiseSections(const DesignState& state, const DesignTargets& targets, int columnTiers = 1);

// The same search without the rise of the drift windows' lower ends that settles most cases
// where nothing meets the stiffness limit (see optimise_sections.cpp): the reference the tests
// compare OptimiseSections with. Same answers, often far more labels.
OptimiseOutcome OptimiseSectionsWithoutRise(const DesignState& state, const DesignTargets& targets, int columnTiers = 1);

// True when a column of row upperRow may stand on one of row lowerRow: its outer size no
// larger and its row no later (rows 1..42; anything else is false).
bool ColumnMayStandOn(int upperRow, int lowerRow);

// True when story k is the first of a tier of columnTiers stories counted from story 1
// (every story when columnTiers <= 1).
bool StartsColumnTier(int story, int columnTiers);

// Puts the rows found into the state and runs CheckSections. False (state unchanged) when
// the outcome holds no rows or the state's story count differs from the rows found.
bool ApplyOptimum(DesignState& state, const OptimiseOutcome& outcome);

}  // namespace tavro
