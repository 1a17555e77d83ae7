// Building the analysed frame and its loads from the design state.
#include "engine/frame_model.h"

#include <cmath>

#include "engine/calculation.h"
#include "engine/frame_analysis.h"
#include "engine/member_checks.h"
#include "engine/weights_and_shears.h"
#include "model/section_catalogue.h"

namespace tavro {
namespace {

// Converts catalogue areas given in cm2 to the m2 the frame members take.
constexpr double kM2PerCm2 = 1e-4;
// Converts catalogue moments of inertia given in cm4 to m4.
constexpr double kM4PerCm4 = 1e-8;
// Converts a plate area in mm2 to cm2, as GirderArea needs.
constexpr double kCm2PerMm2 = 1e-2;
constexpr double kTonPerM2InNewtonPerMm2 = 1e4 / kNewtonPerMm2InTonPerCm2;  // 1 N/mm2 in t/m2

// A catalogue row is 1-based, from 1 to kCatalogueRows inclusive.
bool IsRow(int r) { return r >= 1 && r <= kCatalogueRows; }
// Rejects NaN and infinities as well as zero and negatives.
bool Positive(double v) { return std::isfinite(v) && v > 0; }

// Q_k of the whole frame: every bay's level weight as the calculation takes one bay's, the
// floor over that bay's span and its own wall term; the Ai distribution over their sum.
std::vector<double> AllBayStoryShears(const DesignState& s, const std::vector<double>& spans)
{
    // Reached only after Fault passed, so n is a valid story count and spans is not empty.
    const int n = s.storyCount;
    const double Bt = s.tributaryWidth;
    auto level = [&](int k) {
        double w = 0;
        for (double L : spans) {
            // Level n is the roof and takes the roof weight; lower levels take their floor's
            // seismic load, each with its own story height.
            w += k == n ? RoofLevelWeight(L, s.roofLoads[2], Bt, s.storyHeights[k]).weight
                        : FloorLevelWeight(L, s.floorSeismicLoads[k], Bt, s.storyHeights[k]).weight;
        }
        return w;
    };
    // W[k] is the weight of level k and every level above it, summed from the roof down; W[0]
    // stays unused. Example with level weights 10, 20, 30 for levels 1..3: W[3] = 30, W[2] = 50,
    // W[1] = 60.
    std::vector<double> W(static_cast<std::size_t>(n) + 1, 0.0);  // W[k], k = 1..n
    W[n] = level(n);
    for (int k = n - 1; k >= 1; --k) W[k] = W[k + 1] + level(k);
    std::vector<double> Q(static_cast<std::size_t>(n), 0.0);
    const double T = NaturalPeriod(SumOfStoryHeights(s));
    // Q is 0-based by story, so Q[k-1] is story k; upper stories use their weight ratio to the
    // whole, e.g. 50/60 for story 2 above, and the period from the total height.
    for (int k = 2; k <= n; ++k) Q[k - 1] = UpperStoryShear(W[k] / W[1], T, W[k]).shear;
    Q[0] = FirstStoryShear(W[1]).shear;
    return Q;
}

// Returns the first reason the model cannot be built, or an empty string; the story count is
// checked first because the loop below indexes story arrays by it.
std::string Fault(const DesignState& s, const std::vector<double>& spans)
{
    if (!HasValidStoryCount(s)) return "the story count is not 1 to 7";
    if (spans.empty() || static_cast<int>(spans.size()) > kMaxCalcSpans) return "the frame needs 1 to 10 bays";
    for (double L : spans) {
        if (!Positive(L)) return "a span is not a number greater than 0";
    }
    for (int k = 1; k <= s.storyCount; ++k) {
        if (!Positive(s.storyHeights[k])) return "story " + std::to_string(k) + ": the height is not greater than 0";
        // Both rows must lie in the catalogue, since BuildFrameModel indexes the section tables by
        // them.
        if (!IsRow(s.girderSectionIndex[k]) || !IsRow(s.columnSectionIndex[k])) {
            return "story " + std::to_string(k) + ": no catalogue row chosen";
        }
    }
    return {};
}

}  // namespace

// H section from its plates, two flanges plus the web between them, in mm2 then cm2. Example:
// width 200, tf 10, depth 400, tw 8 gives 4000 + 380 x 8 = 7040 mm2, i.e. 70.4 cm2.
double GirderArea(int row)
{
    if (!IsRow(row)) return 0;
    const GirderRow& g = GirderCatalogue()[static_cast<std::size_t>(row - 1)];
    return (2 * g.width * g.flangeThickness + (g.depth - 2 * g.flangeThickness) * g.webThickness) * kCm2PerMm2;
}

std::vector<double> FrameSpans(const DesignState& s)
{
    // With no bays entered the frame has one bay of spanCalcDirection.
    if (s.calcSpanCount < 1) return {s.spanCalcDirection};
    std::vector<double> spans;
    // calcSpans is 1-based; more bays than kMaxCalcSpans are cut off.
    for (int j = 1; j <= s.calcSpanCount && j <= kMaxCalcSpans; ++j) spans.push_back(s.calcSpans[j]);
    return spans;
}

FrameModel BuildFrameModel(const DesignState& s)
{
    FrameModel m;
    m.spans = FrameSpans(s);
    m.fault = Fault(s, m.spans);
    // On a fault the model carries only its spans and the reason.
    if (!m.fault.empty()) return m;
    const int n = s.storyCount;
    const int bays = static_cast<int>(m.spans.size());
    const FrameIndex at{bays};
    // E becomes t/m2 to match the t and m units of the frame.
    const double E = kFrameElasticModulusNmm2 * kTonPerM2InNewtonPerMm2;
    // Base type 2 fixes the column bases; any other value pins them.
    const frame::Support base = s.columnBaseType == 2 ? frame::Support::Fixed : frame::Support::Pinned;

    double y = 0;
    for (int level = 0; level <= n; ++level) {
        if (level >= 1) {
            m.heights.push_back(s.storyHeights[level]);
            y += s.storyHeights[level];
        }
        double x = 0;
        for (int line = 0; line <= bays; ++line) {
            m.frame.nodes.push_back({x, y, level == 0 ? base : frame::Support::Free});
            // x grows by each span in turn; the last line adds none.
            if (line < bays) x += m.spans[static_cast<std::size_t>(line)];
        }
    }

    // All story shears are needed first, because a level's lateral force takes the shear of the
    // story above.
    m.storyShears = AllBayStoryShears(s, m.spans);
    frame::LoadCase G, K;
    // Each story pushes its bays + 1 columns and then its bays girders, 2 bays + 1 members in all,
    // in the order FrameIndex::Column and Girder count. With 2 bays, story 2 has columns 5 to 7
    // and girders 8 and 9.
    for (int k = 1; k <= n; ++k) {
        const int c = s.columnSectionIndex[k], g = s.girderSectionIndex[k];
        for (int line = 0; line <= bays; ++line) {
            m.frame.members.push_back(
                {at.Node(k - 1, line), at.Node(k, line), E, s.columnArea[c] * kM2PerCm2, s.columnInertia[c] * kM4PerCm4});
        }
        // An area load in t/m2 times spanShortDirection gives the girder's line load in t/m.
        const double w = (k == n ? s.roofLoads[1] : s.floorFrameLoads[k]) * s.spanShortDirection;
        m.gravityLoads.push_back(w);
        for (int bay = 1; bay <= bays; ++bay) {
            // The girder's index is taken before it is pushed just below, and matches the position
            // it gets there.
            G.uniform.push_back({at.Girder(k, bay), 0, -w});
            m.frame.members.push_back(
                {at.Node(k, bay - 1), at.Node(k, bay), E, GirderArea(g) * kM2PerCm2, s.girderInertia[g] * kM4PerCm4});
        }
        // Level force is the story's shear less the shear above; the top level takes its whole
        // shear. Shears 60, 50, 30 for stories 1 to 3 give 10, 20 and 30.
        const double P = m.storyShears[k - 1] - (k < n ? m.storyShears[k] : 0.0);
        m.lateralForces.push_back(P);
        // The level force is split equally over its bays + 1 nodes: 30 t over 3 nodes is 10 t
        // each.
        for (int line = 0; line <= bays; ++line) K.nodal.push_back({at.Node(k, line), P / (bays + 1), 0, 0});
    }
    // G is the gravity case and K the lateral one.
    m.cases = {G, K};
    return m;
}

}  // namespace tavro
