// Check values of the chosen sections: story drift, stiffness ratio, lateral braces and
// the column-to-girder strength ratio at the floor joints, and how they follow a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/engine_test_support.h"

namespace tavro {
namespace {

using test::kFixedBase;
using test::kPinBase;

constexpr int kGirderRow = 11;  // "H-300x150x6.5x9 ": Ix 7210, iy 3.29, Zp 542
constexpr int kColumnRow = 5;   // "ﾛ-200x200x6     ": I 2830, Zp 330, A 45.6

// The worked examples, story by story: L = 6 m, H = 3.5 m, M = 10 t m, girders in row 11,
// columns in row 5, STKR400. B = 5 m and loads of 0.55 t/m2 make every level weigh 20 t,
// so the interior column carries 20 t above and 40 t below the joint on top of story 1.
DesignState ExampleState(int n, std::int16_t base = kPinBase)
{
    DesignState s = test::StateWithCatalogue(base);
    s.storyCount = static_cast<std::int16_t>(n);
    // With B = 5 and a load of 0.55, each level weighs 6 × 0.55 × 5 + 2 × (0.1 × 5 × 3.5) = 16.5 +
    // 3.5 = 20 t.
    s.spanCalcDirection = 6;
    s.spanShortDirection = 5;
    s.columnGradeChoice = 0;
    // The roof level's weight uses roofLoads[1], and the floors below use floorSeismicLoads.
    s.roofLoads[1] = 0.55;
    for (int k = 1; k <= n; ++k) {
        s.storyHeights[k] = 3.5;
        s.storyShearMoments[k] = 10;
        s.floorSeismicLoads[k] = 0.55;
        s.girderSectionIndex[k] = kGirderRow;
        s.columnSectionIndex[k] = kColumnRow;
    }
    return s;
}

// storyOne, termA and termB are the expected story-1 drift inverse and its two terms; the
// tolerance is absolute for story 1.
struct DriftCase {
    const char* name;
    std::int16_t base;
    double storyOne, termA, termB;
    double tolerance;
};

// Pinned: A = 0.8 × 6 × 10 / 7210 = 0.0066574 and B = 1.6 × 3.5 × 10 / 2830 = 0.019788, giving 1 /
// (A + B) = 37.814. Fixed: A = 1.26 × 2830 + 2.52 × 7210 × 3.5 / 6 = 14164.5 and B = 70 + 10 ×
// 7210 × 12.25 / (6 × 2830) = 122.0156, giving A / B = 116.09. A base type of 0 gives the pinned
// values.
const DriftCase kDriftCases[] = {
    {"pinned", kPinBase, 37.814, 0.0066574, 0.019788, 5e-4},
    {"fixed", kFixedBase, 116.09, 14164.5, 122.0156, 5e-3},
    {"base type not set: pinned", 0, 37.814, 0.0066574, 0.019788, 5e-4},
};

TEST(CheckSections, StoryDriftWorkedExamples)
{
    for (const DriftCase& c : kDriftCases) {
        SCOPED_TRACE(c.name);
        DesignState s = ExampleState(2, c.base);
        CheckSections(s);
        // The top story does not depend on the base: 1 / (1.6 × 6 × 10 / (7210 + 7210) + 0.4 × 3.5
        // × 10 / 2830) = 86.174.
        EXPECT_NEAR(s.storyDriftInverse[2], 86.174, 5e-4);
        EXPECT_NEAR(s.storyDriftInverse[1], c.storyOne, c.tolerance);
        // The terms left behind are those of story 1, the last one computed.
        EXPECT_NEAR(s.driftTermA, c.termA, c.termA * 1e-5);
        EXPECT_NEAR(s.driftTermB, c.termB, c.termB * 1e-5);
    }
}

TEST(CheckSections, OnlyTheFirstStoryDependsOnTheBaseType)
{
    DesignState pinned = ExampleState(4, kPinBase);
    DesignState fixed = ExampleState(4, kFixedBase);
    // A different shear moment on story 3 keeps the stories from being identical, so a base effect
    // beyond story 1 could not hide behind equal values.
    pinned.storyShearMoments[3] = 7.7;
    fixed.storyShearMoments[3] = 7.7;
    CheckSections(pinned);
    CheckSections(fixed);
    EXPECT_NE(pinned.storyDriftInverse[1], fixed.storyDriftInverse[1]);
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE("story " + std::to_string(i));
        EXPECT_EQ(pinned.storyDriftInverse[i], fixed.storyDriftInverse[i]);
        EXPECT_EQ(pinned.lateralBraceCount[i], fixed.lateralBraceCount[i]);
    }
    // The whole strength-ratio array, every joint included, is the same on both bases.
    EXPECT_EQ(pinned.columnGirderStrengthRatio, fixed.columnGirderStrengthRatio);
}

TEST(CheckSections, JointWorkedExample)
{
    DesignState s = ExampleState(2);
    CheckSections(s);
    EXPECT_NEAR(s.levelWeights[2], 20, 1e-12);
    EXPECT_NEAR(s.cumulativeWeights[1], 40, 1e-12);
    // The upper column at joint 1 carries level 2's cumulative weight (20 t) and the lower one
    // level 1's (40 t).
    EXPECT_EQ(s.upperColumnAxialForce[1], s.cumulativeWeights[2]);
    EXPECT_EQ(s.lowerColumnAxialForce[1], s.cumulativeWeights[1]);
    EXPECT_EQ(s.upperColumnRow, kColumnRow);
    EXPECT_EQ(s.lowerColumnRow, kColumnRow);
    EXPECT_EQ(s.leftGirderRow, kGirderRow);
    EXPECT_EQ(s.rightGirderRow, kGirderRow);
    EXPECT_EQ(s.girderDesignStrength, 2.401);
    EXPECT_EQ(s.upperColumnDesignStrength, 2.401);
    // The yield axial force is 2.401 × 45.6 = 109.4856.
    EXPECT_NEAR(s.upperColumnYieldAxial, 109.4856, 1e-10);
    EXPECT_NEAR(s.lowerColumnYieldAxial, 109.4856, 1e-10);
    // The ratios are 20 / 109.4856 = 0.18267 and 40 / 109.4856 = 0.36534.
    EXPECT_NEAR(s.upperAxialRatio, 0.18267, 5e-6);
    EXPECT_NEAR(s.lowerAxialRatio, 0.36534, 5e-6);
    // Both ratios are at most 0.5, so each reduction is 1 - 4n²/3: 0.95551 and 0.82203.
    EXPECT_NEAR(s.upperMomentReduction, 0.95551, 5e-6);
    EXPECT_NEAR(s.lowerMomentReduction, 0.82203, 5e-6);
    // Each reduction multiplies 2.401 × 330 / 100 = 7.9233, giving 7.5708 and 6.5132.
    EXPECT_NEAR(s.upperColumnPlasticMoment, 7.5708, 5e-5);
    EXPECT_NEAR(s.lowerColumnPlasticMoment, 6.5132, 5e-5);
    EXPECT_EQ(s.jointColumnPlasticMoment, s.upperColumnPlasticMoment + s.lowerColumnPlasticMoment);
    // The girders on both sides are row 11: 2 × 2.401 × 542 / 100 = 26.0268. The ratio is 14.084 /
    // 26.0268 = 0.5411.
    EXPECT_NEAR(s.jointGirderPlasticMoment, 26.0268, 5e-5);
    EXPECT_NEAR(s.columnGirderStrengthRatio[1], 0.5411, 5e-5);
}

// The last bits depend on the order of the operations, written here as the sheet writes it.
// Girders in rows 13 (Ix 11100, Zp 716) and 7 (Ix 3540), columns in rows 17 (I 29800,
// Zp 1990, A 158.5) and 9 (I 4980, Zp 601, A 86.5), BCR295; the two sets of dimensions
// between them tell every other order of the same operations apart.
struct OrderCase {
    // Span, width, the heights and shear moments of stories 1 and 2, the level-1 floor load and
    // the roof load.
    double L, B, H1, H2, M1, M2, q1, qR;
};

const OrderCase kOrderCases[] = {
    {5.45, 8.45, 3.99, 4.04, 10.862, 14.431, 0.827, 0.732},
    {5.51, 8.64, 3.49, 3.82, 13.762, 11.443, 0.486, 0.438},
};

// Every comparison is exact, so the formulas written below must keep the state's order of floating
// operations down to the last bit.
TEST(CheckSections, KeepsTheSheetsOrderOfOperations)
{
    for (const OrderCase& c : kOrderCases) {
        for (std::int16_t base : {kPinBase, kFixedBase}) {
            SCOPED_TRACE(std::string(base == kPinBase ? "pinned" : "fixed") + ", L = " + std::to_string(c.L));
            DesignState s = ExampleState(2, base);
            const double L = c.L, B = c.B, H1 = c.H1, H2 = c.H2, M1 = c.M1, M2 = c.M2;
            s.spanCalcDirection = L;
            s.spanShortDirection = B;
            s.storyHeights[1] = H1;
            s.storyHeights[2] = H2;
            s.storyShearMoments[1] = M1;
            s.storyShearMoments[2] = M2;
            s.floorSeismicLoads[1] = c.q1;
            s.roofLoads[1] = c.qR;
            // Grade choice 1 gives BCR295 columns with strength 3.001, while the girders keep
            // 2.401.
            s.columnGradeChoice = 1;
            s.girderSectionIndex[1] = 13;
            s.girderSectionIndex[2] = 7;
            s.columnSectionIndex[1] = 17;
            s.columnSectionIndex[2] = 9;
            CheckSections(s);

            // The drift of story 2 uses the girders of stories 2 and 1 (rows 7 and 13) and the
            // column of story 2 (row 9).
            const double drift2 = 1 / (1.6 * L * M2 / (3540.0 + 11100) + 0.4 * H2 * M2 / 4980);
            // A fixed base gives story 1 the ratio A / B of its terms; a pinned base gives 1 / (A
            // + B).
            const double termA = base == kFixedBase ? 1.26 * 29800 + 2.52 * 11100 * H1 / L : 0.8 * L * M1 / 11100;
            const double termB =
                base == kFixedBase ? 2 * M1 * H1 + M1 * 11100 * H1 * H1 / (L * 29800) : 1.6 * H1 * M1 / 29800;
            const double drift1 = base == kFixedBase ? termA / termB : 1 / (termA + termB);
            EXPECT_EQ(s.storyDriftInverse[2], drift2);
            EXPECT_EQ(s.driftTermA, termA);
            EXPECT_EQ(s.driftTermB, termB);
            EXPECT_EQ(s.storyDriftInverse[1], drift1);
            // The mean adds 0.00001 to the sum of the drift inverses before dividing by the two
            // stories.
            const double mean = (0.00001 + drift1 + drift2) / 2;
            EXPECT_EQ(s.stiffnessRatio[1], drift1 / mean);
            EXPECT_EQ(s.stiffnessRatio[2], drift2 / mean);

            // A level's weight is span × load × width plus the wall term 2 × 0.1 × B × H. The roof
            // load serves level 2.
            const double w2 = L * c.qR * B + 2 * (0.1 * B * H2);
            const double w1 = L * c.q1 * B + 2 * (0.1 * B * H1);
            EXPECT_EQ(s.levelWeights[2], w2);
            EXPECT_EQ(s.levelWeights[1], w1);
            auto reduction = [](double n) { return n <= 0.5 ? 1 - 4 * n * n / 3 : 4 * (1 - n) / 3; };
            // The upper column (row 9) takes level 2's weight against 3.001 × 86.5. The lower one
            // (row 17) takes both levels against 3.001 × 158.5.
            const double mu = reduction(w2 / (3.001 * 86.5)) * 3.001 * 601 / 100;
            const double ml = reduction((w2 + w1) / (3.001 * 158.5)) * 3.001 * 1990 / 100;
            // The girder plastic moment uses 2.401 whatever the grade. Row 13 sits on both sides
            // of joint 1, hence mg + mg.
            const double mg = 2.401 * 716 / 100;
            EXPECT_EQ(s.upperColumnPlasticMoment, mu);
            EXPECT_EQ(s.lowerColumnPlasticMoment, ml);
            EXPECT_EQ(s.columnGirderStrengthRatio[1], (mu + ml) / (mg + mg));
        }
    }
}

// The plastic moment of a column falls with its axial-force ratio, on two curves that meet at
// 0.5 (which takes the first) and without a floor above a ratio of 1.
TEST(CheckSections, AxialForceReducesTheColumnsPlasticMoment)
{
    struct Case {
        double ratio;
        double reduction;
    };
    // At 0.25 the value is 1 - 4/16/3 = 11/12. At 0.75 it is 4 × 0.25 / 3 = 1/3. At 1.5 it is 4 ×
    // (-0.5) / 3 = -2/3, since there is no floor.
    const Case cases[] = {{0.25, 11.0 / 12}, {0.5, 1 - 4 * 0.5 * 0.5 / 3}, {0.75, 1.0 / 3}, {1.5, -2.0 / 3}};
    // If the two curves gave the same double at 0.5, the test could not show which curve the check
    // takes.
    ASSERT_NE(1 - 4 * 0.5 * 0.5 / 3, 4 * (1 - 0.5) / 3) << "the two curves must differ in the last bit at 0.5";
    for (const Case& c : cases) {
        SCOPED_TRACE("axial-force ratio " + std::to_string(c.ratio));
        DesignState s = ExampleState(2);
        // A first check with area 1 yields the axial force, which does not depend on the area.
        s.columnArea[kColumnRow] = 1;  // made to measure below
        CheckSections(s);
        const double axial = s.upperColumnAxialForce[1];
        // An area that makes axial / (2.401 A) exactly the ratio wanted (nearest doubles tried).
        double area = axial / (2.401 * c.ratio);
        // Up to eight neighbouring doubles are tried, moving the area up when the ratio is too
        // high and down when it is too low, until the quotient is exactly the ratio wanted.
        for (int step = 0; step < 8 && axial / (2.401 * area) != c.ratio; ++step) {
            area = std::nextafter(area, axial / (2.401 * area) > c.ratio ? 1e9 : 0.0);
        }
        s.columnArea[kColumnRow] = area;
        CheckSections(s);
        // Fails if the search did not hit the ratio exactly, before the reduction is judged.
        ASSERT_EQ(s.upperAxialRatio, c.ratio);
        // Only at 0.5 is equality exact, because there the choice of curve is what is being
        // tested.
        if (c.ratio == 0.5) {
            EXPECT_EQ(s.upperMomentReduction, c.reduction);
        } else {
            EXPECT_NEAR(s.upperMomentReduction, c.reduction, 1e-12);
        }
    }
}

struct BraceCase {
    const char* name;
    double span;
    int girderRow;
    // A non-zero value overwrites the catalogue's iy for this row.
    double radiusY;  // 0: the catalogue's own value
    double braces;
};

// From the expected counts: 1.54 gives 1, exactly 7.5 gives 7, 10 and 10.6 are clamped to 9, and a
// negative value or span gives 0. Row 1 counts as row 2.
const BraceCase kBraceCases[] = {
    {"L 3.0 on iy 1.66: 1.54", 3.0, kGirderRow, 1.66, 1},
    {"L 4.0 on iy 4.54: negative", 4.0, kGirderRow, 4.54, 0},
    {"L 6.0 on iy 2.0: exactly 7.5", 6.0, kGirderRow, 2.0, 7},
    {"L 7.0 on iy 2.0: 10, clamped", 7.0, kGirderRow, 2.0, 9},
    {"L 15 on row 19, iy 6.001 (6.0 would give 5)", 15, 19, 0, 4},
    {"L 13.11 on row 33, iy 6.9: (5 L) / iy falls just short of 9.5", 13.11, 33, 0, 1},
    {"L 6 on row 1 as on row 2: 10.6, clamped", 6, 1, 0, 9},
    {"negative span", -6, kGirderRow, 0, 0},
};

TEST(CheckSections, LateralBraces)
{
    for (const BraceCase& c : kBraceCases) {
        SCOPED_TRACE(c.name);
        DesignState s = ExampleState(1);
        s.spanCalcDirection = c.span;
        s.girderSectionIndex[1] = static_cast<std::int16_t>(c.girderRow);
        if (c.radiusY != 0) s.girderRadiusY[c.girderRow] = c.radiusY;
        CheckSections(s);
        EXPECT_EQ(s.lateralBraceCount[1], c.braces);
    }
}

TEST(CheckSections, OneStoryChecksNoJoint)
{
    // Markers fill the state, so any entry the one-story check writes stands out.
    DesignState s = ExampleState(1, kFixedBase);
    test::FillWithMarkers(s);
    s.storyShearMoments[1] = 10;
    s.storyHeights[1] = 3.5;
    const DesignState before = s;
    CheckSections(s);

    const double drift = s.storyDriftInverse[1];
    EXPECT_NEAR(drift, 116.09, 5e-3);
    // With one story the mean is 0.00001 + drift, so the ratio falls just below 1.
    EXPECT_EQ(s.stiffnessRatio[1], drift / (0.00001 + drift));
    EXPECT_LT(s.stiffnessRatio[1], 1.0);
    EXPECT_EQ(s.lateralBraceCount[1], 1);
    // The steel grade is named even though there is no joint to check.
    EXPECT_EQ(s.columnSteelGrade, "STKR400");
    for (const auto& f : test::kStoryArrayFields) {
        SCOPED_TRACE(f.name);
        // Only these three arrays have their story-1 entry written; every other story array keeps
        // all its markers.
        const bool storyOneWritten = f.field == &DesignState::storyDriftInverse ||
                                     f.field == &DesignState::stiffnessRatio ||
                                     f.field == &DesignState::lateralBraceCount;
        for (int k = storyOneWritten ? 2 : 1; k <= kMaxStories; ++k) {
            EXPECT_EQ((s.*f.field)[k], (before.*f.field)[k]) << "entry " << k;
        }
    }
}

TEST(CheckSections, OutOfRangeRowsCheckLikeTheirNeighbours)
{
    struct Case {
        const char* name;
        // Chooses girder or column rows, so one loop covers both members.
        StoryRows DesignState::*rows;
        int outOfRange, neighbour;
    };
    const Case cases[] = {{"girder row 1", &DesignState::girderSectionIndex, 1, 2},
                          {"girder row 42", &DesignState::girderSectionIndex, 42, 41},
                          {"column row 1", &DesignState::columnSectionIndex, 1, 2},
                          {"column row 42", &DesignState::columnSectionIndex, 42, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState outer = ExampleState(3);
        DesignState inner = ExampleState(3);
        for (int k = 1; k <= 3; ++k) {
            (outer.*c.rows)[k] = static_cast<std::int16_t>(c.outOfRange);
            (inner.*c.rows)[k] = static_cast<std::int16_t>(c.neighbour);
        }
        CheckSections(outer);
        CheckSections(inner);
        // Rows 1 and 42 must give exactly what rows 2 and 41 give, in every story and joint array.
        EXPECT_EQ(outer.storyDriftInverse, inner.storyDriftInverse);
        EXPECT_EQ(outer.stiffnessRatio, inner.stiffnessRatio);
        EXPECT_EQ(outer.lateralBraceCount, inner.lateralBraceCount);
        EXPECT_EQ(outer.columnGirderStrengthRatio, inner.columnGirderStrengthRatio);
    }
}

TEST(CheckSections, ColumnStrengthFollowsTheGradeGirderStrengthNever)
{
    struct Case {
        std::int16_t grade;
        double columnStrength;
        const char* name;
    };
    const Case cases[] = {{0, 2.401, "STKR400"}, {1, 3.001, "BCR295"}, {2, 3.001, "BCR295"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("grade choice " + std::to_string(c.grade));
        for (int n : {1, 2}) {
            DesignState s = ExampleState(n);
            s.columnGradeChoice = c.grade;
            CheckSections(s);
            EXPECT_EQ(s.columnSteelGrade, c.name);
            if (n == 1) continue;
            EXPECT_EQ(s.girderDesignStrength, 2.401);
            EXPECT_EQ(s.upperColumnDesignStrength, c.columnStrength);
            EXPECT_EQ(s.lowerColumnDesignStrength, c.columnStrength);
            // The yield axial force is the column strength × 45.6, the area of row 5.
            EXPECT_EQ(s.upperColumnYieldAxial, c.columnStrength * 45.6);
            // 2.401 × 542 / 100 whatever the grade, since girders keep STKR400's strength.
            EXPECT_EQ(s.leftGirderPlasticMoment, 2.401 * 542 / 100);
        }
    }
    DesignState s = ExampleState(2);
    // A grade choice outside 0..2 names no steel, so the earlier name stays.
    s.columnGradeChoice = 9;  // no grade
    s.columnSteelGrade = "earlier";
    CheckSections(s);
    EXPECT_EQ(s.columnSteelGrade, "earlier");
}

// Which check values of a four-story frame use the member of a story.
struct ChangeCase {
    const char* name;
    StoryRows DesignState::*rows;
    int story;
    int newRow;
    // Story numbers for drift and braces, and joint numbers for strength ratios.
    std::vector<int> drifts, braces, joints;  // entries that must change; all others must not
};

// Story k's girder enters drifts k and k + 1, its braces and joint k. Story k's column enters
// drift k and the joints below and above it, k - 1 and k. The roof girder and the roof column
// touch no joint beyond 3.
const ChangeCase kChangeCases[] = {
    {"girder of story 2", &DesignState::girderSectionIndex, 2, 19, {2, 3}, {2}, {2}},
    {"girder of story 1", &DesignState::girderSectionIndex, 1, 19, {1, 2}, {1}, {1}},
    {"roof girder", &DesignState::girderSectionIndex, 4, 19, {4}, {4}, {}},
    {"column of story 2", &DesignState::columnSectionIndex, 2, 10, {2}, {}, {1, 2}},
    {"column of story 1", &DesignState::columnSectionIndex, 1, 10, {1}, {}, {1}},
    {"column of story 4", &DesignState::columnSectionIndex, 4, 10, {4}, {}, {3}},
};

// For each entry 1..last, the value must differ exactly when its number is in the changed list.
void ExpectChangedExactly(const StoryReals& before, const StoryReals& after, const std::vector<int>& changed,
                          int last, const char* what)
{
    for (int k = 1; k <= last; ++k) {
        const bool expectChange = std::find(changed.begin(), changed.end(), k) != changed.end();
        EXPECT_EQ(before[k] != after[k], expectChange) << what << " " << k;
    }
}

TEST(CheckSections, ChangedMemberChangesOnlyTheValuesThatUseIt)
{
    for (const ChangeCase& c : kChangeCases) {
        SCOPED_TRACE(c.name);
        DesignState s = ExampleState(4);
        // A different story-3 shear moment keeps the stories apart, so changes can be told from
        // coincidences.
        s.storyShearMoments[3] = 7.7;
        CheckSections(s);
        const DesignState before = s;
        (s.*c.rows)[c.story] = static_cast<std::int16_t>(c.newRow);
        CheckSections(s);
        ExpectChangedExactly(before.storyDriftInverse, s.storyDriftInverse, c.drifts, 4, "drift of story");
        ExpectChangedExactly(before.lateralBraceCount, s.lateralBraceCount, c.braces, 4, "braces of story");
        ExpectChangedExactly(before.columnGirderStrengthRatio, s.columnGirderStrengthRatio, c.joints, 4,
                             "strength ratio of joint");
        // The mean of the drift inverses moves with any drift change, so every story's stiffness
        // ratio changes.
        ExpectChangedExactly(before.stiffnessRatio, s.stiffnessRatio, {1, 2, 3, 4}, 4, "stiffness ratio of story");
    }
}

TEST(CheckSections, RecheckReproducesEveryValue)
{
    DesignState s = test::StateWithCatalogue(kFixedBase);
    // A second check of a full calculation must reproduce it exactly, so rechecking never drifts.
    ASSERT_TRUE(RunCalculation(s, test::UniformBuilding(5)));
    DesignState first = s;
    CheckSections(s);
    EXPECT_TRUE(s == first);

    // Row 30 and the out-of-range row 1 are checked once, and then checking again must reproduce
    // that result.
    s.girderSectionIndex[3] = 30;
    s.columnSectionIndex[1] = 1;
    CheckSections(s);
    first = s;
    CheckSections(s);
    EXPECT_TRUE(s == first);
}

// A row outside 1..42 (a broken choice) skips what needs that row; everything else is checked.
struct BadRowCase {
    const char* name;
    StoryRows DesignState::*rows;
    int story;
    int badRow;
    // Entries that keep the start values; the remaining entries up to the building's size must
    // equal the valid check.
    std::vector<int> drifts, braces, joints;  // entries that keep what they held
};

// Rows 0, -1, 43 and 32767 lie outside 1..42; their story and joint lists follow the same pattern
// as kChangeCases.
const BadRowCase kBadRowCases[] = {
    {"girder of story 2 in row 0", &DesignState::girderSectionIndex, 2, 0, {2, 3}, {2}, {2}},
    {"girder of story 2 in row 43", &DesignState::girderSectionIndex, 2, 43, {2, 3}, {2}, {2}},
    {"girder of story 1 in row -1", &DesignState::girderSectionIndex, 1, -1, {1, 2}, {1}, {1}},
    {"roof girder in row 43", &DesignState::girderSectionIndex, 3, 43, {3}, {3}, {}},
    {"column of story 2 in row 0", &DesignState::columnSectionIndex, 2, 0, {2}, {}, {1, 2}},
    {"column of story 1 in row 43", &DesignState::columnSectionIndex, 1, 43, {1}, {}, {1}},
    {"column of story 3 in row 32767", &DesignState::columnSectionIndex, 3, 32767, {3}, {}, {2}},
};

TEST(CheckSections, RowOutsideTheCatalogueSkipsOnlyWhatNeedsIt)
{
    for (const BadRowCase& c : kBadRowCases) {
        SCOPED_TRACE(c.name);
        DesignState start = ExampleState(3, kFixedBase);
        start.storyShearMoments[2] = 7.7;
        // Distinct start values (500 + k and so on) let a kept entry be told from one the check
        // wrote.
        for (int k = 1; k <= kMaxStories; ++k) {
            start.storyDriftInverse[k] = 500 + k;
            start.lateralBraceCount[k] = 600 + k;
            start.columnGirderStrengthRatio[k] = 700 + k;
        }
        // The same start checked with valid rows gives the values that every entry not skipped
        // must equal.
        DesignState valid = start;
        CheckSections(valid);
        DesignState s = start;
        (s.*c.rows)[c.story] = static_cast<std::int16_t>(c.badRow);
        CheckSections(s);

        auto expectKeptOrChecked = [](const StoryReals& result, const StoryReals& kept, const StoryReals& checked,
                                      const std::vector<int>& keptEntries, int last, const char* what) {
            for (int k = 1; k <= last; ++k) {
                const bool keep = std::find(keptEntries.begin(), keptEntries.end(), k) != keptEntries.end();
                EXPECT_EQ(result[k], keep ? kept[k] : checked[k]) << what << " " << k;
            }
        };
        expectKeptOrChecked(s.storyDriftInverse, start.storyDriftInverse, valid.storyDriftInverse, c.drifts, 3,
                            "drift of story");
        expectKeptOrChecked(s.lateralBraceCount, start.lateralBraceCount, valid.lateralBraceCount, c.braces, 3,
                            "braces of story");
        // Only joints 1 and 2 exist in a three-story building.
        expectKeptOrChecked(s.columnGirderStrengthRatio, start.columnGirderStrengthRatio,
                            valid.columnGirderStrengthRatio, c.joints, 2, "strength ratio of joint");
        // Stiffness is computed for every story, kept drifts included, from the mean the check
        // stored.
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(s.stiffnessRatio[k], s.storyDriftInverse[k] / s.storyDriftInverseMean) << "story " << k;
        }
        // Weights and the steel grade do not depend on the bad row.
        EXPECT_EQ(s.cumulativeWeights, valid.cumulativeWeights);
        EXPECT_EQ(s.columnSteelGrade, valid.columnSteelGrade);
    }
}

}  // namespace
}  // namespace tavro
