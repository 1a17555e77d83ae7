// The lightest girder and column rows that meet the drift, stiffness-ratio and strength-ratio
// limits, found exactly.
//
// Method. A story's choice is the pair (girder row g, column row c). Drift and strength
// couple neighbouring stories only: the reciprocal drift angle of story k+1 needs g(k),
// g(k+1), c(k+1); the strength ratio of joint k needs c(k), c(k+1), g(k); the column rule
// (no wider and no later row than the column below; within a tier the same row) needs c(k)
// and c(k+1). So a backward dynamic programme over the stories gives, for every
// (k, g, c), the least mass of stories k+1..n that meets every limit except the stiffness
// ratio: U(k, g, c). The inner minimum splits in two (first over the girder above for each
// column above, then over the column above), so each story costs 2 x 40^3 steps.
//
// The stiffness ratio couples all stories through the mean of the reciprocal drift angles.
// It is met by a best-first branch and bound over the stories from the bottom: a partial
// design (stories 1..k chosen) is a label (mass so far, sum of the reciprocal drift angles so
// far, least of them so far) at its state (k, g(k), c(k)); its priority is mass + U(k, g, c),
// a lower bound of every completion, since U drops only the stiffness limit. A complete design
// enters the queue only if it meets the stiffness limit as CheckSections computes it, so the
// first complete design popped is the lightest there is. Two prunings keep the search small,
// and neither drops a design that could be completed within the limits:
//   - dominance: a label is dropped when another at the same state has no more mass, no
//     larger sum and no smaller least value (the rest of the design sees only the state, the
//     sum and the least value; floating-point addition and division are monotonic, so the
//     comparison holds bit for bit);
//   - stiffness bound: the values still to come are at least their least attainable values,
//     so the final mean is at least (sum + those)/n; a least value below the limit times
//     that mean cannot recover, and the stories to come must reach it too (raising their
//     bounds, repeated to a fixed point; a relative margin of 1e-9 covers rounding).
// When the search runs long, the stiffness limit narrows the reciprocal drift angles each
// story may take (every one at least s x the mean, and the sum bounded by the least story's
// most; see NarrowWindows), U is recomputed within them, a few rounds, and the search starts
// again: this settles many cases where no design meets the limit with a far smaller search.
// Where even that search runs long, every design that meets the stiffness limit has each value
// at least s x (start + the least sum any design reaches with every value that high) / n: the
// windows' lower ends rise to that, round by round, each round one backward programme with the
// values as cost (see RaiseLeastDriftInverse); when nothing keeps every value that high, no
// design meets the limit, without a search.
// Every drift and strength value is computed by the functions CheckSections uses.
#include "engine/optimise_sections.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <queue>
#include <vector>

#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/optimise_messages.h"
#include "engine/member_checks.h"
#include "engine/section_checks.h"
#include "model/indexed_array.h"
#include "model/section_catalogue.h"

namespace tavro {
namespace {

constexpr int kLowRow = 2;
constexpr int kHighRow = kCatalogueRows - 1;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kBoundMargin = 1 - 1e-9;
constexpr int kNarrowingRounds = 6;
constexpr long kQuickSearchLabels = 200;
constexpr long kNarrowedSearchLabels = 1000;
constexpr int kRiseRounds = 100;

// Per real catalogue row (2..41), and per pair of them.
template <typename T>
using ByRow = IndexedArray<T, kLowRow, kHighRow>;
template <typename T>
using ByRowPair = ByRow<ByRow<T>>;
template <typename T>
using ByStory = IndexedArray<T, 1, kMaxStories>;

struct Label {
    double mass;
    double driftInverseSum;    // kDriftInverseSumStart + values of stories 1..k, in that order
    double leastDriftInverse;  // over stories 1..k
    int parent;                // label of story k-1, -1 for story 1
    int story;
    int girder;
    int column;
    double driftInverse;       // of story k
};

struct QueueEntry {
    double priority;
    int story;
    int label;
    bool operator>(const QueueEntry& o) const
    {
        if (priority != o.priority) return priority > o.priority;
        return story < o.story;  // deeper first among equals
    }
};

class Search {
public:
    Search(const DesignState& s, const DesignTargets& t, int tiers, bool rise)
        : s_(s), t_(t), n_(s.storyCount), tiers_(tiers), rise_(rise)
    {
    }

    OptimiseOutcome Run();

private:
    bool SetBounds(OptimiseOutcome& out);
    void Prepare();
    double DriftInverse(int story, int g, int gBelow, int c) const;
    double Strength(int joint, int cUpper, int cLower, int g) const;
    bool ColumnAbove(int story, int cUpper, int cLower) const;
    void ProgrammeBackward(ByStory<ByRowPair<double>>& table, bool driftInverseCost);
    void ProgrammeBackward() { ProgrammeBackward(costToGo_, false); }
    double LeastDriftInverseSum();
    enum class Rise { NoDesign, Settled, Rising };
    Rise RaiseLeastDriftInverse(int rounds);
    bool InWindow(int story, double d) const { return d >= low_[story] && d <= high_[story]; }
    void OpenWindows();
    bool NarrowWindows();
    bool BranchAndBound(OptimiseOutcome& out, long budget);
    bool StiffnessBoundHolds(int story, double driftInverseSum, double leastDriftInverse) const;
    bool MeetsStiffness(const Label& leaf) const;
    bool Dominated(const Label& l) const;
    void Push(const Label& l, double costToGo);
    void Explain(OptimiseOutcome& out);
    bool LightestIgnoringStiffness(StoryRows& girders, StoryRows& columns) const;

    const DesignState& s_;
    const DesignTargets t_;
    const int n_;
    const int tiers_;
    const bool rise_;  // RaiseLeastDriftInverse after a long narrowed search

    ByStory<int> gMin_{};
    ByStory<int> cMin_{};
    ByStory<std::vector<int>> girders_;  // rows each girder may take, ascending
    ByStory<std::vector<int>> columns_;
    ByRow<double> girderCost_{};
    ByStory<ByRow<double>> columnCost_{};
    ByRowPair<double> firstStoryDriftInverse_{};       // (g, c)
    ByStory<ByRowPair<double>> girderTerm_{};          // story 2..n: (g, gBelow)
    ByStory<ByRow<double>> columnTerm_{};
    ByStory<ByRow<double>> upperMoment_{};             // joint: column above
    ByStory<ByRow<double>> lowerMoment_{};             // joint: column below
    ByRow<double> girderMoment_{};
    ByRow<double> outerWidth_{};  // B of the column rows, mm

    ByStory<ByRowPair<double>> costToGo_{};            // U(k, g, c)
    ByStory<ByRowPair<double>> driftInverseToGo_{};    // least sum of the values of stories k+1..n
    ByStory<double> low_{};   // the reciprocal drift angles a story may take: the drift limit,
    ByStory<double> high_{};  // narrowed by what the stiffness limit leaves (NarrowWindows)
    ByStory<double> leastFeasibleDriftInverse_{};      // over choices that meet the drift limit
    ByStory<double> greatestDriftInverse_{};
    ByStory<double> greatestStrength_{};

    std::vector<Label> labels_;
    ByStory<ByRowPair<std::vector<int>>> atState_;     // labels per (k, g, c)
    std::priority_queue<QueueEntry, std::vector<QueueEntry>, std::greater<>> queue_;
};

bool Search::SetBounds(OptimiseOutcome& out)
{
    DesignState initial = s_;
    SelectInitialSections(initial);
    for (int k = 1; k <= n_; ++k) {
        const int g0 = initial.girderSectionIndex[k], c0 = initial.columnSectionIndex[k];
        if (g0 >= kCatalogueRows || c0 >= kCatalogueRows) {
            out.cause = InfeasibleCause::NoSectionCarriesMoment;
            out.where = k;
            return false;
        }
        gMin_[k] = std::max(kLowRow, g0);
        cMin_[k] = std::max(kLowRow, c0);
    }
    // A column is at least every column above it.
    for (int k = n_ - 1; k >= 1; --k) cMin_[k] = std::max(cMin_[k], cMin_[k + 1]);
    // The member checks depend on the member's own row only: they leave the rows each member
    // may take.
    for (int k = 1; k <= n_; ++k) {
        for (int g = gMin_[k]; g <= kHighRow; ++g) {
            if (GirderDeflection(s_, k, g, t_.deflection).ok && GirderRank(g, t_.minRank, GirderGradeOf(s_.conditions.girderGrade).F).ok) girders_[k].push_back(g);
        }
        for (int c = cMin_[k]; c <= kHighRow; ++c) {
            if (ColumnStress(s_, k, c).ok && ColumnRank(s_, c, t_.minRank).ok) columns_[k].push_back(c);
        }
        if (girders_[k].empty() || columns_[k].empty()) {
            out.cause = InfeasibleCause::MemberCheck;
            out.where = k;
            return false;
        }
    }
    return true;
}

void Search::Prepare()
{
    const auto girders = GirderCatalogue();
    const auto columns = ColumnCatalogue();
    for (int r = kLowRow; r <= kHighRow; ++r) {
        girderCost_[r] = girders[static_cast<std::size_t>(r - 1)].massPerMetre * s_.spanCalcDirection;
        girderMoment_[r] = GirderPlasticMoment(s_, r);
        outerWidth_[r] = columns[static_cast<std::size_t>(r - 1)].width;
    }
    const double strength = ColumnDesignStrength(s_, s_.upperColumnDesignStrength);
    for (int k = 1; k <= n_; ++k) {
        for (int c = kLowRow; c <= kHighRow; ++c) {
            columnCost_[k][c] = columns[static_cast<std::size_t>(c - 1)].massPerMetre * s_.storyHeights[k];
            if (k >= 2) columnTerm_[k][c] = StoryDriftColumnTerm(s_, k, c);
            if (k <= n_ - 1) {
                upperMoment_[k][c] = ColumnPlastic(s_, c, s_.upperColumnAxialForce[k], strength).plasticMoment;
                lowerMoment_[k][c] = ColumnPlastic(s_, c, s_.lowerColumnAxialForce[k], strength).plasticMoment;
            }
        }
        if (k >= 2) {
            for (int g : girders_[k]) {
                for (int gb : girders_[k - 1]) girderTerm_[k][g][gb] = StoryDriftGirderTerm(s_, k, g, gb);
            }
        }
    }
    for (int g : girders_[1]) {
        for (int c : columns_[1]) firstStoryDriftInverse_[g][c] = StoryDrift(s_, 1, g, g, c).inverse;
    }
}

double Search::DriftInverse(int story, int g, int gBelow, int c) const
{
    if (story == 1) return firstStoryDriftInverse_[g][c];
    return StoryDriftInverse(girderTerm_[story][g][gBelow], columnTerm_[story][c]);
}

// The column rule for the column cUpper of story `story` on cLower below it (cUpper <= cLower
// is the caller's loop): within a tier the same row, at a tier's first story no wider.
bool Search::ColumnAbove(int story, int cUpper, int cLower) const
{
    return StartsColumnTier(story, tiers_) ? outerWidth_[cUpper] <= outerWidth_[cLower] : cUpper == cLower;
}

double Search::Strength(int joint, int cUpper, int cLower, int g) const
{
    return StrengthRatio(upperMoment_[joint][cUpper], lowerMoment_[joint][cLower], girderMoment_[g]);
}

// U(k, g, c) for k = n..1 (or, with driftInverseCost, the least sum of the reciprocal drift
// angles of stories k+1..n instead of their mass), and the extreme values each story and
// joint can reach.
void Search::ProgrammeBackward(ByStory<ByRowPair<double>>& table, bool driftInverseCost)
{
    for (int k = 1; k <= n_; ++k) {
        for (int g = kLowRow; g <= kHighRow; ++g) table[k][g].fill(kInf);
        leastFeasibleDriftInverse_[k] = kInf;
        greatestDriftInverse_[k] = -kInf;
        greatestStrength_[k] = -kInf;
    }
    for (int g : girders_[n_]) {
        for (int c : columns_[n_]) table[n_][g][c] = 0;
    }
    auto above = std::make_unique<ByRowPair<double>>();  // (g of story k, c of story k+1)
    for (int k = n_ - 1; k >= 1; --k) {
        const int up = k + 1;
        // Least mass of stories k+1..n for each girder of story k and column above it.
        for (int g : girders_[k]) {
            for (int cu : columns_[up]) {
                double best = kInf;
                for (int gu : girders_[up]) {
                    if (driftInverseCost && table[up][gu][cu] == kInf) continue;  // (extremes: the mass programme that follows)
                    const double d = DriftInverse(up, gu, g, cu);
                    greatestDriftInverse_[up] = std::max(greatestDriftInverse_[up], d);
                    if (!InWindow(up, d)) continue;
                    leastFeasibleDriftInverse_[up] = std::min(leastFeasibleDriftInverse_[up], d);
                    const double rest = table[up][gu][cu];
                    if (rest == kInf) continue;
                    best = std::min(best, (driftInverseCost ? d : girderCost_[gu]) + rest);
                }
                (*above)[g][cu] = best;
            }
        }
        // Then over the column above, with the strength ratio of joint k and the column rule.
        for (int g : girders_[k]) {
            for (int c : columns_[k]) {
                double best = kInf;
                for (int cu : columns_[up]) {
                    if (cu > c) break;
                    if (!ColumnAbove(up, cu, c) || (driftInverseCost && (*above)[g][cu] == kInf)) continue;
                    const double ratio = Strength(k, cu, c, g);
                    greatestStrength_[k] = std::max(greatestStrength_[k], ratio);
                    if (!(ratio >= t_.strength)) continue;
                    const double rest = (*above)[g][cu];
                    if (rest == kInf) continue;
                    best = std::min(best, (driftInverseCost ? 0 : columnCost_[up][cu]) + rest);
                }
                table[k][g][c] = best;
            }
        }
    }
    for (int g : girders_[1]) {
        for (int c : columns_[1]) {
            const double d = DriftInverse(1, g, g, c);
            greatestDriftInverse_[1] = std::max(greatestDriftInverse_[1], d);
            if (InWindow(1, d)) leastFeasibleDriftInverse_[1] = std::min(leastFeasibleDriftInverse_[1], d);
        }
    }
}

// False when a design whose stories 1..story have this sum and least value of the reciprocal
// drift angles cannot meet the stiffness limit however the stories above are chosen.
bool Search::StiffnessBoundHolds(int story, double driftInverseSum, double leastDriftInverse) const
{
    if (!(t_.stiffness > 0)) return true;
    ByStory<double> least = leastFeasibleDriftInverse_;
    double rest = 0;
    for (int j = story + 1; j <= n_; ++j) rest += least[j];
    for (int round = 0; round < 8; ++round) {
        const double needed = t_.stiffness * (driftInverseSum + rest) / n_ * kBoundMargin;
        if (leastDriftInverse < needed) return false;
        double raised = 0;
        for (int j = story + 1; j <= n_; ++j) {
            if (greatestDriftInverse_[j] < needed) return false;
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
bool Search::MeetsStiffness(const Label& leaf) const
{
    const double mean = leaf.driftInverseSum / n_;
    if (!(leaf.driftInverse / mean >= t_.stiffness)) return false;
    for (int l = leaf.parent; l >= 0; l = labels_[static_cast<std::size_t>(l)].parent) {
        if (!(labels_[static_cast<std::size_t>(l)].driftInverse / mean >= t_.stiffness)) return false;
    }
    return true;
}

bool Search::Dominated(const Label& l) const
{
    for (int id : atState_[l.story][l.girder][l.column]) {
        const Label& o = labels_[static_cast<std::size_t>(id)];
        if (o.mass <= l.mass && o.driftInverseSum <= l.driftInverseSum && o.leastDriftInverse >= l.leastDriftInverse) {
            return true;
        }
    }
    return false;
}

void Search::Push(const Label& l, double costToGo)
{
    const int id = static_cast<int>(labels_.size());
    labels_.push_back(l);
    atState_[l.story][l.girder][l.column].push_back(id);
    queue_.push({l.mass + costToGo, l.story, id});
}

bool Search::LightestIgnoringStiffness(StoryRows& girders, StoryRows& columns) const
{
    double best = kInf;
    int bg = 0, bc = 0;
    for (int g : girders_[1]) {
        for (int c : columns_[1]) {
            const double u = costToGo_[1][g][c];
            if (u == kInf || !InWindow(1, DriftInverse(1, g, g, c))) continue;
            const double total = girderCost_[g] + columnCost_[1][c] + u;
            if (total < best) best = total, bg = g, bc = c;
        }
    }
    if (best == kInf) return false;
    girders[1] = static_cast<std::int16_t>(bg);
    columns[1] = static_cast<std::int16_t>(bc);
    for (int k = 1; k < n_; ++k) {
        const int up = k + 1;
        const int g = girders[k], c = columns[k];
        double bestNext = kInf;
        int ng = 0, nc = 0;
        for (int cu : columns_[up]) {
            if (cu > c) break;
            if (!ColumnAbove(up, cu, c) || !(Strength(k, cu, c, g) >= t_.strength)) continue;
            for (int gu : girders_[up]) {
                const double u = costToGo_[up][gu][cu];
                if (u == kInf || !InWindow(up, DriftInverse(up, gu, g, cu))) continue;
                const double total = girderCost_[gu] + columnCost_[up][cu] + u;
                if (total < bestNext) bestNext = total, ng = gu, nc = cu;
            }
        }
        if (bestNext == kInf) return false;
        girders[up] = static_cast<std::int16_t>(ng);
        columns[up] = static_cast<std::int16_t>(nc);
    }
    return true;
}

void Search::Explain(OptimiseOutcome& out)
{
    const bool suggestBcr = s_.columnGradeChoice == 0;
    if (out.cause == InfeasibleCause::MemberCheck) {
        out.reason = MemberCheckOutOfReachMessage(out.where, n_, girders_[out.where].empty(), t_.deflection, t_.minRank);
        return;
    }
    if (out.cause == InfeasibleCause::NoSectionCarriesMoment) {
        DesignState initial = s_;
        SelectInitialSections(initial);
        const int k = out.where;
        out.reason = initial.girderSectionIndex[k] >= kCatalogueRows ? NoGirderCarriesMomentMessage(k, n_)
                                                                     : NoColumnCarriesMomentMessage(k);
        return;
    }
    for (int k = 1; k <= n_; ++k) {
        const double best = greatestDriftInverse_[k];
        if (!(best >= t_.drift)) {
            out.cause = InfeasibleCause::Drift;
            out.where = k;
            out.bestValue = best;
            out.reason = DriftOutOfReachMessage(k, best, t_.drift);
            return;
        }
    }
    for (int k = 1; k <= n_ - 1; ++k) {
        const double best = greatestStrength_[k];
        if (!(best >= t_.strength)) {
            out.cause = InfeasibleCause::Strength;
            out.where = k;
            out.bestValue = best;
            out.reason = StrengthOutOfReachMessage(k, best, t_.strength, suggestBcr);
            return;
        }
    }
    StoryRows girders, columns;
    if (!LightestIgnoringStiffness(girders, columns)) {
        out.cause = InfeasibleCause::Combination;
        out.reason = CombinationOutOfReachMessage(t_.drift, t_.strength, suggestBcr);
        return;
    }
    DesignState lightest = s_;
    for (int k = 1; k <= n_; ++k) {
        lightest.girderSectionIndex[k] = girders[k];
        lightest.columnSectionIndex[k] = columns[k];
    }
    CheckSections(lightest);
    int worst = 1;
    for (int k = 2; k <= n_; ++k) {
        if (!(lightest.stiffnessRatio[k] >= lightest.stiffnessRatio[worst])) worst = k;
    }
    out.cause = InfeasibleCause::Stiffness;
    out.where = worst;
    out.bestValue = lightest.stiffnessRatio[worst];
    out.reason = StiffnessOutOfReachMessage(t_.stiffness, worst, out.bestValue);
}

void Search::OpenWindows()
{
    for (int k = 1; k <= n_; ++k) {
        low_[k] = t_.drift;
        high_[k] = kInf;
    }
}

// The stiffness limit asks every reciprocal drift angle d(k) to be at least s x mean. Over
// the designs U still allows, story k reaches only [least(k), most(k)] (a forward pass over
// the states that can be reached from story 1 and completed to story n), so
//   d(k) >= s (start + sum of least) / n, and
//   sum of d <= n min(k) most(k) / s - start, so d(k) <= that - sum over j != k of least(j).
// Narrowing the windows to these (with a margin for rounding) drops no design that meets
// every limit. True when a window narrowed; an empty window leaves nothing reachable.
bool Search::NarrowWindows()
{
    ByStory<double> least{}, most{};
    for (int k = 1; k <= n_; ++k) least[k] = kInf, most[k] = -kInf;
    auto reached = std::make_unique<ByRowPair<char>>();
    auto below = std::make_unique<ByRowPair<char>>();  // (g of story k, c of story k+1)
    for (int g : girders_[1]) {
        for (int c : columns_[1]) {
            const double d = DriftInverse(1, g, g, c);
            const bool ok = costToGo_[1][g][c] != kInf && InWindow(1, d);
            (*reached)[g][c] = ok;
            if (ok) least[1] = std::min(least[1], d), most[1] = std::max(most[1], d);
        }
    }
    for (int k = 1; k < n_; ++k) {
        const int up = k + 1;
        for (int g : girders_[k]) {
            for (int cu : columns_[up]) {
                char any = 0;
                for (int c : columns_[k]) {
                    if (c < cu || !(*reached)[g][c] || !ColumnAbove(up, cu, c)) continue;
                    if (Strength(k, cu, c, g) >= t_.strength) {
                        any = 1;
                        break;
                    }
                }
                (*below)[g][cu] = any;
            }
        }
        for (int gu : girders_[up]) {
            for (int cu : columns_[up]) {
                char ok = 0;
                if (costToGo_[up][gu][cu] != kInf) {
                    for (int g : girders_[k]) {
                        if (!(*below)[g][cu]) continue;
                        const double d = DriftInverse(up, gu, g, cu);
                        if (!InWindow(up, d)) continue;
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
    for (int k = 1; k <= n_; ++k) {
        if (least[k] == kInf) return false;  // nothing reaches story k: U already says so
        leastSum += least[k];
        leastMost = std::min(leastMost, most[k]);
    }
    constexpr double kUp = 1 + 1e-9;
    const double low = t_.stiffness * leastSum / n_ * kBoundMargin;
    const double sumCap = (n_ * leastMost / t_.stiffness - kDriftInverseSumStart) * kUp;
    bool narrowed = false;
    for (int k = 1; k <= n_; ++k) {
        const double high = (sumCap - (leastSum - kDriftInverseSumStart - least[k])) * kUp;
        if (low > low_[k]) low_[k] = low, narrowed = true;
        if (high < high_[k]) high_[k] = high, narrowed = true;
    }
    return narrowed;
}

// The least sum of the reciprocal drift angles over the designs within the windows that meet
// every limit but the stiffness ratio (the backward programme with the values as cost).
double Search::LeastDriftInverseSum()
{
    ProgrammeBackward(driftInverseToGo_, true);
    double sum = kInf;
    for (int g : girders_[1]) {
        for (int c : columns_[1]) {
            const double d = DriftInverse(1, g, g, c);
            const double rest = driftInverseToGo_[1][g][c];
            if (rest != kInf && InWindow(1, d)) sum = std::min(sum, d + rest);
        }
    }
    return sum;
}

// Every design that meets the stiffness limit has each reciprocal drift angle at least
// s x mean >= a = s (start + S) / n, S the least sum over the designs within the windows that
// meet every other limit. With every value at least a, S can only grow, and a with it:
// raising the windows' lower ends to a, round by round, drops no design that meets every limit
// (a margin of 1e-9 covers the different order of the additions). NoDesign when nothing keeps
// every value at least a: no design meets the stiffness limit. Settled when a stops rising
// (the design of the least sum then meets the limit, up to rounding). The rise may be slow
// (a few per cent a round) but each round is one programme, far cheaper than the labels a
// search without it expands where nothing meets the limit.
Search::Rise Search::RaiseLeastDriftInverse(int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        const double sum = LeastDriftInverseSum();
        if (sum == kInf) return Rise::NoDesign;
        const double a = t_.stiffness * (kDriftInverseSumStart + sum) / n_ * kBoundMargin;
        bool raised = false;
        for (int k = 1; k <= n_; ++k) {
            if (a > low_[k]) low_[k] = a, raised = true;
        }
        if (!raised) return Rise::Settled;
    }
    return Rise::Rising;
}

// The best-first search within the current windows. False when it expanded `budget` labels
// without an answer (the labels are then cleared for another run); true when it found the
// optimum (out holds it) or showed there is none.
bool Search::BranchAndBound(OptimiseOutcome& out, long budget)
{
    labels_.clear();
    queue_ = {};
    for (int k = 1; k <= n_; ++k) {
        for (int g = kLowRow; g <= kHighRow; ++g) {
            for (int c = kLowRow; c <= kHighRow; ++c) atState_[k][g][c].clear();
        }
    }
    for (int g : girders_[1]) {
        for (int c : columns_[1]) {
            const double u = costToGo_[1][g][c];
            const double d = DriftInverse(1, g, g, c);
            if (u == kInf || !InWindow(1, d)) continue;
            const Label l{0 + (columnCost_[1][c] + girderCost_[g]), kDriftInverseSumStart + d, d, -1, 1, g, c, d};
            if (n_ == 1 ? !MeetsStiffness(l) : !StiffnessBoundHolds(1, l.driftInverseSum, l.leastDriftInverse)) continue;
            if (!Dominated(l)) Push(l, u);
        }
    }
    for (long expanded = 0; !queue_.empty(); ++expanded) {
        if (expanded == budget) return false;
        const QueueEntry top = queue_.top();
        queue_.pop();
        const Label parent = labels_[static_cast<std::size_t>(top.label)];
        if (parent.story == n_) {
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
        for (int cu : columns_[k]) {
            if (cu > parent.column) break;
            if (!ColumnAbove(k, cu, parent.column)) continue;
            if (!(Strength(parent.story, cu, parent.column, parent.girder) >= t_.strength)) continue;
            const double columnMass = columnCost_[k][cu];
            for (int gu : girders_[k]) {
                const double u = costToGo_[k][gu][cu];
                if (u == kInf) continue;
                const double d = DriftInverse(k, gu, parent.girder, cu);
                if (!InWindow(k, d)) continue;
                const Label child{parent.mass + (columnMass + girderCost_[gu]), parent.driftInverseSum + d,
                                  std::min(parent.leastDriftInverse, d), top.label, k, gu, cu, d};
                if (Dominated(child)) continue;
                if (k == n_ ? !MeetsStiffness(child) : !StiffnessBoundHolds(k, child.driftInverseSum, child.leastDriftInverse)) {
                    continue;
                }
                Push(child, u);
            }
        }
    }
    return true;
}

OptimiseOutcome Search::Run()
{
    OptimiseOutcome out;
    if (!SetBounds(out)) {
        Explain(out);
        return out;
    }
    Prepare();
    OpenWindows();
    ProgrammeBackward();
    // Most searches end within a few labels; a long one is run again within narrowed windows.
    if (!BranchAndBound(out, kQuickSearchLabels)) {
        // Then within narrowed windows, and if that runs long too, within windows whose lower
        // ends have risen (RaiseLeastDriftInverse: where nothing meets the stiffness limit, this
        // often shows it without a search).
        const bool narrow = t_.stiffness > 0 && n_ > 1;
        for (int round = 0; narrow && round < kNarrowingRounds && NarrowWindows(); ++round) ProgrammeBackward();
        const long budget = narrow && rise_ ? kNarrowedSearchLabels : -1;
        if (!BranchAndBound(out, budget) && RaiseLeastDriftInverse(kRiseRounds) != Rise::NoDesign) {
            ProgrammeBackward();
            for (int round = 0; round < kNarrowingRounds && NarrowWindows(); ++round) ProgrammeBackward();
            BranchAndBound(out, -1);
        }
    }
    if (out.found) return out;
    // The reasons read the limits as given.
    OpenWindows();
    ProgrammeBackward();
    Explain(out);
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
    // Large tables: on the heap, not on a caller's stack.
    return std::make_unique<Search>(work, targets, std::clamp(columnTiers, kMinColumnTiers, kMaxColumnTiers), rise)->Run();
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
        if (outcome.girderRows[k] < kLowRow || outcome.girderRows[k] > kHighRow) return false;
        if (outcome.columnRows[k] < kLowRow || outcome.columnRows[k] > kHighRow) return false;
    }
    for (int k = 1; k <= state.storyCount; ++k) {
        state.girderSectionIndex[k] = outcome.girderRows[k];
        state.columnSectionIndex[k] = outcome.columnRows[k];
    }
    CheckSections(state);
    return true;
}

}  // namespace tavro
