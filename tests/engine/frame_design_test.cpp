// "frame" mode: the rows chosen from the analysis' moments, the checks taken from the
// analysis, and the girder's bending and shear checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/design_judgement.h"
#include "engine/frame_checks.h"
#include "engine/frame_design.h"
#include "engine/section_selection.h"
#include "engine_test_support.h"

namespace tavro {
namespace {

DesignState FrameMode(int n, std::int16_t base, std::initializer_list<double> spans)
{
    DesignState s = test::StateWithCatalogue(base);
    for (double L : spans) s.calcSpans[++s.calcSpanCount] = L;
    s.analysisMode = AnalysisMode::Frame;
    EXPECT_TRUE(RunCalculation(s, test::UniformBuilding(n)));
    return s;
}

// The rows settle on the first rows that cover the envelope moments of their own analysis
// (or, where two rows take turns, stop after the last round and say so), and the checks
// judged are the analysis' values.
TEST(FrameDesign, RowsSettleOnTheAnalysisMomentsAndTheChecksAreItsValues)
{
    const struct {
        const char* name;
        int stories;
        std::int16_t base;
        std::initializer_list<double> spans;
        bool settles;
    } cases[] = {{"one bay, fixed", 3, test::kFixedBase, {6}, true},
                 {"three bays, fixed", 5, test::kFixedBase, {6, 8, 6}, true},
                 {"two bays, pinned: a girder row takes turns", 4, test::kPinBase, {7, 5}, false},
                 {"one story, four bays", 1, test::kFixedBase, {6, 6, 6, 6}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignState s = FrameMode(c.stories, c.base, c.spans);
        EXPECT_EQ(s.frameSettled, c.settles);
        EXPECT_GE(s.frameRounds, 1);
        EXPECT_LE(s.frameRounds, kMaxFrameRounds);
        if (!c.settles) {
            EXPECT_EQ(s.frameRounds, kMaxFrameRounds);
        }
        EXPECT_EQ(s.spanCalcDirection, std::max(c.spans));
        const FrameAnalysis a = AnalyseFrame(s);
        ASSERT_TRUE(a.ok) << a.message;
        for (int k = 1; k <= c.stories; ++k) {
            SCOPED_TRACE("story " + std::to_string(k));
            const double Mg = FrameGirderDesignMoment(a, k), Mc = FrameColumnDesignMoment(a, k);
            if (c.settles) {
                EXPECT_EQ(s.girderSectionIndex[k], FirstSufficientRow(s.girderModulus, RequiredGirderModulus(s, Mg)));
                EXPECT_EQ(s.columnSectionIndex[k], FirstSufficientRow(s.columnModulus, RequiredColumnModulus(s, Mc)));
            }
            EXPECT_EQ(s.girderDesignMoments[k], Mg);
            EXPECT_EQ(s.storyDriftInverse[k], a.stories[static_cast<std::size_t>(k - 1)].driftInverse);
            EXPECT_EQ(s.stiffnessRatio[k], a.stories[static_cast<std::size_t>(k - 1)].stiffnessRatio);
        }
        const DesignJudgement j = JudgeDesign(s, DesignTargets{});
        for (int k = 1; k <= c.stories; ++k) {
            const StoryJudgement& story = j.stories[static_cast<std::size_t>(k)];
            EXPECT_TRUE(story.frame);
            EXPECT_TRUE(story.girderStress.valid);
            EXPECT_TRUE(story.columnStress.valid);
            EXPECT_TRUE(story.girderDeflection.valid);
        }
    }
}

// The hand method stays what it was in "portal" mode: the bays change nothing it judges.
TEST(FrameDesign, PortalModeIgnoresTheAnalysisInItsJudgement)
{
    DesignState plain = test::StateWithCatalogue(test::kFixedBase);
    ASSERT_TRUE(RunCalculation(plain, test::UniformBuilding(4)));
    DesignState bays = test::StateWithCatalogue(test::kFixedBase);
    bays.calcSpans[bays.calcSpanCount = 1] = 6;
    ASSERT_TRUE(RunCalculation(bays, test::UniformBuilding(4)));
    bays.calcSpanCount = 0;
    bays.calcSpans = SpanReals{};
    EXPECT_EQ(plain, bays);
    const DesignJudgement j = JudgeDesign(plain, DesignTargets{});
    EXPECT_FALSE(j.stories[1].frame);
}

// Bending under lateral buckling: fb is the larger of the two expressions, never above F/1.5,
// and falls as the unbraced length grows; the ratios use Z = 2I/H and the web's area.
TEST(FrameDesign, GirderBendingAndShearFollowTheAllowables)
{
    DesignState s = FrameMode(2, test::kFixedBase, {6});
    for (double span : {4.0, 9.0, 14.0}) {
        SCOPED_TRACE(span);
        s.calcSpans[1] = span;
        const FrameAnalysis a = AnalyseFrame(s);
        ASSERT_TRUE(a.ok);
        const GirderStressCheck g = CheckFrameGirder(s, a, 1, 1);
        ASSERT_TRUE(g.valid);
        const double F = GirderMemberStrength(s);
        EXPECT_DOUBLE_EQ(g.bendingLong, std::min(std::max(g.fb1, g.fb2), F / 1.5));
        EXPECT_DOUBLE_EQ(g.bendingShort, 1.5 * g.bendingLong);
        EXPECT_NEAR(g.shearLong, F / (1.5 * std::sqrt(3.0)), 1e-12);
        EXPECT_NEAR(g.bucklingLength, span * 100 / (g.braces + 1), 1e-9);
        const double sigma = std::max(g.momentLong / g.bendingLong, g.momentShort / g.bendingShort) * 100 / g.modulus;
        EXPECT_NEAR(g.bendingRatio, sigma, 1e-12);
        EXPECT_EQ(g.ok, g.bendingRatio <= 1 && g.shearRatio <= 1);
    }
    const FrameAnalysis a = AnalyseFrame(s);
    EXPECT_FALSE(CheckFrameGirder(s, a, 1, 2).valid) << "no second bay";
    EXPECT_FALSE(CheckFrameGirder(s, a, 3, 1).valid) << "no third story";
    EXPECT_FALSE(CheckFrameColumn(s, a, 1, 2).valid) << "no line 2";
}

// An analysis that cannot run fails every check it would have judged.
TEST(FrameDesign, NoAnalysisMeansNothingPasses)
{
    DesignState s = FrameMode(3, test::kFixedBase, {6, 6});
    s.columnSectionIndex[2] = 0;
    CheckSections(s);
    EXPECT_TRUE(std::isnan(s.storyDriftInverse[1]));
    const DesignJudgement j = JudgeDesign(s, DesignTargets{});
    EXPECT_FALSE(j.allOk);
    EXPECT_FALSE(j.stories[1].girderStress.ok);
}

}  // namespace
}  // namespace tavro
