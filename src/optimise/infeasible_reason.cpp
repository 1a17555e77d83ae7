// Why the portal search found no rows.
#include "optimise/infeasible_reason.h"

#include "engine/calculation.h"
#include "optimise/optimise_messages.h"

namespace tavro::optimise {
namespace {

// The lightest design that meets every limit but the stiffness ratio, by U.
bool LightestIgnoringStiffness(const PortalProblem& p, StoryRows& girders, StoryRows& columns)
{
    // Story 1 takes the (g, c) pair with the least own girder and column cost plus U(1, g, c),
    // skipping pairs that have no completion (U infinite) or whose reciprocal drift angle falls
    // outside story 1's window; ties keep the first pair in row order, since only a strictly
    // smaller total replaces best.
    double best = kInf;
    int bg = 0, bc = 0;
    for (int g : p.rows.girders[1]) {
        for (int c : p.rows.columns[1]) {
            const double u = p.costToGo[1][g][c];
            if (u == kInf || !p.InWindow(1, p.terms.DriftInverse(1, g, g, c))) continue;
            const double total = p.terms.GirderCost(g) + p.terms.ColumnCost(1, c) + u;
            if (total < best) best = total, bg = g, bc = c;
        }
    }
    if (best == kInf) return false;
    girders[1] = static_cast<std::int16_t>(bg);
    columns[1] = static_cast<std::int16_t>(bc);
    // Each story above is chosen given the one below: a column row no later than c (rows ascend,
    // so the loop stops at the first larger one) that ColumnAbove allows and that gives joint k a
    // strength ratio meeting the limit, then the girder minimising own cost plus U, with drift
    // depending on the girder below too.
    for (int k = 1; k < p.n; ++k) {
        const int up = k + 1;
        const int g = girders[k], c = columns[k];
        double bestNext = kInf;
        int ng = 0, nc = 0;
        for (int cu : p.rows.columns[up]) {
            if (cu > c) break;
            // Written as !(x >= limit), so a NaN strength ratio also rejects the column.
            if (!p.terms.ColumnAbove(up, cu, c) || !(p.terms.Strength(k, cu, c, g) >= p.t.strength)) continue;
            for (int gu : p.rows.girders[up]) {
                const double u = p.costToGo[up][gu][cu];
                if (u == kInf || !p.InWindow(up, p.terms.DriftInverse(up, gu, g, cu))) continue;
                const double total = p.terms.GirderCost(gu) + p.terms.ColumnCost(up, cu) + u;
                if (total < bestNext) bestNext = total, ng = gu, nc = cu;
            }
        }
        // A story with finite U but no qualifying successor makes the whole chain fail.
        if (bestNext == kInf) return false;
        girders[up] = static_cast<std::int16_t>(ng);
        columns[up] = static_cast<std::int16_t>(nc);
    }
    return true;
}

}  // namespace

void ExplainInfeasible(const PortalProblem& p, OptimiseOutcome& out)
{
    const bool suggestBcr = p.s.columnGradeChoice == 0;
    // The first failure wins: drift per story, then strength per joint, then combination, then
    // stiffness; e.g. a drift limit of 200 and a best of 180 at story 2 gives cause Drift, where
    // 2, bestValue 180.
    for (int k = 1; k <= p.n; ++k) {
        const double best = p.terms.GreatestDriftInverse(k);
        if (!(best >= p.t.drift)) {
            out.cause = InfeasibleCause::Drift;
            out.where = k;
            out.bestValue = best;
            out.reason = DriftOutOfReachMessage(k, best, p.t.drift);
            return;
        }
    }
    // Joints run 1..n-1 only; the roof has no column above it.
    for (int k = 1; k <= p.n - 1; ++k) {
        const double best = p.terms.GreatestStrength(k);
        if (!(best >= p.t.strength)) {
            out.cause = InfeasibleCause::Strength;
            out.where = k;
            out.bestValue = best;
            out.reason = StrengthOutOfReachMessage(k, best, p.t.strength, suggestBcr);
            return;
        }
    }
    StoryRows girders, columns;
    if (!LightestIgnoringStiffness(p, girders, columns)) {
        // where and bestValue keep their defaults here.
        out.cause = InfeasibleCause::Combination;
        out.reason = CombinationOutOfReachMessage(p.t.drift, p.t.strength, suggestBcr);
        return;
    }
    DesignState lightest = p.s;
    for (int k = 1; k <= p.n; ++k) {
        lightest.girderSectionIndex[k] = girders[k];
        lightest.columnSectionIndex[k] = columns[k];
    }
    // Recomputes the stiffness ratios of the lightest chain from the copied state.
    CheckSections(lightest);
    int worst = 1;
    for (int k = 2; k <= p.n; ++k) {
        // Keeps the lower story on ties and takes a NaN ratio as worst: ratios 0.7, 0.5, 0.5 give
        // story 2.
        if (!(lightest.stiffnessRatio[k] >= lightest.stiffnessRatio[worst])) worst = k;
    }
    out.cause = InfeasibleCause::Stiffness;
    out.where = worst;
    out.bestValue = lightest.stiffnessRatio[worst];
    out.reason = StiffnessOutOfReachMessage(p.t.stiffness, worst, out.bestValue);
}

}  // namespace tavro::optimise
