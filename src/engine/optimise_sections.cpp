// The lightest girder and column rows that meet the drift, stiffness-ratio and strength-ratio
// limits, found exactly.
//
// Method. A story's choice is the pair (girder row g, column row c). Drift and strength
// couple neighbouring stories only: the drift of story k+1 needs g(k), g(k+1), c(k+1); the
// strength ratio of joint k needs c(k), c(k+1), g(k); the column rule needs c(k+1) <= c(k).
// So a backward dynamic programme over the stories gives, for every (k, g, c), the least mass
// of stories k+1..n that meets every limit except the stiffness ratio: U(k, g, c). The inner
// minimum splits in two (first over the girder above for each column above, then over the
// column above), so each story costs 2 x 40^3 steps.
//
// The stiffness ratio couples all stories through the mean of the drifts. It is met by a
// best-first branch and bound over the stories from the bottom: a partial design (stories
// 1..k chosen) is a label (mass so far, drift sum so far, least drift so far) at its state
// (k, g(k), c(k)); its priority is mass + U(k, g, c), a lower bound of every completion,
// since U drops only the stiffness limit. A complete design enters the queue only if it
// meets the stiffness limit as CheckSections computes it, so the first complete design
// popped is the lightest there is. Two prunings keep the search small, and neither drops a
// design that could be completed within the limits:
//   - dominance: a label is dropped when another at the same state has no more mass, no
//     larger drift sum and no smaller least drift (the rest of the design sees only the
//     state, the sum and the least drift; floating-point addition and division are
//     monotonic, so the comparison holds bit for bit);
//   - stiffness bound: the drifts still to come are at least their least attainable values,
//     so the final mean is at least (sum + those)/n; a least drift below the limit times
//     that mean cannot recover, and the stories to come must reach it too (raising their
//     bounds, repeated to a fixed point; a relative margin of 1e-9 covers rounding).
// Every drift and strength value is computed by the functions CheckSections uses.
#include "engine/optimise_sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <queue>
#include <vector>

#include "engine/calculation.h"
#include "engine/section_checks.h"
#include "model/section_catalogue.h"

namespace tavro {
namespace {

constexpr int kLowRow = 2;
constexpr int kHighRow = kCatalogueRows - 1;
constexpr int kRows = kHighRow - kLowRow + 1;  // real catalogue rows
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kBoundMargin = 1 - 1e-9;

int Ix(int row) { return row - kLowRow; }
int Pair(int a, int b) { return Ix(a) * kRows + Ix(b); }

struct Label {
    double mass;
    double driftSum;  // kDriftInverseSumStart + drifts of stories 1..k, in that order
    double leastDrift;
    int parent;       // label of story k-1, -1 for story 1
    int story;
    int girder;
    int column;
    double drift;     // of story k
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
    Search(const DesignState& s, const DesignTargets& t) : s_(s), t_(t), n_(s.storyCount) {}

    OptimiseOutcome Run();

private:
    bool SetBounds(OptimiseOutcome& out);
    void Prepare();
    double Drift(int story, int g, int gBelow, int c) const;
    double Strength(int joint, int cUpper, int cLower, int g) const;
    void ProgrammeBackward();
    bool StiffnessBoundHolds(int story, double driftSum, double leastDrift) const;
    bool MeetsStiffness(const Label& leaf) const;
    bool Dominated(int story, int g, int c, const Label& l) const;
    void Push(const Label& l, double costToGo);
    void Explain(OptimiseOutcome& out);
    bool LightestIgnoringStiffness(StoryRows& girders, StoryRows& columns) const;

    const DesignState& s_;
    const DesignTargets t_;
    const int n_;

    std::array<int, kMaxStories + 2> gMin_{};
    std::array<int, kMaxStories + 2> cMin_{};
    std::array<double, kRows> girderCost_{};
    std::array<std::array<double, kRows>, kMaxStories + 1> columnCost_{};
    std::vector<double> firstStoryDrift_;                            // (g, c)
    std::array<std::vector<double>, kMaxStories + 1> girderTerm_;    // story 2..n: (g, gBelow)
    std::array<std::array<double, kRows>, kMaxStories + 1> columnTerm_{};
    std::array<std::array<double, kRows>, kMaxStories + 1> upperMoment_{};  // joint: column above
    std::array<std::array<double, kRows>, kMaxStories + 1> lowerMoment_{};  // joint: column below
    std::array<double, kRows> girderMoment_{};

    std::array<std::vector<double>, kMaxStories + 1> costToGo_;  // U(k, g, c)
    std::array<double, kMaxStories + 1> leastFeasibleDrift_{};   // over choices that meet the drift limit
    std::array<double, kMaxStories + 1> greatestDrift_{};
    std::array<double, kMaxStories + 1> greatestStrength_{};

    std::vector<Label> labels_;
    std::vector<std::vector<int>> atState_;  // labels per (k, g, c)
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
        gMin_[static_cast<std::size_t>(k)] = std::max(kLowRow, static_cast<int>(g0));
        cMin_[static_cast<std::size_t>(k)] = std::max(kLowRow, static_cast<int>(c0));
    }
    // A column is at least every column above it.
    for (int k = n_ - 1; k >= 1; --k) {
        cMin_[static_cast<std::size_t>(k)] = std::max(cMin_[static_cast<std::size_t>(k)], cMin_[static_cast<std::size_t>(k + 1)]);
    }
    return true;
}

void Search::Prepare()
{
    const auto girders = GirderCatalogue();
    const auto columns = ColumnCatalogue();
    for (int r = kLowRow; r <= kHighRow; ++r) {
        girderCost_[static_cast<std::size_t>(Ix(r))] = girders[static_cast<std::size_t>(r - 1)].massPerMetre * s_.spanCalcDirection;
        girderMoment_[static_cast<std::size_t>(Ix(r))] = GirderPlasticMoment(s_, r);
    }
    const double strength = ColumnDesignStrength(s_, s_.upperColumnDesignStrength);
    for (int k = 1; k <= n_; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        for (int c = kLowRow; c <= kHighRow; ++c) {
            columnCost_[ks][static_cast<std::size_t>(Ix(c))] = columns[static_cast<std::size_t>(c - 1)].massPerMetre * s_.storyHeights[k];
            if (k >= 2) columnTerm_[ks][static_cast<std::size_t>(Ix(c))] = StoryDriftColumnTerm(s_, k, c);
            if (k <= n_ - 1) {
                upperMoment_[ks][static_cast<std::size_t>(Ix(c))] =
                    ColumnPlastic(s_, c, s_.upperColumnAxialForce[k], strength).plasticMoment;
                lowerMoment_[ks][static_cast<std::size_t>(Ix(c))] =
                    ColumnPlastic(s_, c, s_.lowerColumnAxialForce[k], strength).plasticMoment;
            }
        }
        if (k >= 2) {
            girderTerm_[ks].assign(kRows * kRows, 0);
            for (int g = gMin_[ks]; g <= kHighRow; ++g) {
                for (int gb = gMin_[ks - 1]; gb <= kHighRow; ++gb) {
                    girderTerm_[ks][static_cast<std::size_t>(Pair(g, gb))] = StoryDriftGirderTerm(s_, k, g, gb);
                }
            }
        }
    }
    firstStoryDrift_.assign(kRows * kRows, 0);
    for (int g = gMin_[1]; g <= kHighRow; ++g) {
        for (int c = cMin_[1]; c <= kHighRow; ++c) {
            firstStoryDrift_[static_cast<std::size_t>(Pair(g, c))] = StoryDrift(s_, 1, g, g, c).inverse;
        }
    }
}

double Search::Drift(int story, int g, int gBelow, int c) const
{
    const auto ks = static_cast<std::size_t>(story);
    if (story == 1) return firstStoryDrift_[static_cast<std::size_t>(Pair(g, c))];
    return StoryDriftInverse(girderTerm_[ks][static_cast<std::size_t>(Pair(g, gBelow))], columnTerm_[ks][static_cast<std::size_t>(Ix(c))]);
}

double Search::Strength(int joint, int cUpper, int cLower, int g) const
{
    const auto j = static_cast<std::size_t>(joint);
    return StrengthRatio(upperMoment_[j][static_cast<std::size_t>(Ix(cUpper))], lowerMoment_[j][static_cast<std::size_t>(Ix(cLower))],
                         girderMoment_[static_cast<std::size_t>(Ix(g))]);
}

// U(k, g, c) for k = n..1, and the extreme values each story and joint can reach.
void Search::ProgrammeBackward()
{
    for (int k = 1; k <= n_; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        costToGo_[ks].assign(kRows * kRows, kInf);
        leastFeasibleDrift_[ks] = kInf;
        greatestDrift_[ks] = -kInf;
        greatestStrength_[ks] = -kInf;
    }
    const auto top = static_cast<std::size_t>(n_);
    for (int g = gMin_[top]; g <= kHighRow; ++g) {
        for (int c = cMin_[top]; c <= kHighRow; ++c) costToGo_[top][static_cast<std::size_t>(Pair(g, c))] = 0;
    }
    std::vector<double> above(kRows * kRows);  // (g of story k, c of story k+1)
    for (int k = n_ - 1; k >= 1; --k) {
        const auto ks = static_cast<std::size_t>(k), up = ks + 1;
        // Least mass of stories k+1..n for each girder of story k and column above it.
        for (int g = gMin_[ks]; g <= kHighRow; ++g) {
            for (int cu = cMin_[up]; cu <= kHighRow; ++cu) {
                double best = kInf;
                for (int gu = gMin_[up]; gu <= kHighRow; ++gu) {
                    const double d = Drift(k + 1, gu, g, cu);
                    greatestDrift_[up] = std::max(greatestDrift_[up], d);
                    if (!(d >= t_.drift)) continue;
                    leastFeasibleDrift_[up] = std::min(leastFeasibleDrift_[up], d);
                    const double rest = costToGo_[up][static_cast<std::size_t>(Pair(gu, cu))];
                    if (rest == kInf) continue;
                    best = std::min(best, girderCost_[static_cast<std::size_t>(Ix(gu))] + rest);
                }
                above[static_cast<std::size_t>(Pair(g, cu))] = best;
            }
        }
        // Then over the column above, with the strength ratio of joint k and the column rule.
        for (int g = gMin_[ks]; g <= kHighRow; ++g) {
            for (int c = cMin_[ks]; c <= kHighRow; ++c) {
                double best = kInf;
                for (int cu = cMin_[up]; cu <= c; ++cu) {
                    const double ratio = Strength(k, cu, c, g);
                    greatestStrength_[ks] = std::max(greatestStrength_[ks], ratio);
                    if (!(ratio >= t_.strength)) continue;
                    const double rest = above[static_cast<std::size_t>(Pair(g, cu))];
                    if (rest == kInf) continue;
                    best = std::min(best, columnCost_[up][static_cast<std::size_t>(Ix(cu))] + rest);
                }
                costToGo_[ks][static_cast<std::size_t>(Pair(g, c))] = best;
            }
        }
    }
    for (int g = gMin_[1]; g <= kHighRow; ++g) {
        for (int c = cMin_[1]; c <= kHighRow; ++c) {
            const double d = Drift(1, g, g, c);
            greatestDrift_[1] = std::max(greatestDrift_[1], d);
            if (d >= t_.drift) leastFeasibleDrift_[1] = std::min(leastFeasibleDrift_[1], d);
        }
    }
}

// False when a design whose stories 1..story have this drift sum and least drift cannot
// meet the stiffness limit however the stories above are chosen.
bool Search::StiffnessBoundHolds(int story, double driftSum, double leastDrift) const
{
    if (!(t_.stiffness > 0)) return true;
    std::array<double, kMaxStories + 1> least = leastFeasibleDrift_;
    double rest = 0;
    for (int j = story + 1; j <= n_; ++j) rest += least[static_cast<std::size_t>(j)];
    for (int round = 0; round < 8; ++round) {
        const double needed = t_.stiffness * (driftSum + rest) / n_ * kBoundMargin;
        if (leastDrift < needed) return false;
        double raised = 0;
        for (int j = story + 1; j <= n_; ++j) {
            const auto js = static_cast<std::size_t>(j);
            if (greatestDrift_[js] < needed) return false;
            least[js] = std::max(least[js], needed);
            raised += least[js];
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
    const double mean = leaf.driftSum / n_;
    if (!(leaf.drift / mean >= t_.stiffness)) return false;
    for (int l = leaf.parent; l >= 0; l = labels_[static_cast<std::size_t>(l)].parent) {
        if (!(labels_[static_cast<std::size_t>(l)].drift / mean >= t_.stiffness)) return false;
    }
    return true;
}

bool Search::Dominated(int story, int g, int c, const Label& l) const
{
    const auto& here = atState_[static_cast<std::size_t>((story - 1) * kRows * kRows + Pair(g, c))];
    for (int id : here) {
        const Label& o = labels_[static_cast<std::size_t>(id)];
        if (o.mass <= l.mass && o.driftSum <= l.driftSum && o.leastDrift >= l.leastDrift) return true;
    }
    return false;
}

void Search::Push(const Label& l, double costToGo)
{
    const int id = static_cast<int>(labels_.size());
    labels_.push_back(l);
    atState_[static_cast<std::size_t>((l.story - 1) * kRows * kRows + Pair(l.girder, l.column))].push_back(id);
    queue_.push({l.mass + costToGo, l.story, id});
}

bool Search::LightestIgnoringStiffness(StoryRows& girders, StoryRows& columns) const
{
    double best = kInf;
    int bg = 0, bc = 0;
    for (int g = gMin_[1]; g <= kHighRow; ++g) {
        for (int c = cMin_[1]; c <= kHighRow; ++c) {
            const double u = costToGo_[1][static_cast<std::size_t>(Pair(g, c))];
            if (u == kInf || !(Drift(1, g, g, c) >= t_.drift)) continue;
            const double total = girderCost_[static_cast<std::size_t>(Ix(g))] + columnCost_[1][static_cast<std::size_t>(Ix(c))] + u;
            if (total < best) best = total, bg = g, bc = c;
        }
    }
    if (best == kInf) return false;
    girders[1] = static_cast<std::int16_t>(bg);
    columns[1] = static_cast<std::int16_t>(bc);
    for (int k = 1; k < n_; ++k) {
        const auto up = static_cast<std::size_t>(k + 1);
        const int g = girders[k], c = columns[k];
        double bestNext = kInf;
        int ng = 0, nc = 0;
        for (int cu = cMin_[up]; cu <= c; ++cu) {
            if (!(Strength(k, cu, c, g) >= t_.strength)) continue;
            for (int gu = gMin_[up]; gu <= kHighRow; ++gu) {
                const double u = costToGo_[up][static_cast<std::size_t>(Pair(gu, cu))];
                if (u == kInf || !(Drift(k + 1, gu, g, cu) >= t_.drift)) continue;
                const double total = girderCost_[static_cast<std::size_t>(Ix(gu))] + columnCost_[up][static_cast<std::size_t>(Ix(cu))] + u;
                if (total < bestNext) bestNext = total, ng = gu, nc = cu;
            }
        }
        if (bestNext == kInf) return false;
        girders[k + 1] = static_cast<std::int16_t>(ng);
        columns[k + 1] = static_cast<std::int16_t>(nc);
    }
    return true;
}

std::string Number(const char* format, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// A best value shown rounded down, so that a value short of the limit never prints as the limit.
std::string Floored(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return Number(decimals == 0 ? "%.0f" : "%.2f", std::floor(v * scale + 1e-9) / scale);
}

std::string LevelName(int level, int n) { return level == n ? std::string("R") : std::to_string(level + 1); }

void Search::Explain(OptimiseOutcome& out)
{
    const std::string drift = "1/" + Number("%g", t_.drift);
    const std::string strength = Number("%g", t_.strength);
    const std::string stiffness = Number("%g", t_.stiffness);
    if (out.cause == InfeasibleCause::NoSectionCarriesMoment) {
        DesignState initial = s_;
        SelectInitialSections(initial);
        const int k = out.where;
        out.reason = initial.girderSectionIndex[k] >= kCatalogueRows
                         ? LevelName(k, n_) + "階床の大梁は最大の断面でも設計用曲げモーメントを負担できません"
                         : std::to_string(k) + "階の柱は最大の断面でも設計用曲げモーメントを負担できません";
        return;
    }
    for (int k = 1; k <= n_; ++k) {
        const double best = greatestDrift_[static_cast<std::size_t>(k)];
        if (!(best >= t_.drift)) {
            out.cause = InfeasibleCause::Drift;
            out.where = k;
            out.bestValue = best;
            out.reason = std::to_string(k) + "階の層間変形角は最大の断面でも 1/" + Floored(best, 0) + " で、" + drift +
                         " に届きません";
            return;
        }
    }
    for (int k = 1; k <= n_ - 1; ++k) {
        const double best = greatestStrength_[static_cast<std::size_t>(k)];
        if (!(best >= t_.strength)) {
            out.cause = InfeasibleCause::Strength;
            out.where = k;
            out.bestValue = best;
            out.reason = std::to_string(k + 1) + "階床の柱梁耐力比は最大の柱でも " + Floored(best, 2) + " で、" + strength +
                         " に届きません";
            if (s_.columnGradeChoice == 0) out.reason += "。柱を BCR295 にすると柱の耐力が上がります";
            return;
        }
    }
    StoryRows girders, columns;
    if (!LightestIgnoringStiffness(girders, columns)) {
        out.cause = InfeasibleCause::Combination;
        out.reason = "層間変形角 " + drift + " 以下と柱梁耐力比 " + strength +
                     " 以上を、柱を上の階ほど大きくしない組合せでは同時に満たせません";
        if (s_.columnGradeChoice == 0) out.reason += "。柱を BCR295 にすると柱の耐力が上がります";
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
    out.reason = "剛性率 " + stiffness + " 以上を全ての階で満たす断面の組合せがありません（変形角と耐力比を満たす最も軽い断面では " +
                 std::to_string(worst) + "階の剛性率が " + Floored(out.bestValue, 2) + "）";
}

OptimiseOutcome Search::Run()
{
    OptimiseOutcome out;
    if (!SetBounds(out)) {
        Explain(out);
        return out;
    }
    Prepare();
    ProgrammeBackward();

    atState_.assign(static_cast<std::size_t>(n_ * kRows * kRows), {});
    for (int g = gMin_[1]; g <= kHighRow; ++g) {
        for (int c = cMin_[1]; c <= kHighRow; ++c) {
            const double u = costToGo_[1][static_cast<std::size_t>(Pair(g, c))];
            const double d = Drift(1, g, g, c);
            if (u == kInf || !(d >= t_.drift)) continue;
            Label l{0 + (columnCost_[1][static_cast<std::size_t>(Ix(c))] + girderCost_[static_cast<std::size_t>(Ix(g))]),
                    kDriftInverseSumStart + d, d, -1, 1, g, c, d};
            if (n_ == 1 ? !MeetsStiffness(l) : !StiffnessBoundHolds(1, l.driftSum, l.leastDrift)) continue;
            if (!Dominated(1, g, c, l)) Push(l, u);
        }
    }

    while (!queue_.empty()) {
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
            return out;
        }
        ++out.labelsExpanded;
        const int k = parent.story + 1;
        const auto ks = static_cast<std::size_t>(k);
        for (int cu = cMin_[ks]; cu <= parent.column; ++cu) {
            if (!(Strength(parent.story, cu, parent.column, parent.girder) >= t_.strength)) continue;
            const double columnMass = columnCost_[ks][static_cast<std::size_t>(Ix(cu))];
            for (int gu = gMin_[ks]; gu <= kHighRow; ++gu) {
                const double u = costToGo_[ks][static_cast<std::size_t>(Pair(gu, cu))];
                if (u == kInf) continue;
                const double d = Drift(k, gu, parent.girder, cu);
                if (!(d >= t_.drift)) continue;
                Label child{parent.mass + (columnMass + girderCost_[static_cast<std::size_t>(Ix(gu))]),
                            parent.driftSum + d, std::min(parent.leastDrift, d), top.label, k, gu, cu, d};
                if (Dominated(k, gu, cu, child)) continue;
                if (k == n_ ? !MeetsStiffness(child) : !StiffnessBoundHolds(k, child.driftSum, child.leastDrift)) continue;
                Push(child, u);
            }
        }
    }
    Explain(out);
    return out;
}

}  // namespace

OptimiseOutcome OptimiseSections(const DesignState& state, const DesignTargets& targets)
{
    if (!HasValidStoryCount(state)) {
        OptimiseOutcome out;
        out.cause = InfeasibleCause::Combination;
        out.reason = "階数が１～７ではありません";
        return out;
    }
    // Axial forces of the joints come from the checks; they do not depend on the rows.
    DesignState work = state;
    SelectInitialSections(work);
    CheckSections(work);
    return Search(work, targets).Run();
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
