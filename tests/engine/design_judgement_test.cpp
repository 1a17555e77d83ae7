// Judging check values against the limits, and the steel mass of the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/design_judgement.h"
#include "engine_test_support.h"

namespace tavro {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(DesignJudgement, EachValueAgainstItsLimit)
{
    const struct {
        const char* name;
        double drift, stiffness, strength;
        bool driftOk, stiffnessOk, strengthOk;
    } cases[] = {
        {"all exactly at the limits", 200, 0.6, 1.5, true, true, true},
        {"just short of each", 199.999, 0.5999, 1.4999, false, false, false},
        {"well over", 900, 1.4, 3.0, true, true, true},
        {"not a number fails", kNaN, kNaN, kNaN, false, false, false},
        {"infinite drift passes", std::numeric_limits<double>::infinity(), 1, 2, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s;
        s.storyCount = 2;
        for (int k = 1; k <= 2; ++k) {
            s.storyDriftInverse[k] = c.drift;
            s.stiffnessRatio[k] = c.stiffness;
        }
        s.columnGirderStrengthRatio[1] = c.strength;
        s.columnGirderStrengthRatio[2] = kNaN;  // no joint on top of the roof story: never judged
        const DesignJudgement j = JudgeDesign(s, {});
        EXPECT_EQ(j.stories[1].driftOk, c.driftOk);
        EXPECT_EQ(j.stories[1].stiffnessOk, c.stiffnessOk);
        EXPECT_EQ(j.stories[1].strengthOk, c.strengthOk);
        EXPECT_TRUE(j.stories[1].hasJoint);
        EXPECT_FALSE(j.stories[2].hasJoint);
        EXPECT_TRUE(j.stories[2].strengthOk);
        EXPECT_EQ(j.allOk, c.driftOk && c.stiffnessOk && c.strengthOk);
    }

    DesignState outside;
    outside.storyCount = 8;
    EXPECT_FALSE(JudgeDesign(outside, {}).allOk);
}

TEST(DesignJudgement, SteelMassOfOneBay)
{
    DesignState s = test::StateWithCatalogue();
    s.storyCount = 2;
    s.storyHeights[1] = 4;
    s.storyHeights[2] = 3;
    s.spanCalcDirection = 6;
    s.girderSectionIndex[1] = 2;   // H-150x75x5x7: 2*75*7 + 136*5 = 1730 mm2 -> 13.5805 kg/m
    s.columnSectionIndex[1] = 2;   // 27.6 cm2 -> 21.666 kg/m
    s.girderSectionIndex[2] = 1;   // out-of-range row weighs as row 2
    s.columnSectionIndex[2] = 99;  // not a row: adds nothing
    EXPECT_NEAR(StorySteelMassKg(s, 1), 21.666 * 4 + 13.5805 * 6, 1e-9);
    EXPECT_NEAR(StorySteelMassKg(s, 2), 13.5805 * 6, 1e-9);
    EXPECT_NEAR(FrameSteelMassKg(s), 21.666 * 4 + 13.5805 * 12, 1e-9);
    EXPECT_EQ(StorySteelMassKg(s, 0), 0);
    EXPECT_EQ(StorySteelMassKg(s, 8), 0);
}

}  // namespace
}  // namespace tavro
