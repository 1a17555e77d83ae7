// The frame analysis of the shipped examples against figures worked out by another method (a
// separate plane-frame analysis of the same frames under the same forces): story drifts of one
// and three bays, fixed and pinned bases, and the lateral-buckling check of a girder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "cli_test_support.h"
#include "engine/frame_checks.h"

namespace tavro::cli {
namespace {

DesignState Calculated(const char* example, std::vector<double> spans)
{
    ParsedRequest parsed = ParseCalcRequest(test::ReadFile(test::Example(example)));
    EXPECT_TRUE(parsed.ok) << parsed.error.message;
    parsed.request.calcSpans = std::move(spans);
    DesignState state;
    EXPECT_TRUE(CalculateDesign(parsed.request, state));
    return state;
}

// The hand method's rows ("portal" mode), analysed. The other method's figures agree to
// within 2.5 % of the reciprocal.
TEST(FrameReference, StoryDriftsAgreeWithTheOtherMethod)
{
    const struct {
        const char* example;
        std::vector<double> spans;
        int story;
        double driftInverse;
    } cases[] = {
        {"four-story-office", {}, 2, 193},
        {"four-story-office", {}, 3, 248},
        {"seven-story-mixed-uses", {}, 1, 162},
        {"seven-story-mixed-uses", {}, 2, 264},
        {"four-story-office", {7, 7, 7}, 1, 148},
        {"four-story-office", {7, 7, 7}, 2, 144},
        {"seven-story-mixed-uses", {7.2, 7.2, 7.2}, 1, 116},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + ", " + std::to_string(c.spans.size()) + " bays, story " +
                     std::to_string(c.story));
        const DesignState state = Calculated(c.example, c.spans);
        const FrameAnalysis a = AnalyseFrame(state);
        ASSERT_TRUE(a.ok) << a.message;
        EXPECT_NEAR(a.stories[static_cast<std::size_t>(c.story - 1)].driftInverse, c.driftInverse, 0.025 * c.driftInverse);
    }
}

// Three bays of the seven-story example: the first story is far softer than the mean (a
// stiffness ratio near 0.57, against 0.66 by the hand method), and the interior column's
// seismic moment well above the hand method's design moment.
TEST(FrameReference, ThreeBaysShowWhereTheHandMethodIsUnconservative)
{
    const DesignState state = Calculated("seven-story-mixed-uses", {7.2, 7.2, 7.2});
    const FrameAnalysis a = AnalyseFrame(state);
    ASSERT_TRUE(a.ok) << a.message;
    EXPECT_NEAR(a.stories[0].stiffnessRatio, 0.57, 0.015);
    EXPECT_LT(a.stories[0].stiffnessRatio, state.stiffnessRatio[1]);
    const double interior = std::abs(FindColumn(a, 1, 1)->K.momentTop);
    EXPECT_GT(interior, state.columnDesignMoments[1]) << "the hand method's design moment";
}

// The four-story example's girder on top of story 1 under its hand-method row: past the
// allowable bending stress once lateral buckling is counted.
TEST(FrameReference, SecondFloorGirderIsPastItsLateralBucklingAllowable)
{
    const DesignState state = Calculated("four-story-office", {});
    const FrameAnalysis a = AnalyseFrame(state);
    ASSERT_TRUE(a.ok) << a.message;
    const GirderStressCheck g = CheckFrameGirder(state, a, 1, 1);
    ASSERT_TRUE(g.valid);
    EXPECT_GT(g.bendingRatio, 1.1);
    EXPECT_LT(g.bendingLong, g.designStrength / 1.5) << "lateral buckling lowers fb below F/1.5";
    EXPECT_FALSE(g.ok);
}

}  // namespace
}  // namespace tavro::cli
