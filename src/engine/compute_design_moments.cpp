// Girder and column design moments from vertical and seismic load, evened out downwards.
#include "engine/calculation.h"

namespace tavro {
namespace {

constexpr double kGirderMomentDivisor = 15;
constexpr double kLongTermFactor = 1.5;
constexpr double kFixedBaseStkrFactor = 1.4;
constexpr std::int16_t kPinBase = 1;
constexpr std::int16_t kGradeStkr400 = 0;

// Seismic shares of the story moment at the column top and bottom.
struct SeismicShare {
    double top;
    double bottom;
};
constexpr SeismicShare kTopStory{0.65, 0.5};
constexpr SeismicShare kMiddleStory{0.6, 0.55};
constexpr SeismicShare kFirstStoryPin{1, 0};
constexpr SeismicShare kFirstStoryFixed{0.5, 0.65};

// The larger of vertical + seismic and 1.5 x vertical; a tie keeps the sum.
double Combine(double vertical, double seismic)
{
    const double sum = vertical + seismic;
    const double longTerm = kLongTermFactor * vertical;
    return longTerm > sum ? longTerm : sum;
}

}  // namespace

void ComputeDesignMoments(DesignState& s)
{
    if (!HasValidStoryCount(s)) return;
    const int n = s.storyCount;
    const double L = s.spanCalcDirection;
    const double B = s.spanShortDirection;
    const bool pinBase = s.columnBaseType == kPinBase;

    // 1. Girder moments from vertical load
    s.girderVerticalMoments[n] = B * s.roofLoads[1] * L * L / kGirderMomentDivisor;
    for (int k = 1; k <= n - 1; ++k) {
        s.girderVerticalMoments[k] = B * s.floorFrameLoads[k] * L * L / kGirderMomentDivisor;
    }
    const StoryReals& C = s.girderVerticalMoments;

    // 2. Column moments from vertical load
    s.columnTopVerticalMoments[n] = C[n];
    if (n >= 2) {
        for (int k = 1; k <= n - 1; ++k) s.columnTopVerticalMoments[k] = C[k] / 2;
        for (int k = 2; k <= n; ++k) s.columnBottomVerticalMoments[k] = C[k - 1] / 2;
    }
    s.columnBottomVerticalMoments[1] = pinBase ? 0.0 : s.columnTopVerticalMoments[1] / 2;

    // 3. Story moments
    for (int k = 1; k <= n; ++k) s.storyShearMoments[k] = s.storyShears[k] * s.storyHeights[k] / 2;
    const StoryReals& M = s.storyShearMoments;

    // 4. Column moments from seismic load: top story, stories between, then the first story
    if (n >= 2) {
        s.columnTopSeismicMoments[n] = kTopStory.top * M[n];
        s.columnBottomSeismicMoments[n] = kTopStory.bottom * M[n];
    }
    for (int k = 2; k <= n - 1; ++k) {
        s.columnTopSeismicMoments[k] = kMiddleStory.top * M[k];
        s.columnBottomSeismicMoments[k] = kMiddleStory.bottom * M[k];
    }
    if (pinBase) {
        s.columnTopSeismicMoments[1] = kFirstStoryPin.top * M[1];
        s.columnBottomSeismicMoments[1] = kFirstStoryPin.bottom;
    } else {
        s.columnTopSeismicMoments[1] = kFirstStoryFixed.top * M[1];
        s.columnBottomSeismicMoments[1] = kFirstStoryFixed.bottom * M[1];
        if (s.columnGradeChoice == kGradeStkr400) {
            s.columnBottomSeismicMoments[1] = s.columnBottomSeismicMoments[1] * kFixedBaseStkrFactor;
        }
    }

    // 5. Girder moments from seismic load
    s.girderSeismicMoments[n] = s.columnTopSeismicMoments[n];
    for (int k = 1; k <= n - 1; ++k) {
        s.girderSeismicMoments[k] = s.columnTopSeismicMoments[k] + s.columnBottomSeismicMoments[k + 1];
    }

    // 6. Combination, story by story
    for (int k = 1; k <= n; ++k) {
        s.columnDesignMoments[k] = Combine(s.columnTopVerticalMoments[k], s.columnTopSeismicMoments[k]);
        s.columnBottomDesignMoments[k] = Combine(s.columnBottomVerticalMoments[k], s.columnBottomSeismicMoments[k]);
        if (s.columnDesignMoments[k] < s.columnBottomDesignMoments[k]) {
            s.columnDesignMoments[k] = s.columnBottomDesignMoments[k];
        }
        s.girderDesignMoments[k] = Combine(C[k], s.girderSeismicMoments[k]);
    }

    // 7. Evening-out: one upward pass, each member at least the one above it
    for (int k = 1; k <= n - 1; ++k) {
        if (s.columnDesignMoments[k] < s.columnDesignMoments[k + 1]) {
            s.columnDesignMoments[k] = s.columnDesignMoments[k + 1];
        }
        if (s.girderDesignMoments[k] < s.girderDesignMoments[k + 1]) {
            s.girderDesignMoments[k] = s.girderDesignMoments[k + 1];
        }
    }
}

}  // namespace tavro
