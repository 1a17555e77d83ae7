// The backward programme. Drift and strength couple neighbouring stories only: the reciprocal
// drift angle of story k+1 needs g(k), g(k+1), c(k+1); the strength ratio of joint k needs
// c(k), c(k+1), g(k); the column rule needs c(k) and c(k+1). The inner minimum splits in two
// (first over the girder above for each column above, then over the column above), so each
// story costs 2 x 40^3 steps.
#include "optimise/cost_to_go.h"

#include <algorithm>
#include <memory>

namespace tavro::optimise {

void ProgrammeBackward(PortalProblem& p, ByStory<ByRowPair<double>>& table, bool driftInverseCost)
{
    const int n = p.n;
    const PortalTerms& terms = p.terms;
    for (int k = 1; k <= n; ++k) {
        for (int g = kLowRow; g <= kHighRow; ++g) table[k][g].fill(kInf);
        p.leastFeasibleDriftInverse[k] = kInf;
        p.greatestDriftInverse[k] = -kInf;
        p.greatestStrength[k] = -kInf;
    }
    for (int g : p.rows.girders[n]) {
        for (int c : p.rows.columns[n]) table[n][g][c] = 0;
    }
    auto above = std::make_unique<ByRowPair<double>>();  // (g of story k, c of story k+1)
    for (int k = n - 1; k >= 1; --k) {
        const int up = k + 1;
        // Least mass of stories k+1..n for each girder of story k and column above it.
        for (int g : p.rows.girders[k]) {
            for (int cu : p.rows.columns[up]) {
                double best = kInf;
                for (int gu : p.rows.girders[up]) {
                    if (driftInverseCost && table[up][gu][cu] == kInf) continue;  // (extremes: the mass programme that follows)
                    const double d = terms.DriftInverse(up, gu, g, cu);
                    p.greatestDriftInverse[up] = std::max(p.greatestDriftInverse[up], d);
                    if (!p.InWindow(up, d)) continue;
                    p.leastFeasibleDriftInverse[up] = std::min(p.leastFeasibleDriftInverse[up], d);
                    const double rest = table[up][gu][cu];
                    if (rest == kInf) continue;
                    best = std::min(best, (driftInverseCost ? d : terms.GirderCost(gu)) + rest);
                }
                (*above)[g][cu] = best;
            }
        }
        // Then over the column above, with the strength ratio of joint k and the column rule.
        for (int g : p.rows.girders[k]) {
            for (int c : p.rows.columns[k]) {
                double best = kInf;
                for (int cu : p.rows.columns[up]) {
                    if (cu > c) break;
                    if (!terms.ColumnAbove(up, cu, c) || (driftInverseCost && (*above)[g][cu] == kInf)) continue;
                    const double ratio = terms.Strength(k, cu, c, g);
                    p.greatestStrength[k] = std::max(p.greatestStrength[k], ratio);
                    if (!(ratio >= p.t.strength)) continue;
                    const double rest = (*above)[g][cu];
                    if (rest == kInf) continue;
                    best = std::min(best, (driftInverseCost ? 0 : terms.ColumnCost(up, cu)) + rest);
                }
                table[k][g][c] = best;
            }
        }
    }
    for (int g : p.rows.girders[1]) {
        for (int c : p.rows.columns[1]) {
            const double d = terms.DriftInverse(1, g, g, c);
            p.greatestDriftInverse[1] = std::max(p.greatestDriftInverse[1], d);
            if (p.InWindow(1, d)) p.leastFeasibleDriftInverse[1] = std::min(p.leastFeasibleDriftInverse[1], d);
        }
    }
}

}  // namespace tavro::optimise
