// The whole calculation at its edges: refused story counts leave the state alone, a smaller
// building leaves the upper entries alone, and arithmetic faults run through to the end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/calculation.h"
#include "engine/engine_test_support.h"

namespace tavro {
namespace {

using test::StateWithCatalogue;
using test::UniformBuilding;

// Positive infinity, used for exact comparisons; a negated kInf checks the negative infinities
// that a negative divisor produces.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The selector offers 1..7 but its text can be typed over; nothing else may then change.
TEST(RunCalculation, StoryCountOutsideOneToSevenIsRefusedAndChangesNothing)
{
    // Each text falls outside 1..7 as a story count: zero and eight just beyond it, fractions on
    // either side of whole counts, a negative, non-numbers, the empty text, large values, exponent
    // form, and -32769, which is beyond the range of the std::int16_t the state keeps its count
    // in.
    const char* const texts[] = {"0", "8", "0.4", "7.5", "-1", "abc", "", "99999", "1e10", "-32769", "0.5"};
    DesignState s = StateWithCatalogue();
    // A valid three-story result is put in first, so that "changes nothing" is checked against
    // filled entries rather than a fresh state.
    ASSERT_TRUE(RunCalculation(s, UniformBuilding(3)));
    const DesignState before = s;
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        // The other entries differ from the stored three-story ones (7 stories, span 9, grade 1),
        // so any partial write before the refusal would show in the comparison with before.
        ScreenEntries in = UniformBuilding(7);
        in.storyCount = text;
        in.spanCalcDirection = "9";
        in.gradeChoice = 1;
        // Both the load step alone and the whole calculation must refuse, and the comparison
        // covers every member of the state through its equality operator.
        EXPECT_FALSE(ComputeLoads(s, in));
        EXPECT_TRUE(s == before);
        EXPECT_FALSE(RunCalculation(s, in));
        EXPECT_TRUE(s == before);
    }
}

// The later steps, called directly on a state whose count is out of range, must leave every entry
// as it was.
TEST(RunCalculation, StepsRunOnAStateWithoutAValidStoryCountChangeNothing)
{
    for (int count : {0, 8, -3}) {
        SCOPED_TRACE("story count " + std::to_string(count));
        DesignState s = StateWithCatalogue();
        // A full seven-story run fills every story entry, so a step that wrote anything at all
        // would break the equality below.
        ASSERT_TRUE(RunCalculation(s, UniformBuilding(7)));
        s.storyCount = static_cast<std::int16_t>(count);
        const DesignState before = s;
        ComputeDesignMoments(s);
        SelectInitialSections(s);
        CheckSections(s);
        EXPECT_TRUE(s == before);
    }
}

TEST(RunCalculation, SmallerBuildingLeavesTheUpperEntriesAsTheyWere)
{
    DesignState s = StateWithCatalogue();
    test::FillWithMarkers(s);
    const DesignState marked = s;
    ASSERT_TRUE(RunCalculation(s, UniformBuilding(5)));
    const DesignState five = s;

    // The three-story run changes a span, a height, a floor use and a finish, so its values differ
    // from the five-story ones in the stories it does write.
    ScreenEntries in = UniformBuilding(3);
    in.spanCalcDirection = "7.5";
    in.storyHeights[1] = "4.1";
    in.levels[1].use = "駐車場";
    in.levels[2].finish = "コンクリートスラブ150mm";
    ASSERT_TRUE(RunCalculation(s, in));
    // Without this difference the second run could have written identical numbers, and the
    // equality of the upper entries below would prove nothing.
    ASSERT_NE(s.storyShears[1], five.storyShears[1]);

    for (const auto& f : test::kStoryArrayFields) {
        SCOPED_TRACE(f.name);
        // For a three-story building, fields that end below the roof are written at entries 1 and
        // 2, so they are kept from 3; the others are written at 1 to 3 and kept from 4.
        const int firstKept = f.endsBelowRoof ? 3 : 4;
        // The entry just above the first kept one was written by the five-story run: entry 4 for
        // fields ending below the roof, entry 5 for the others. This shows that the kept entries
        // hold five-story values and not markers.
        EXPECT_NE((five.*f.field)[firstKept + 1], (marked.*f.field)[firstKept + 1])
            << "the five-story calculation wrote this entry";
        for (int k = firstKept; k <= kMaxStories; ++k) {
            EXPECT_EQ((s.*f.field)[k], (five.*f.field)[k]) << "entry " << k;
        }
    }
    // Floor labels from level 3 up are those of the five-story run, checked up to kMaxStories - 1.
    for (int k = 3; k < kMaxStories; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        EXPECT_EQ(s.floorFinishLabels[k], five.floorFinishLabels[k]);
        EXPECT_EQ(s.floorUseLabels[k], five.floorUseLabels[k]);
    }
    // The section rows of stories 4 and up stay as the five-story selection left them.
    for (int k = 4; k <= kMaxStories; ++k) {
        SCOPED_TRACE("story " + std::to_string(k));
        EXPECT_EQ(s.girderSectionIndex[k], five.girderSectionIndex[k]);
        EXPECT_EQ(s.columnSectionIndex[k], five.columnSectionIndex[k]);
    }
}

// A division by zero leaves its infinity or not-a-number in the target, and every later step
// still runs to its end.
struct FaultCase {
    // Shown by SCOPED_TRACE, so a failure names the case.
    const char* name;
    // Changes the uniform three-story entries to make one division by zero.
    std::function<void(ScreenEntries&)> enter;
    // Checks the non-finite and zero values that this case's division leaves behind.
    std::function<void(const DesignState&)> expect;
};

const FaultCase kFaultCases[] = {
    {"span count -1",
     [](ScreenEntries& in) { in.shortSideSpanCount = "-1"; },
     [](const DesignState& s) {
         // The negative infinity of the tributary width reaches the shear of story 1, while level
         // 2's weight ratio and shear come out as NaN.
         EXPECT_EQ(s.tributaryWidth, -kInf);
         EXPECT_EQ(s.storyShears[1], -kInf);
         EXPECT_TRUE(std::isnan(s.weightRatios[2]));
         EXPECT_TRUE(std::isnan(s.storyShears[2]));
         // The interior column's loads use the full span, so they come out finite.
         EXPECT_TRUE(std::isfinite(s.cumulativeWeights[1]));
         EXPECT_TRUE(std::isfinite(s.columnGirderStrengthRatio[1]));
     }},
    {"no spans at all",
     [](ScreenEntries& in) {
         // With both spans zero the tributary width, the weights and the story shear are 0. The
         // weight ratio is 0/0, so NaN. The drift inverse is 1/0, so +inf. The stiffness ratio
         // divides that infinity by an infinite mean, so NaN. The brace count is 0.
         in.spanCalcDirection = "0";
         in.spanShortDirection = "0";
     },
     [](const DesignState& s) {
         EXPECT_EQ(s.tributaryWidth, 0);
         EXPECT_EQ(s.cumulativeWeights[1], 0);
         EXPECT_TRUE(std::isnan(s.weightRatios[2]));
         EXPECT_EQ(s.storyShears[1], 0);
         EXPECT_EQ(s.storyDriftInverse[1], kInf);
         EXPECT_TRUE(std::isnan(s.stiffnessRatio[1]));
         EXPECT_EQ(s.lateralBraceCount[1], 0);
     }},
    {"no story heights",
     [](ScreenEntries& in) {
         // Zero heights give zero shear moments, so each story's drift inverse is 1/0 = +inf and
         // each stiffness ratio is NaN.
         for (int k = 1; k <= 3; ++k) in.storyHeights[k] = "0";
     },
     [](const DesignState& s) {
         for (int k = 1; k <= 3; ++k) {
             EXPECT_EQ(s.storyShearMoments[k], 0) << "story " << k;
             EXPECT_EQ(s.storyDriftInverse[k], kInf) << "story " << k;
             EXPECT_TRUE(std::isnan(s.stiffnessRatio[k])) << "story " << k;
         }
     }},
};

TEST(RunCalculation, DivisionByZeroRunsThroughEveryStep)
{
    for (const FaultCase& c : kFaultCases) {
        SCOPED_TRACE(c.name);
        ScreenEntries in = UniformBuilding(3);
        c.enter(in);
        DesignState s = StateWithCatalogue();
        s.columnGirderStrengthRatio[2] = -1;
        ASSERT_TRUE(RunCalculation(s, in));
        for (int k = 1; k <= 3; ++k) {
            // Whatever the non-finite loads do, each story must end with girder and column rows
            // inside the catalogue's 1..42.
            EXPECT_TRUE(s.girderSectionIndex[k] >= 1 && s.girderSectionIndex[k] <= 42) << "story " << k;
            EXPECT_TRUE(s.columnSectionIndex[k] >= 1 && s.columnSectionIndex[k] <= 42) << "story " << k;
        }
        // The grade choice of the uniform building still names its column steel after the faults.
        EXPECT_EQ(s.columnSteelGrade, "STKR400");
        EXPECT_NE(s.columnGirderStrengthRatio[2], -1) << "the last joint was checked";
        c.expect(s);
    }
}

}  // namespace
}  // namespace tavro
