// Floor loads, level weights and seismic story shears (Ai distribution).
#include <cmath>

#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/lenient_number.h"
#include "engine/load_tables.h"
#include "engine/weights_and_shears.h"

namespace tavro {
namespace {

constexpr double kWallWeight = 0.1;          // t/m2
constexpr double kRoofWallFactor = 1.5;
constexpr double kFloorWallFactor = 2;
constexpr double kPeriodPerMetre = 0.03;     // s/m
constexpr double kHeavySnowFrameShare = 0.7;
constexpr double kHeavySnowSeismicShare = 0.35;
constexpr double kPerKilogram = 1000;        // kg/m2 to t/m2
// The load tables' live loads read as N/m2 x 10 (0.18 t/m2 as 1800 N/m2) instead of kgf/m2 x 1000
constexpr double kNewtonReading = 10000 / kNewtonPerTonne;

// A table's live load in t/m2 under the chosen units.
double TableLiveLoad(const DesignState& s, double load)
{
    // In Newton units the table value is rescaled to t/m2. In other units it is used as t/m2 as it
    // stands.
    return s.conditions.liveLoadUnits == LiveLoadUnits::Newton ? load * kNewtonReading : load;
}

// ((Z x Rt) x Ai) x C0: with Z = Rt = 1 and C0 = 0.2 exactly Ai x 0.2.
double ShearCoefficient(const SeismicFactors& f, double Ai) { return ((f.Z * f.Rt) * Ai) * f.C0; }

}  // namespace

// The roof's wall term is 1.5 × 0.1 × B' × H. For example, L = 6, q = 0.5, B' = 4 and H = 3.5 give
// 12 + 2.1 = 14.1 t.
LevelWeightTerms RoofLevelWeight(double L, double q, double Bt, double H)
{
    LevelWeightTerms t;
    t.floorWeight = (L * q) * Bt;
    t.wallWeight = ((kWallWeight * Bt) * H) * kRoofWallFactor;
    t.weight = t.floorWeight + t.wallWeight;
    return t;
}

LevelWeightTerms FloorLevelWeight(double L, double q, double Bt, double H)
{
    LevelWeightTerms t;
    t.floorWeight = (L * q) * Bt;
    t.wallWeight = kFloorWallFactor * ((kWallWeight * Bt) * H);
    t.weight = t.floorWeight + t.wallWeight;
    return t;
}

double SumOfStoryHeights(const DesignState& s)
{
    double total = 0;
    // The sum stops at kMaxStories even when storyCount is larger.
    for (int k = 1; k <= s.storyCount && k <= kMaxStories; ++k) total = total + s.storyHeights[k];
    return total;
}

double NaturalPeriod(double totalHeight) { return kPeriodPerMetre * totalHeight; }

// For example, T = 0.3 s gives 0.6 / 1.9 ≈ 0.316.
double AiPeriodFactor(double T) { return (2 * T) / (3 * T + 1); }

SeismicFactors SeismicFactorsOf(const DesignState& s)
{
    return {s.conditionValues.Z, s.conditionValues.Rt, s.conditionValues.C0};
}

StoryShearTerms UpperStoryShear(double alpha, double T, double W, const SeismicFactors& f)
{
    StoryShearTerms t;
    t.periodFactor = AiPeriodFactor(T);
    // For example, alpha = 0.25 and T = 0.3 give 0.316 × (2 - 0.25) + 1 ≈ 1.55. With Z = Rt = 1
    // and C0 = 0.2, that makes Ci ≈ 0.31.
    t.Ai = t.periodFactor * (1 / std::sqrt(alpha) - alpha) + 1;
    t.coefficient = ShearCoefficient(f, t.Ai);
    t.shear = t.coefficient * W;
    return t;
}

StoryShearTerms FirstStoryShear(double W, const SeismicFactors& f)
{
    StoryShearTerms t;
    // At alpha = 1 the upper formula also gives exactly 1.
    t.Ai = 1;
    t.coefficient = ShearCoefficient(f, t.Ai);
    t.shear = t.coefficient * W;
    return t;
}

void ComputeWeightsAndShears(DesignState& s)
{
    if (!HasValidStoryCount(s)) return;
    const int n = s.storyCount;
    const double L = s.spanCalcDirection;
    const double Bt = s.tributaryWidth;
    const SeismicFactors factors = SeismicFactorsOf(s);

    // 9. Roof level weight
    s.levelWeights[n] = RoofLevelWeight(L, s.roofLoads[2], Bt, s.storyHeights[n]).weight;
    s.cumulativeWeights[n] = s.levelWeights[n];

    // 10. Floor weights, story weights and story shears
    if (n >= 2) {
        // Floors use the seismic load and the tributary width B'.
        for (int k = 1; k <= n - 1; ++k) {
            s.levelWeights[k] = FloorLevelWeight(L, s.floorSeismicLoads[k], Bt, s.storyHeights[k]).weight;
        }
        for (int k = n - 1; k >= 1; --k) s.cumulativeWeights[k] = s.cumulativeWeights[k + 1] + s.levelWeights[k];
        // totalHeight is set only when there are two or more stories. With a single story it keeps
        // its earlier value.
        s.totalHeight = SumOfStoryHeights(s);
        const double T = NaturalPeriod(s.totalHeight);
        // weightRatios[1] is not written here.
        for (int k = 2; k <= n; ++k) s.weightRatios[k] = s.cumulativeWeights[k] / s.cumulativeWeights[1];
        for (int k = 2; k <= n; ++k) {
            const StoryShearTerms q = UpperStoryShear(s.weightRatios[k], T, s.cumulativeWeights[k], factors);
            s.storyShears[k] = q.shear;
            s.conditionValues.Ci[k] = q.coefficient;
        }
    }

    // 11. First story shear
    const StoryShearTerms first = FirstStoryShear(s.cumulativeWeights[1], factors);
    s.storyShears[1] = first.shear;
    s.conditionValues.Ci[1] = first.coefficient;

    // Wind beside the seismic shears
    ComputeWindShears(s);
}

// Returns false for a story count that is missing or outside the allowed range, before anything in
// the state is changed. Otherwise it always returns true.
bool ComputeLoads(DesignState& s, const ScreenEntries& in)
{
    // 1. Story count
    const auto count = RoundToStoryCount(ReadLenientNumber(in.storyCount));
    if (!count || *count < kMinStories || *count > kMaxStories) return false;
    s.storyCount = *count;
    const int n = s.storyCount;

    // 2. Story heights
    for (int k = 1; k <= n; ++k) s.storyHeights[k] = ReadLenientNumber(in.storyHeights[k]);

    // 3. Spans
    const double L = ReadLenientNumber(in.spanCalcDirection);
    const double B = ReadLenientNumber(in.spanShortDirection);
    const double m = ReadLenientNumber(in.shortSideSpanCount);
    s.spanCalcDirection = L;
    s.spanShortDirection = B;
    // For example, B = 6 m and m = 2 give B' = 4 m.
    s.tributaryWidth = (B * m) / (m + 1);
    s.conditionValues.shortSideSpanCount = m;

    // 4. Column grade
    if (in.gradeChoice && *in.gradeChoice >= 0 && *in.gradeChoice < kColumnGradeCount) {
        s.columnGradeChoice = static_cast<std::int16_t>(*in.gradeChoice);
    }

    // 5., 6. Roof finish and use
    const LevelEntries& roof = in.levels[n];
    // An unknown finish or use keeps the earlier dead load, live loads and label.
    if (const FinishItem* f = FindFinish(RoofFinishes(), roof.finish)) {
        s.roofDeadLoad = f->deadLoad;
        s.roofFinishLabel = std::string(f->label);
    }
    if (const UseItem* u = FindUse(RoofUses(), roof.use)) {
        if (u->special) {
            s.roofUseLabel = std::string(u->label);
            // Special loads are entered in kg/m2. For example, 300 becomes 0.3 t/m2, and the frame
            // value is that times kImpactFactor.
            s.roofLiveLoads[2] = ReadLenientNumber(roof.specialLoad) / kPerKilogram;
            s.roofLiveLoads[1] = s.roofLiveLoads[2] * kImpactFactor;
        } else {
            s.roofLiveLoads[1] = TableLiveLoad(s, u->frameLiveLoad);
            s.roofLiveLoads[2] = TableLiveLoad(s, u->seismicLiveLoad);
            s.roofUseLabel = std::string(u->label);
        }
    }

    // 7. Roof loads
    s.roofLoads[1] = s.roofDeadLoad + s.roofLiveLoads[1];
    s.roofLoads[2] = s.roofDeadLoad + s.roofLiveLoads[2];
    // The snow step below reads conditionValues.snowLoad, so it has to follow this call.
    ComputeConditionValues(s);
    if (s.conditions.snow.heavySnowArea) {
        // In a heavy-snow area part of the snow stays on the roof in the long term and in an earthquake
        s.roofLoads[1] = s.roofLoads[1] + kHeavySnowFrameShare * s.conditionValues.snowLoad;
        s.roofLoads[2] = s.roofLoads[2] + kHeavySnowSeismicShare * s.conditionValues.snowLoad;
    }

    // 8. Floors, from level n-1 down to level 1 (screen rows top to bottom)
    if (n >= 2) {
        // Each level is independent, so the top-down order changes no result.
        for (int k = n - 1; k >= 1; --k) {
            if (const FinishItem* f = FindFinish(FloorFinishes(), in.levels[k].finish)) {
                s.floorDeadLoads[k] = f->deadLoad;
                s.floorFinishLabels[k] = std::string(f->label);
            }
        }
        for (int k = n - 1; k >= 1; --k) {
            const LevelEntries& level = in.levels[k];
            if (const UseItem* u = FindUse(FloorUses(), level.use)) {
                if (u->special) {
                    s.floorSeismicLiveLoads[k] = ReadLenientNumber(level.specialLoad) / kPerKilogram;
                    s.floorFrameLiveLoads[k] = s.floorSeismicLiveLoads[k] * kImpactFactor;
                } else {
                    s.floorFrameLiveLoads[k] = TableLiveLoad(s, u->frameLiveLoad);
                    s.floorSeismicLiveLoads[k] = TableLiveLoad(s, u->seismicLiveLoad);
                }
                s.floorUseLabels[k] = std::string(u->label);
            }
        }
        for (int k = 1; k <= n - 1; ++k) {
            s.floorFrameLoads[k] = s.floorDeadLoads[k] + s.floorFrameLiveLoads[k];
            s.floorSeismicLoads[k] = s.floorDeadLoads[k] + s.floorSeismicLiveLoads[k];
        }
    }

    // Needs the story count, heights, spans and roof and floor loads set above.
    ComputeWeightsAndShears(s);
    return true;
}

}  // namespace tavro
