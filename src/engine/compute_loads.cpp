// Floor loads, level weights and seismic story shears (Ai distribution).
#include <cmath>

#include "engine/calculation.h"
#include "engine/lenient_number.h"
#include "engine/load_tables.h"

namespace tavro {
namespace {

constexpr double kWallWeight = 0.1;          // t/m2
constexpr double kRoofWallFactor = 1.5;
constexpr double kFloorWallFactor = 2;
constexpr double kPeriodPerMetre = 0.03;     // s/m
constexpr double kBaseShearCoefficient = 0.2;
constexpr double kPerKilogram = 1000;        // kg/m2 to t/m2

}  // namespace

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
    s.tributaryWidth = (B * m) / (m + 1);
    const double Bt = s.tributaryWidth;

    // 4. Column grade
    if (in.gradeChoice && *in.gradeChoice >= 0 && *in.gradeChoice <= 2) {
        s.columnGradeChoice = static_cast<std::int16_t>(*in.gradeChoice);
    }

    // 5., 6. Roof finish and use
    const LevelEntries& roof = in.levels[n];
    if (const FinishItem* f = FindFinish(RoofFinishes(), roof.finish)) {
        s.roofDeadLoad = f->deadLoad;
        s.roofFinishLabel = std::string(f->label);
    }
    if (const UseItem* u = FindUse(RoofUses(), roof.use)) {
        if (u->special) {
            s.roofUseLabel = std::string(u->label);
            s.roofLiveLoads[2] = ReadLenientNumber(roof.specialLoad) / kPerKilogram;
            s.roofLiveLoads[1] = s.roofLiveLoads[2] * kImpactFactor;
        } else {
            s.roofLiveLoads[1] = u->frameLiveLoad;
            s.roofLiveLoads[2] = u->seismicLiveLoad;
            s.roofUseLabel = std::string(u->label);
        }
    }

    // 7. Roof loads
    s.roofLoads[1] = s.roofDeadLoad + s.roofLiveLoads[1];
    s.roofLoads[2] = s.roofDeadLoad + s.roofLiveLoads[2];

    // 8. Floors, from level n-1 down to level 1 (screen rows top to bottom)
    if (n >= 2) {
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
                    s.floorFrameLiveLoads[k] = u->frameLiveLoad;
                    s.floorSeismicLiveLoads[k] = u->seismicLiveLoad;
                }
                s.floorUseLabels[k] = std::string(u->label);
            }
        }
        for (int k = 1; k <= n - 1; ++k) {
            s.floorFrameLoads[k] = s.floorDeadLoads[k] + s.floorFrameLiveLoads[k];
            s.floorSeismicLoads[k] = s.floorDeadLoads[k] + s.floorSeismicLiveLoads[k];
        }
    }

    // 9. Roof level weight
    s.levelWeights[n] = ((L * s.roofLoads[2]) * Bt) + (((kWallWeight * Bt) * s.storyHeights[n]) * kRoofWallFactor);
    s.cumulativeWeights[n] = s.levelWeights[n];

    // 10. Floor weights, story weights and story shears
    if (n >= 2) {
        for (int k = 1; k <= n - 1; ++k) {
            s.levelWeights[k] =
                ((L * s.floorSeismicLoads[k]) * Bt) + kFloorWallFactor * ((kWallWeight * Bt) * s.storyHeights[k]);
        }
        for (int k = n - 1; k >= 1; --k) s.cumulativeWeights[k] = s.cumulativeWeights[k + 1] + s.levelWeights[k];
        s.totalHeight = 0;
        for (int k = 1; k <= n; ++k) s.totalHeight = s.totalHeight + s.storyHeights[k];
        const double T = kPeriodPerMetre * s.totalHeight;
        for (int k = 2; k <= n; ++k) s.weightRatios[k] = s.cumulativeWeights[k] / s.cumulativeWeights[1];
        for (int k = 2; k <= n; ++k) {
            const double alpha = s.weightRatios[k];
            const double f = (2 * T) / (3 * T + 1);
            const double Ai = f * (1 / std::sqrt(alpha) - alpha) + 1;
            const double C = Ai * kBaseShearCoefficient;
            s.storyShears[k] = C * s.cumulativeWeights[k];
        }
    }

    // 11. First story shear
    s.storyShears[1] = kBaseShearCoefficient * s.cumulativeWeights[1];
    return true;
}

}  // namespace tavro
