// The portal search's costs and check terms, from the catalogue and the functions
// CheckSections uses.
#include "optimise/portal_terms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>


namespace tavro::optimise {

PortalTerms::PortalTerms(const DesignState& s, const MemberRows& rows, int tiers)
{
    const int n = s.storyCount;
    for (int k = 1; k <= n; ++k) startsTier_[k] = StartsColumnTier(k, tiers);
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
    OrderGirders(rows, n);
    FindGreatest(rows, n);
}

namespace {

bool PositiveNumber(double x) { return std::isfinite(x) && x > 0; }

}  // namespace

// 1 / (A + B) falls as A rises, B fixed, rounding included, when A and B are positive: so
// girders sorted by falling A give rising values for every column.
void PortalTerms::OrderGirders(const MemberRows& rows, int n)
{
    for (int k = 2; k <= n; ++k) {
        bool positive = true;
        for (int c : rows.columns[k]) positive = positive && PositiveNumber(columnTerm_[k][c]);
        for (int gb : rows.girders[k - 1]) {
            for (int g : rows.girders[k]) positive = positive && PositiveNumber(girderTerm_[k][g][gb]);
        }
        for (int gb : rows.girders[k - 1]) {
            std::vector<int>& order = girderOrder_[k][gb];
            order.clear();
            if (!positive) continue;
            order = rows.girders[k];
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return girderTerm_[k][a][gb] > girderTerm_[k][b][gb]; });
        }
    }
}

// Over every choice: a not-a-number value counts as none. Where the order holds, a story's
// greatest value is its last girder's for each girder below and column; the strength ratio
// (the column moments over twice the girder's) is greatest at the girder of least or of
// greatest moment, whatever the sign of the column moments.
void PortalTerms::FindGreatest(const MemberRows& rows, int n)
{
    for (int k = 1; k <= n; ++k) greatestDriftInverse_[k] = -kInf, greatestStrength_[k] = -kInf;
    for (int g : rows.girders[1]) {
        for (int c : rows.columns[1]) greatestDriftInverse_[1] = std::max(greatestDriftInverse_[1], DriftInverse(1, g, g, c));
    }
    for (int k = 2; k <= n; ++k) {
        for (int gb : rows.girders[k - 1]) {
            const std::vector<int>& order = girderOrder_[k][gb];
            for (int c : rows.columns[k]) {
                if (!order.empty()) {
                    greatestDriftInverse_[k] = std::max(greatestDriftInverse_[k], DriftInverse(k, order.back(), gb, c));
                    continue;
                }
                for (int g : rows.girders[k]) greatestDriftInverse_[k] = std::max(greatestDriftInverse_[k], DriftInverse(k, g, gb, c));
            }
        }
    }
    for (int k = 1; k <= n - 1; ++k) {
        const int up = k + 1;
        bool positive = true;
        int least = rows.girders[k].front(), most = least;
        for (int g : rows.girders[k]) {
            positive = positive && PositiveNumber(girderMoment_[g]);
            if (girderMoment_[g] < girderMoment_[least]) least = g;
            if (girderMoment_[g] > girderMoment_[most]) most = g;
        }
        for (int c : rows.columns[k]) {
            for (int cu : rows.columns[up]) {
                if (cu > c) break;
                if (!ColumnAbove(up, cu, c)) continue;
                if (positive) {
                    greatestStrength_[k] = std::max(greatestStrength_[k], Strength(k, cu, c, least));
                    greatestStrength_[k] = std::max(greatestStrength_[k], Strength(k, cu, c, most));
                    continue;
                }
                for (int g : rows.girders[k]) greatestStrength_[k] = std::max(greatestStrength_[k], Strength(k, cu, c, g));
            }
        }
    }
}

}  // namespace tavro::optimise
