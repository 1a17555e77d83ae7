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
// s x mean >= s (start + S) / n, S the least sum over the designs within the windows that meet
// every other limit; in particular its least value m. With every value at least a, S can only
// grow: raising the windows' lower ends round by round drops no design that meets every limit
// (a margin of 1e-9 covers the different order of the additions).
// Each round also bounds the values from above: a design with least value m has its sum at
// most n m / s - start and its other n - 1 values at least m, so none above
// m (n / s - n + 1) - start (rising with m for s below 1; from 1 up no design meets the limit
// at all). For m anywhere in [a, y] that is at most y (n / s - n + 1) - start. The least sum
// under that cap shows m outside [a, y] when nothing is left, else lifts a to its own bound (at
// most y), never less far than the plain least sum would; y grows while whole stretches drop out.
// NoDesign when m has no room left below the least story's greatest value (m is at most it):
// no design meets the stiffness limit. Settled when a stops rising (the design of the
// least sum then meets the limit, up to rounding). The rise may be slow (a few per cent a
// round) but each round is one programme, far cheaper than the labels a search without it
// expands where nothing meets the limit.
Rise RaiseLeastDriftInverse(PortalProblem& p, int rounds)
{
    const double n = p.n;
    const double s = p.t.stiffness;
    // The least value m of a design that meets the limit is at most every story's greatest.
    double most = kInf;
    for (int k = 1; k <= p.n; ++k) most = std::min({most, p.terms.GreatestDriftInverse(k), p.high[k]});
    constexpr double kUp = 1 + 1e-9;
    double stretch = 1.1;
    for (int round = 0; round < rounds; ++round) {
        double a = kInf;
        for (int k = 1; k <= p.n; ++k) a = std::min(a, p.low[k]);
        const double y = a * stretch;
        const double cap = (y * (n / s - n + 1) - kDriftInverseSumStart) * kUp;
        const ByStory<double> high = p.high;
        for (int k = 1; k <= p.n; ++k) p.high[k] = std::min(p.high[k], cap);
        const double sum = LeastDriftInverseSum(p);
        p.high = high;
        // No m in [a, y] when nothing is left (m above y), else none below the least sum's bound.
        if (sum == kInf && y >= most) return Rise::NoDesign;
        const double next = sum == kInf ? y : std::min(y, s * (kDriftInverseSumStart + sum) / n * kBoundMargin);
        if (next > most) return Rise::NoDesign;
        bool raised = false;
        for (int k = 1; k <= p.n; ++k) {
            if (next > p.low[k]) p.low[k] = next, raised = true;
        }
        if (!raised) return Rise::Settled;
        stretch = next == y ? stretch * stretch : std::max(1.01, 1 + 2 * (next / a - 1));
    }
    return Rise::Rising;
}

}  // namespace tavro::optimise
