// Girder and column design moments: vertical and seismic shares, the first story's base
// rule, the combination with 1.5 x vertical and the one-story evening-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/calculation.h"
#include "engine/engine_test_support.h"

namespace tavro {
namespace {

using test::kFixedBase;
using test::kPinBase;

// Loads and shears as ComputeLoads would leave them, with values whose last bits show
// a change in the order of the operations.
DesignState MomentState(int n, std::int16_t base, std::int16_t grade)
{
    // Starts from a default state without a catalogue and sets only the spans, base, grade, loads,
    // shears and heights that the expected values below are written from.
    DesignState s;
    s.storyCount = static_cast<std::int16_t>(n);
    s.spanCalcDirection = 6.1;
    s.spanShortDirection = 5.3;
    s.columnBaseType = base;
    s.columnGradeChoice = grade;
    // Only entry 1 of the roof loads is set; the roof girder's vertical moment is expected from
    // it, as B x 0.43 x L x L / 15.
    s.roofLoads[1] = 0.43;
    for (int k = 1; k <= n; ++k) {
        s.floorFrameLoads[k] = 0.47 + 0.011 * k;
        // Shears fall and heights rise with the story: story 1 gets 8.6 t over 3.47 m, story 7
        // gets 2.0 t over 4.49 m.
        s.storyShears[k] = 9.7 - 1.1 * k;
        s.storyHeights[k] = 3.3 + 0.17 * k;
    }
    return s;
}

// Returns a only when it is strictly greater, so a tie or a NaN in a gives b.
double Larger(double a, double b) { return a > b ? a : b; }

struct FirstStoryCase {
    const char* name;
    std::int16_t base;
    std::int16_t grade;
    double shear;
    // bottomExtra multiplies after the bottom share is taken: fixed STKR400 gives (0.65 x M) x
    // 1.4.
    double topShare, bottomShare, bottomExtra;  // seismic shares of M(1) at the column ends
    double bottomVerticalShare;                 // of the column-top vertical moment
};

// A fixed base splits M as 0.5 at the top and 0.65 at the bottom, with half the top vertical
// moment at the bottom. A pin puts all of M at the top and nothing at the bottom. Only STKR400 on
// a fixed base gets the 1.4 factor.
const FirstStoryCase kFirstStoryCases[] = {
    {"fixed, STKR400", kFixedBase, 0, 8.3, 0.5, 0.65, 1.4, 0.5},
    {"fixed, BCR295", kFixedBase, 1, 7.3, 0.5, 0.65, 1, 0.5},
    {"fixed, unknown grade", kFixedBase, 2, 7.3, 0.5, 0.65, 1, 0.5},
    {"pin, STKR400", kPinBase, 0, 7.3, 1, 0, 1, 0},
    {"pin, BCR295", kPinBase, 1, 7.3, 1, 0, 1, 0},
    {"pin, small shear: 1.5 x vertical decides", kPinBase, 0, 0.4, 1, 0, 1, 0},
    {"fixed, no shear", kFixedBase, 0, 0, 0.5, 0.65, 1.4, 0.5},
};

TEST(ComputeDesignMoments, OneStoryBuilding)
{
    for (const FirstStoryCase& c : kFirstStoryCases) {
        SCOPED_TRACE(c.name);
        DesignState s = MomentState(1, c.base, c.grade);
        s.storyShears[1] = c.shear;
        ComputeDesignMoments(s);

        // For the fixed STKR400 case, C = 5.3 x 0.43 x 37.21 / 15 ≈ 5.653 and M = 8.3 x 3.47 / 2 =
        // 14.4005.
        const double B = 5.3, L = 6.1, H = s.storyHeights[1];
        const double C = B * 0.43 * L * L / 15;
        const double M = c.shear * H / 2;
        EXPECT_EQ(s.girderVerticalMoments[1], C);
        EXPECT_EQ(s.columnTopVerticalMoments[1], C);
        EXPECT_EQ(s.columnBottomVerticalMoments[1], c.bottomVerticalShare * C);
        EXPECT_EQ(s.storyShearMoments[1], M);
        EXPECT_EQ(s.columnTopSeismicMoments[1], c.topShare * M);
        // The parentheses set the order of the products, because EXPECT_EQ compares exact bits.
        EXPECT_EQ(s.columnBottomSeismicMoments[1], (c.bottomShare * M) * c.bottomExtra);
        EXPECT_EQ(s.girderSeismicMoments[1], s.columnTopSeismicMoments[1]);

        const double bottomVertical = s.columnBottomVerticalMoments[1];
        // Each column end takes the larger of vertical plus seismic and 1.5 x vertical. The
        // column's design moment is the larger end. In a one-story building the girder uses the
        // column-top seismic moment.
        const double bottom = Larger(bottomVertical + s.columnBottomSeismicMoments[1], 1.5 * bottomVertical);
        EXPECT_EQ(s.columnBottomDesignMoments[1], bottom);
        EXPECT_EQ(s.columnDesignMoments[1], Larger(Larger(C + s.columnTopSeismicMoments[1], 1.5 * C), bottom));
        EXPECT_EQ(s.girderDesignMoments[1], Larger(C + s.girderSeismicMoments[1], 1.5 * C));
        // With no shear, 1.5 x C beats C + 0, and the bottom vertical moment is at most C, so the
        // top end decides.
        if (c.shear == 0) {
            EXPECT_EQ(s.columnDesignMoments[1], 1.5 * C);
            EXPECT_EQ(s.girderDesignMoments[1], 1.5 * C);
        }
    }
}

struct StoryShareCase {
    int n;
    int k;
    double top, bottom;
};

// The top story of a building of two or more stories takes 0.65 at the top and 0.5 at the bottom.
// Every story between the first and the top takes 0.6 and 0.55. Both base types are looped over
// below.
const StoryShareCase kStoryShareCases[] = {
    {2, 2, 0.65, 0.5}, {3, 3, 0.65, 0.5}, {3, 2, 0.6, 0.55}, {7, 7, 0.65, 0.5}, {7, 4, 0.6, 0.55}, {7, 2, 0.6, 0.55},
};

TEST(ComputeDesignMoments, UpperStoriesTakeTopOrMiddleShares)
{
    for (const StoryShareCase& c : kStoryShareCases) {
        SCOPED_TRACE("story " + std::to_string(c.k) + " of " + std::to_string(c.n));
        for (std::int16_t base : {kPinBase, kFixedBase}) {
            DesignState s = MomentState(c.n, base, 0);
            ComputeDesignMoments(s);
            const double M = s.storyShearMoments[c.k];
            EXPECT_EQ(M, s.storyShears[c.k] * s.storyHeights[c.k] / 2);
            EXPECT_EQ(s.columnTopSeismicMoments[c.k], c.top * M);
            EXPECT_EQ(s.columnBottomSeismicMoments[c.k], c.bottom * M);
        }
    }
}

TEST(ComputeDesignMoments, FloorGirderMomentsAreSharedByTheColumnsAboveAndBelow)
{
    const int n = 4;
    DesignState s = MomentState(n, kFixedBase, 0);
    ComputeDesignMoments(s);
    const double B = 5.3, L = 6.1;
    EXPECT_EQ(s.girderVerticalMoments[n], B * 0.43 * L * L / 15);
    EXPECT_EQ(s.columnTopVerticalMoments[n], s.girderVerticalMoments[n]);
    for (int k = 1; k <= n - 1; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        const double C = B * s.floorFrameLoads[k] * L * L / 15;
        EXPECT_EQ(s.girderVerticalMoments[k], C);
        // A floor girder's vertical moment is split in half between the top of the column below
        // and the bottom of the column above. Its seismic moment is the sum of the two column-end
        // moments that meet at that floor.
        EXPECT_EQ(s.columnTopVerticalMoments[k], C / 2);
        EXPECT_EQ(s.columnBottomVerticalMoments[k + 1], C / 2);
        EXPECT_EQ(s.girderSeismicMoments[k], s.columnTopSeismicMoments[k] + s.columnBottomSeismicMoments[k + 1]);
    }
    EXPECT_EQ(s.columnBottomVerticalMoments[1], s.columnTopVerticalMoments[1] / 2);
    EXPECT_EQ(s.girderSeismicMoments[n], s.columnTopSeismicMoments[n]);
}

TEST(ComputeDesignMoments, WithoutSeismicShearEveryMomentIsOneAndAHalfTimesVertical)
{
    for (std::int16_t base : {kPinBase, kFixedBase}) {
        SCOPED_TRACE(base == kPinBase ? "pin base" : "fixed base");
        DesignState s = MomentState(3, base, 0);
        s.roofLoads[1] = 0.3;  // lighter roof: nothing is evened out
        s.floorFrameLoads[1] = s.floorFrameLoads[2] = 0.8;
        // With all shears at zero, vertical + 0 is always below 1.5 x vertical, so every design
        // moment is 1.5 x its vertical moment.
        for (int k = 1; k <= 3; ++k) s.storyShears[k] = 0;
        ComputeDesignMoments(s);
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("story " + std::to_string(k));
            EXPECT_EQ(s.girderDesignMoments[k], 1.5 * s.girderVerticalMoments[k]);
            EXPECT_EQ(s.columnBottomDesignMoments[k], 1.5 * s.columnBottomVerticalMoments[k]);
            EXPECT_EQ(s.columnDesignMoments[k],
                      1.5 * std::max(s.columnTopVerticalMoments[k], s.columnBottomVerticalMoments[k]));
        }
    }
}

struct EvenOutCase {
    const char* name;
    double before[3];  // column design moments of stories 1..3 before the evening-out
    double after[3];
};

// Each story takes the larger of its own moment and the one above, once: {1,2,3} becomes {2,3,3},
// so story 1 gets 2, not 3.
const EvenOutCase kEvenOutCases[] = {
    {"rising upwards", {1, 2, 3}, {2, 3, 3}},
    {"falling upwards", {3, 2, 1}, {3, 2, 1}},
    {"peak in the middle", {1, 3, 2}, {3, 3, 2}},
};

TEST(ComputeDesignMoments, EvenOutCarriesALargerMomentDownOneStoryOnly)
{
    for (const EvenOutCase& c : kEvenOutCases) {
        SCOPED_TRACE(c.name);
        // No vertical load, pin base, H = 2 m: the column moments before the evening-out are
        // 1 x Q(1), 0.6 x Q(2) and 0.65 x Q(3).
        DesignState s = MomentState(3, kPinBase, 0);
        s.roofLoads[1] = 0;
        // With no vertical load and H = 2, M equals Q, so a column's moment is share x Q. A target
        // of 2 in story 2 needs Q = 2 / 0.6.
        const double shares[3] = {1, 0.6, 0.65};
        for (int k = 1; k <= 3; ++k) {
            s.floorFrameLoads[k] = 0;
            s.storyHeights[k] = 2;
            s.storyShears[k] = c.before[k - 1] / shares[k - 1];
        }
        ComputeDesignMoments(s);
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("story " + std::to_string(k));
            // NEAR rather than EQ, because dividing by the share and multiplying back may not
            // restore the last bit.
            EXPECT_NEAR(s.columnDesignMoments[k], c.after[k - 1], 1e-12);
            const double girder = s.girderSeismicMoments[k];
            // A girder's design moment is the larger of its own seismic moment and that of the
            // girder above; the roof girder is compared only with itself.
            const double above = k < 3 ? s.girderSeismicMoments[k + 1] : girder;
            EXPECT_EQ(s.girderDesignMoments[k], std::max(girder, above));
        }
    }
}

}  // namespace
}  // namespace tavro
