// The drift windows. Every design that meets the stiffness-ratio limit s has each reciprocal
// drift angle at least s x the mean of them all; the windows keep what that leaves each story.
#include "optimise/drift_windows.h"

#include <algorithm>
#include <memory>

#include "engine/section_checks.h"
#include "optimise/cost_to_go.h"

namespace tavro::optimise {

void OpenWindows(PortalProblem& p)
{
    for (int k = 1; k <= p.n; ++k) {
        p.low[k] = p.t.drift;
        p.high[k] = kInf;
    }
}

// The stiffness limit asks every reciprocal drift angle d(k) to be at least s x mean. Over
// the designs U still allows, story k reaches only [least(k), most(k)] (a forward pass over
// the states that can be reached from story 1 and completed to story n), so
//   d(k) >= s (start + sum of least) / n, and
//   sum of d <= n min(k) most(k) / s - start, so d(k) <= that - sum over j != k of least(j).
// Narrowing the windows to these (with a margin for rounding) drops no design that meets
// every limit. True when a window narrowed; an empty window leaves nothing reachable.
bool NarrowWindows(PortalProblem& p)
{
    ByStory<double> least{}, most{};
    for (int k = 1; k <= p.n; ++k) least[k] = kInf, most[k] = -kInf;
    auto reached = std::make_unique<ByRowPair<char>>();
    auto below = std::make_unique<ByRowPair<char>>();  // (g of story k, c of story k+1)
    for (int g : p.rows.girders[1]) {
        for (int c : p.rows.columns[1]) {
            const double d = p.terms.DriftInverse(1, g, g, c);
            const bool ok = p.costToGo[1][g][c] != kInf && p.InWindow(1, d);
            (*reached)[g][c] = ok;
            if (ok) least[1] = std::min(least[1], d), most[1] = std::max(most[1], d);
        }
    }
    for (int k = 1; k < p.n; ++k) {
        const int up = k + 1;
        for (int g : p.rows.girders[k]) {
            for (int cu : p.rows.columns[up]) {
                char any = 0;
                for (int c : p.rows.columns[k]) {
                    if (c < cu || !(*reached)[g][c] || !p.terms.ColumnAbove(up, cu, c)) continue;
                    if (p.terms.Strength(k, cu, c, g) >= p.t.strength) {
                        any = 1;
                        break;
                    }
                }
                (*below)[g][cu] = any;
            }
        }
        for (int gu : p.rows.girders[up]) {
            for (int cu : p.rows.columns[up]) {
                char ok = 0;
                if (p.costToGo[up][gu][cu] != kInf) {
                    for (int g : p.rows.girders[k]) {
                        if (!(*below)[g][cu]) continue;
                        const double d = p.terms.DriftInverse(up, gu, g, cu);
                        if (!p.InWindow(up, d)) continue;
                        ok = 1;
                        least[up] = std::min(least[up], d);
                        most[up] = std::max(most[up], d);
                    }
                }
                (*reached)[gu][cu] = ok;
            }
        }
    }
    double leastSum = kDriftInverseSumStart, leastMost = kInf;
    for (int k = 1; k <= p.n; ++k) {
        if (least[k] == kInf) return false;  // nothing reaches story k: U already says so
        leastSum += least[k];
        leastMost = std::min(leastMost, most[k]);
    }
    constexpr double kUp = 1 + 1e-9;
    const double low = p.t.stiffness * leastSum / p.n * kBoundMargin;
    const double sumCap = (p.n * leastMost / p.t.stiffness - kDriftInverseSumStart) * kUp;
    bool narrowed = false;
    for (int k = 1; k <= p.n; ++k) {
        const double high = (sumCap - (leastSum - kDriftInverseSumStart - least[k])) * kUp;
        if (low > p.low[k]) p.low[k] = low, narrowed = true;
        if (high < p.high[k]) p.high[k] = high, narrowed = true;
    }
    return narrowed;
}

namespace {

// The least sum of the reciprocal drift angles over the designs within the windows that meet
// every limit but the stiffness ratio (the backward programme with the values as cost).
double LeastDriftInverseSum(PortalProblem& p)
{
    ProgrammeBackward(p, p.driftInverseToGo, true);
    double sum = kInf;
    for (int g : p.rows.girders[1]) {
        for (int c : p.rows.columns[1]) {
            const double d = p.terms.DriftInverse(1, g, g, c);
            const double rest = p.driftInverseToGo[1][g][c];
            if (rest != kInf && p.InWindow(1, d)) sum = std::min(sum, d + rest);
        }
    }
    return sum;
}

}  // namespace

// Every design that meets the stiffness limit has each reciprocal drift angle at least
// s x mean >= a = s (start + S) / n, S the least sum over the designs within the windows that
// meet every other limit. With every value at least a, S can only grow, and a with it:
// raising the windows' lower ends to a, round by round, drops no design that meets every limit
// (a margin of 1e-9 covers the different order of the additions). NoDesign when nothing keeps
// every value at least a: no design meets the stiffness limit. Settled when a stops rising
// (the design of the least sum then meets the limit, up to rounding). The rise may be slow
// (a few per cent a round) but each round is one programme, far cheaper than the labels a
// search without it expands where nothing meets the limit.
Rise RaiseLeastDriftInverse(PortalProblem& p, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        const double sum = LeastDriftInverseSum(p);
        if (sum == kInf) return Rise::NoDesign;
        const double a = p.t.stiffness * (kDriftInverseSumStart + sum) / p.n * kBoundMargin;
        bool raised = false;
        for (int k = 1; k <= p.n; ++k) {
            if (a > p.low[k]) p.low[k] = a, raised = true;
        }
        if (!raised) return Rise::Settled;
    }
    return Rise::Rising;
}

}  // namespace tavro::optimise
