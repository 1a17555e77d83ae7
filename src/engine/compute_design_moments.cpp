// Girder and column design moments from vertical and seismic load, evened out downwards.
#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/design_moment_steps.h"

namespace tavro {
namespace {

constexpr double kGirderMomentDivisor = 15;
constexpr double kLongTermFactor = 1.5;
constexpr double kFixedBaseStkrFactor = 1.4;
constexpr std::int16_t kPinBase = 1;

// Each share is the top and bottom fraction of the story moment Q H / 2 that goes to the column
// ends.
constexpr SeismicShare kTopStory{0.65, 0.5};
constexpr SeismicShare kMiddleStory{0.6, 0.55};
constexpr SeismicShare kFirstStoryPin{1, 0};
constexpr SeismicShare kFirstStoryFixed{0.5, 0.65};

}  // namespace

// Story 1 is tested first, so a one-story building takes the base shares, not the top-story ones.
// A fixed base of STKR-family columns also gets the 1.4 bottom factor.
SeismicShare StorySeismicShare(const DesignState& s, int story)
{
    if (story == 1) {
        if (s.columnBaseType == kPinBase) return kFirstStoryPin;
        SeismicShare share = kFirstStoryFixed;
        const ColumnGradeRow* grade = ColumnGradeOf(s.columnGradeChoice);
        if (grade && grade->family == ColumnFamily::Stkr) share.baseFactor = kFixedBaseStkrFactor;
        return share;
    }
    return story == s.storyCount ? kTopStory : kMiddleStory;
}

double CombinedDesignMoment(double vertical, double seismic)
{
    // The larger of 1.5 × vertical and vertical + seismic. For example, V = 7.2 and S = 4 give
    // max(10.8, 11.2) = 11.2.
    const double sum = vertical + seismic;
    const double longTerm = kLongTermFactor * vertical;
    return longTerm > sum ? longTerm : sum;
}

void ComputeCombinedDesignMoments(DesignState& s)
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
    // A reference, so it reads the values just written.
    const StoryReals& C = s.girderVerticalMoments;

    // 2. Column moments from vertical load
    s.columnTopVerticalMoments[n] = C[n];
    if (n >= 2) {
        // Each floor girder's moment is split in half between the column below it (top end) and
        // the column above it (bottom end). The roof column's top takes the whole roof moment.
        for (int k = 1; k <= n - 1; ++k) s.columnTopVerticalMoments[k] = C[k] / 2;
        for (int k = 2; k <= n; ++k) s.columnBottomVerticalMoments[k] = C[k - 1] / 2;
    }
    // A pin base takes no moment. A fixed base takes half of story 1's top vertical moment.
    s.columnBottomVerticalMoments[1] = pinBase ? 0.0 : s.columnTopVerticalMoments[1] / 2;

    // 3. Story moments: the seismic ones (the drift's), and those of the governing lateral load
    for (int k = 1; k <= n; ++k) s.storyShearMoments[k] = s.storyShears[k] * s.storyHeights[k] / 2;
    // A copy, so storyShearMoments keeps the seismic values the drift uses. Wind replaces only the
    // local moments where it governs.
    StoryReals M = s.storyShearMoments;
    for (int k = 1; k <= n; ++k) {
        if (WindGoverns(s, k)) M[k] = LateralStoryShear(s, k) * s.storyHeights[k] / 2;
    }

    // 4. Column moments from the lateral load (seismic, or wind where it governs): top story, stories between, then the first story
    for (int k = n; k >= 2; --k) {
        const SeismicShare share = StorySeismicShare(s, k);
        s.columnTopSeismicMoments[k] = share.top * M[k];
        s.columnBottomSeismicMoments[k] = share.bottom * M[k];
    }
    const SeismicShare first = StorySeismicShare(s, 1);
    s.columnTopSeismicMoments[1] = first.top * M[1];
    if (pinBase) {
        s.columnBottomSeismicMoments[1] = first.bottom;  // no moment at a pin, whatever M is
    } else {
        s.columnBottomSeismicMoments[1] = first.bottom * M[1];
        // The 1.4 factor reaches only the bottom of a fixed base.
        if (first.baseFactor != 1) {
            s.columnBottomSeismicMoments[1] = s.columnBottomSeismicMoments[1] * first.baseFactor;
        }
    }

    // 5. Girder moments from seismic load
    s.girderSeismicMoments[n] = s.columnTopSeismicMoments[n];
    for (int k = 1; k <= n - 1; ++k) {
        // Each girder carries the column moments meeting at its joint. For example, 0.6 × 10 +
        // 0.55 × 8 = 10.4 t·m.
        s.girderSeismicMoments[k] = s.columnTopSeismicMoments[k] + s.columnBottomSeismicMoments[k + 1];
    }

    // 6. Combination, story by story
    for (int k = 1; k <= n; ++k) {
        s.columnDesignMoments[k] = CombinedDesignMoment(s.columnTopVerticalMoments[k], s.columnTopSeismicMoments[k]);
        s.columnBottomDesignMoments[k] =
            CombinedDesignMoment(s.columnBottomVerticalMoments[k], s.columnBottomSeismicMoments[k]);
        // From here on, columnDesignMoments holds the larger of the top and bottom design moments.
        if (s.columnDesignMoments[k] < s.columnBottomDesignMoments[k]) {
            s.columnDesignMoments[k] = s.columnBottomDesignMoments[k];
        }
        s.girderDesignMoments[k] = CombinedDesignMoment(C[k], s.girderSeismicMoments[k]);
    }
}

void EvenOutDesignMoments(DesignState& s)
{
    if (!HasValidStoryCount(s)) return;
    const int n = s.storyCount;
    // Working upward, each story compares with the next story's value as it stood before that
    // story was evened. For example, 5, 3, 8 becomes 5, 8, 8.
    for (int k = 1; k <= n - 1; ++k) {
        if (s.columnDesignMoments[k] < s.columnDesignMoments[k + 1]) {
            s.columnDesignMoments[k] = s.columnDesignMoments[k + 1];
        }
        if (s.girderDesignMoments[k] < s.girderDesignMoments[k + 1]) {
            s.girderDesignMoments[k] = s.girderDesignMoments[k + 1];
        }
    }
}

// Evening must follow combination because it reads the combined values.
void ComputeDesignMoments(DesignState& s)
{
    ComputeCombinedDesignMoments(s);
    EvenOutDesignMoments(s);
}

}  // namespace tavro
