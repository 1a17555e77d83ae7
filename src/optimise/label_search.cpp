// The portal search. A partial design (stories 1..k chosen) is a label (mass so far, sum of
// the reciprocal drift angles so far, least of them so far) at its state (k, g(k), c(k)); its
// priority is mass + U(k, g, c), a lower bound of every completion, since U drops only the
// stiffness limit. A complete design enters the queue only if it meets the stiffness limit as
// CheckSections computes it, so the first complete design popped is the lightest there is.
// Two prunings keep the search small, and neither drops a design that could be completed
// within the limits:
//   - dominance: a label is dropped when another at the same state has no more mass, no
//     larger sum and no smaller least value (the rest of the design sees only the state, the
//     sum and the least value; floating-point addition and division are monotonic, so the
//     comparison holds bit for bit);
//   - stiffness bound: the values still to come are at least their least attainable values
//     (or, where known, the least sum the stories above reach from the label's state, if that
//     is more), so the final mean is at least (sum + those)/n; a least value below the limit times
//     that mean cannot recover, and the stories to come must reach it too (raising their
//     bounds, repeated to a fixed point; a relative margin of 1e-9 covers rounding).
#include "optimise/label_search.h"

#include <algorithm>
#include <cstddef>

#include "engine/section_checks.h"

namespace tavro::optimise {

// False when a design whose stories 1..story have this sum and least value of the reciprocal
// drift angles cannot meet the stiffness limit however the stories above are chosen.
bool LabelSearch::StiffnessBoundHolds(int story, int g, int c, double driftInverseSum, double leastDriftInverse) const
{
    if (!(p_.t.stiffness > 0)) return true;
    ByStory<double> least = p_.leastFeasibleDriftInverse;
    double rest = 0;
    for (int j = story + 1; j <= p_.n; ++j) rest += least[j];
    // The least sum the stories above reach from this state, where known for these windows.
    const double restFromState = p_.restSumsKnown ? p_.driftInverseToGo[story][g][c] : 0;
    for (int round = 0; round < 8; ++round) {
        const double needed = p_.t.stiffness * (driftInverseSum + std::max(rest, restFromState)) / p_.n * kBoundMargin;
        if (leastDriftInverse < needed) return false;
        double raised = 0;
        for (int j = story + 1; j <= p_.n; ++j) {
            if (p_.terms.GreatestDriftInverse(j) < needed) return false;
            least[j] = std::max(least[j], needed);
            raised += least[j];
        }
        if (!(raised > rest)) break;
        rest = raised;
    }
    return true;
}

// The stiffness ratios of a complete design (a label of story n, not yet stored), each as
// CheckSections computes it.
bool LabelSearch::MeetsStiffness(const Label& leaf) const
{
    const double mean = leaf.driftInverseSum / p_.n;
    if (!(leaf.driftInverse / mean >= p_.t.stiffness)) return false;
    for (int l = leaf.parent; l >= 0; l = labels_[static_cast<std::size_t>(l)].parent) {
        if (!(labels_[static_cast<std::size_t>(l)].driftInverse / mean >= p_.t.stiffness)) return false;
    }
    return true;
}

bool LabelSearch::Dominated(const Label& l) const
{
    for (const Kept& o : atState_[l.story][l.girder][l.column]) {
        if (o.mass <= l.mass && o.driftInverseSum <= l.driftInverseSum && o.leastDriftInverse >= l.leastDriftInverse) {
            return true;
        }
    }
    return false;
}

void LabelSearch::Push(const Label& l, double costToGo)
{
    const int id = static_cast<int>(labels_.size());
    labels_.push_back(l);
    atState_[l.story][l.girder][l.column].push_back({l.mass, l.driftInverseSum, l.leastDriftInverse});
    queue_.push({l.mass + costToGo, l.story, id});
}

// The best-first search within the current windows. False when it expanded `budget` labels
// without an answer (the labels are then cleared for another run); true when it found the
// optimum (out holds it) or showed there is none.
bool LabelSearch::Run(OptimiseOutcome& out, long budget)
{
    labels_.clear();
    queue_ = {};
    for (int k = 1; k <= p_.n; ++k) {
        for (int g = kLowRow; g <= kHighRow; ++g) {
            for (int c = kLowRow; c <= kHighRow; ++c) atState_[k][g][c].clear();
        }
    }
    for (int g : p_.rows.girders[1]) {
        for (int c : p_.rows.columns[1]) {
            const double u = p_.costToGo[1][g][c];
            const double d = p_.terms.DriftInverse(1, g, g, c);
            if (u == kInf || !p_.InWindow(1, d)) continue;
            const Label l{0 + (p_.terms.ColumnCost(1, c) + p_.terms.GirderCost(g)), kDriftInverseSumStart + d, d, -1, 1, g, c, d};
            if (p_.n == 1 ? !MeetsStiffness(l) : !StiffnessBoundHolds(1, g, c, l.driftInverseSum, l.leastDriftInverse)) continue;
            if (!Dominated(l)) Push(l, u);
        }
    }
    for (long expanded = 0; !queue_.empty(); ++expanded) {
        if (expanded == budget) return false;
        const QueueEntry top = queue_.top();
        queue_.pop();
        const Label parent = labels_[static_cast<std::size_t>(top.label)];
        if (parent.story == p_.n) {
            out.found = true;
            out.steelMassKg = parent.mass;
            for (int l = top.label; l >= 0; l = labels_[static_cast<std::size_t>(l)].parent) {
                const Label& x = labels_[static_cast<std::size_t>(l)];
                out.girderRows[x.story] = static_cast<std::int16_t>(x.girder);
                out.columnRows[x.story] = static_cast<std::int16_t>(x.column);
            }
            return true;
        }
        ++out.labelsExpanded;
        const int k = parent.story + 1;
        for (int cu : p_.rows.columns[k]) {
            if (cu > parent.column) break;
            if (!p_.terms.ColumnAbove(k, cu, parent.column)) continue;
            if (!(p_.terms.Strength(parent.story, cu, parent.column, parent.girder) >= p_.t.strength)) continue;
            const double columnMass = p_.terms.ColumnCost(k, cu);
            for (int gu : p_.rows.girders[k]) {
                const double u = p_.costToGo[k][gu][cu];
                if (u == kInf) continue;
                const double d = p_.terms.DriftInverse(k, gu, parent.girder, cu);
                if (!p_.InWindow(k, d)) continue;
                const Label child{parent.mass + (columnMass + p_.terms.GirderCost(gu)), parent.driftInverseSum + d,
                                  std::min(parent.leastDriftInverse, d), top.label, k, gu, cu, d};
                if (k == p_.n ? !MeetsStiffness(child) : !StiffnessBoundHolds(k, gu, cu, child.driftInverseSum, child.leastDriftInverse)) {
                    continue;
                }
                if (!Dominated(child)) Push(child, u);
            }
        }
    }
    return true;
}

}  // namespace tavro::optimise
