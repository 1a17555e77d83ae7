// The backward programme. Drift and strength couple neighbouring stories only: the reciprocal
// drift angle of story k+1 needs g(k), g(k+1), c(k+1); the strength ratio of joint k needs
// c(k), c(k+1), g(k); the column rule needs c(k) and c(k+1). The inner minimum splits in two:
// first over the girder above for each girder of story k and column above, then over the
// column above. Each minimum scans its candidates from the cheapest (the cost of the member
// plus what the stories above cost with it, sorted once per story) and stops at the first one
// the window, the strength ratio and the column rule let through; with the values as cost it
// stops when even the window's lower end cannot beat the best so far. Either way the minimum
// is the one of every candidate, bit for bit, at a fraction of the 2 x 40^3 steps per story.
#include "optimise/cost_to_go.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tavro::optimise {
namespace {

struct Candidate {
    double cost;  // the member's cost plus the rest, or the rest alone
    int row;
};

// Cheapest first (the lower row first among equals). A cost that is not a number never wins a
// minimum: such candidates are left out before.
void SortCheapestFirst(std::vector<Candidate>& list)
{
    std::sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
        return a.cost < b.cost || (a.cost == b.cost && a.row < b.row);
    });
}

struct PairLeast {
    bool known = false;  // false: the girders' order does not hold for this story
    bool any = false;    // some girder above gives a value within the window
    double least = kInf;
};

// The least reciprocal drift angle of story k (2..n) within its window over its girders, the
// girder below and the column fixed: the first value at the window's lower end or above, in
// the order of rising values, if it is within the window.
PairLeast LeastInWindow(const PortalProblem& p, int k, int gBelow, int c)
{
    const std::vector<int>& order = p.terms.GirdersByDriftInverse(k, gBelow);
    if (order.empty()) return {};
    const auto first = std::partition_point(order.begin(), order.end(), [&](int g) {
        return !(p.terms.DriftInverse(k, g, gBelow, c) >= p.low[k]);
    });
    if (first == order.end()) return {true, false, kInf};
    const double d = p.terms.DriftInverse(k, *first, gBelow, c);
    if (!p.InWindow(k, d)) return {true, false, kInf};
    return {true, true, d};
}

// The least reciprocal drift angle each story takes within its window, over every choice.
void FindLeastInWindows(PortalProblem& p)
{
    const PortalTerms& terms = p.terms;
    for (int k = 1; k <= p.n; ++k) p.leastFeasibleDriftInverse[k] = kInf;
    for (int g : p.rows.girders[1]) {
        for (int c : p.rows.columns[1]) {
            const double d = terms.DriftInverse(1, g, g, c);
            if (p.InWindow(1, d)) p.leastFeasibleDriftInverse[1] = std::min(p.leastFeasibleDriftInverse[1], d);
        }
    }
    for (int k = 2; k <= p.n; ++k) {
        double& least = p.leastFeasibleDriftInverse[k];
        for (int gb : p.rows.girders[k - 1]) {
            for (int c : p.rows.columns[k]) {
                if (const PairLeast pair = LeastInWindow(p, k, gb, c); pair.known) {
                    if (pair.any) least = std::min(least, pair.least);
                    continue;
                }
                for (int g : p.rows.girders[k]) {
                    const double d = terms.DriftInverse(k, g, gb, c);
                    if (p.InWindow(k, d)) least = std::min(least, d);
                }
            }
        }
    }
}

}  // namespace

void ProgrammeBackward(PortalProblem& p, ByStory<ByRowPair<double>>& table, bool driftInverseCost)
{
    const int n = p.n;
    const PortalTerms& terms = p.terms;
    for (int k = 1; k <= n; ++k) {
        for (int g = kLowRow; g <= kHighRow; ++g) table[k][g].fill(kInf);
    }
    for (int g : p.rows.girders[n]) {
        for (int c : p.rows.columns[n]) table[n][g][c] = 0;
    }
    auto above = std::make_unique<ByRowPair<double>>();  // (g of story k, c of story k+1)
    std::vector<Candidate> list;
    ByRow<std::vector<Candidate>> girdersAbove;  // per column above: its girders, cheapest first
    for (int k = n - 1; k >= 1; --k) {
        const int up = k + 1;
        const double low = p.low[up];
        for (int cu : p.rows.columns[up]) {
            auto& girders = girdersAbove[cu];
            girders.clear();
            for (int gu : p.rows.girders[up]) {
                const double rest = table[up][gu][cu];
                const double cost = driftInverseCost ? rest : terms.GirderCost(gu) + rest;
                if (rest != kInf && !std::isnan(cost)) girders.push_back({cost, gu});
            }
            SortCheapestFirst(girders);
        }
        // Least cost of stories k+1..n for each girder of story k and column above it.
        for (int g : p.rows.girders[k]) {
            for (int cu : p.rows.columns[up]) {
                double best = kInf;
                // Where the girders' order holds, the pair's least value within the window (and
                // whether it has one at all) takes a few steps: a sharper bound than the window's
                // lower end.
                double least = low;
                if (const PairLeast pair = LeastInWindow(p, up, g, cu); pair.known) {
                    if (!pair.any) {
                        (*above)[g][cu] = kInf;
                        continue;
                    }
                    least = pair.least;
                }
                for (const Candidate& x : girdersAbove[cu]) {
                    if (driftInverseCost) {
                        if (least + x.cost >= best) break;  // d >= least: no later candidate is cheaper
                        const double d = terms.DriftInverse(up, x.row, g, cu);
                        if (p.InWindow(up, d)) best = std::min(best, d + x.cost);
                    } else if (p.InWindow(up, terms.DriftInverse(up, x.row, g, cu))) {
                        best = x.cost;
                        break;
                    }
                }
                (*above)[g][cu] = best;
            }
        }
        // Then over the column above, with the strength ratio of joint k and the column rule.
        for (int g : p.rows.girders[k]) {
            list.clear();
            for (int cu : p.rows.columns[up]) {
                const double rest = (*above)[g][cu];
                const double cost = (driftInverseCost ? 0 : terms.ColumnCost(up, cu)) + rest;
                if (rest != kInf && !std::isnan(cost)) list.push_back({cost, cu});
            }
            SortCheapestFirst(list);
            for (int c : p.rows.columns[k]) {
                double best = kInf;
                for (const Candidate& x : list) {
                    if (x.row > c || !terms.ColumnAbove(up, x.row, c)) continue;
                    if (terms.Strength(k, x.row, c, g) >= p.t.strength) {
                        best = x.cost;
                        break;
                    }
                }
                table[k][g][c] = best;
            }
        }
    }
    if (!driftInverseCost) FindLeastInWindows(p);
}

}  // namespace tavro::optimise
