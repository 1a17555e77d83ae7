// Judging check values against the limits, and the steel mass of the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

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
        DesignState s = test::StateWithCatalogue();
        s.storyCount = 2;
        s.spanCalcDirection = 6;  // no load: no deflection, L / 0 passes
        for (int k = 1; k <= 2; ++k) {
            s.storyHeights[k] = 3.5;
            s.girderSectionIndex[k] = 2;  // no loads or moments: every member check passes
            s.columnSectionIndex[k] = 2;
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

// Capacity: the initial selection's requirement (moment x 47 for girders; x 50 for STKR400
// columns, x 40 otherwise) against the chosen row's modulus; row 42 carries nothing.
// A limit typed as an engineer writes it: the number, or the reciprocal for the limits shown
// with "1/" or "L/"; what is refused reads as nothing.
TEST(DesignJudgement, LimitsReadAsWritten)
{
    const struct {
        const char* name;
        LimitId limit;
        const char* text;
        std::optional<double> read;
    } cases[] = {
        {"drift as a number", LimitId::Drift, "250", 250},
        {"drift as a reciprocal", LimitId::Drift, "1/250", 250},
        {"blanks around the parts", LimitId::Drift, " 1 / 250 ", 250},
        {"deflection as L/x", LimitId::Deflection, "L/300", 300},
        {"deflection as 1/x", LimitId::Deflection, "1/300", 300},
        {"numerator other than 1", LimitId::Drift, "2/250", std::nullopt},
        {"L/ is a span ratio's only", LimitId::Drift, "L/250", std::nullopt},
        {"no denominator", LimitId::Drift, "1/", std::nullopt},
        {"reciprocal of 0", LimitId::Drift, "1/0", std::nullopt},
        {"a ratio takes no slash", LimitId::Stiffness, "1/2", std::nullopt},
        {"zero stiffness is allowed", LimitId::Stiffness, "0", 0},
        {"trailing text", LimitId::Drift, "250x", std::nullopt},
        {"empty", LimitId::Strength, "", std::nullopt},
        {"not finite", LimitId::Strength, "inf", std::nullopt},
        {"negative", LimitId::Stiffness, "-0.1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadLimitText(LimitOf(c.limit), c.text), c.read);
    }
    EXPECT_EQ(AcceptedLimitText(LimitOf(LimitId::Drift)), "「200」または「1/200」の形の 0 より大きい数");
    EXPECT_EQ(AcceptedLimitText(LimitOf(LimitId::Deflection)), "「300」、「1/300」または「L/300」の形の 0 より大きい数");
    EXPECT_EQ(AcceptedLimitText(LimitOf(LimitId::Stiffness)), "0 以上の数");
}

// Members whose row differs, counted over the stories of the building only.
TEST(DesignJudgement, ChangedMembersOfTheBuilding)
{
    DesignState before = test::StateWithCatalogue();
    before.storyCount = 3;
    for (int k = 1; k <= 7; ++k) {
        before.girderSectionIndex[k] = 10;
        before.columnSectionIndex[k] = 10;
    }
    DesignState after = before;
    EXPECT_EQ(ChangedMemberCount(before, after), 0);
    after.girderSectionIndex[1] = 11;
    after.columnSectionIndex[3] = 9;
    after.columnSectionIndex[4] = 12;  // above the building
    EXPECT_EQ(ChangedMemberCount(before, after), 2);
    after.storyCount = 0;
    EXPECT_EQ(ChangedMemberCount(before, after), 0);
}

TEST(DesignJudgement, CapacityOfTheChosenSections)
{
    const struct {
        const char* name;
        int grade;
        double moment;  // t m, girder and column alike
        int row;        // girder and column alike
        bool girderOk, columnOk;
        double girderRatio, columnRatio;
        const char* girderReason;
    } cases[] = {
        // row 17: girder H-400x200x8x13 974 cm3, column ﾛ-350x350x12 1700 cm3
        {"column exactly at its requirement", 0, 34, 17, false, true, 1598.0 / 974, 1.0, "必要 1598 cm³ に対し 974 cm³"},
        {"column just short", 0, 34.01, 17, false, false, 34.01 * 47 / 974, 34.01 * 50 / 1700, "必要 1599 cm³ に対し 974 cm³"},
        {"BCR295 column takes 40", 1, 34.01, 17, false, true, 34.01 * 47 / 974, 34.01 * 40 / 1700, "必要 1599 cm³ に対し 974 cm³"},
        {"unknown grade takes 40", 2, 42.5, 17, false, true, 42.5 * 47 / 974, 1.0, "必要 1998 cm³ に対し 974 cm³"},
        {"girder carries it", 0, 20, 17, true, true, 940.0 / 974, 1000.0 / 1700, ""},
        // row 1 carries what row 2 does (70 and 103 cm3)
        {"row 1 as row 2", 0, 1, 1, true, true, 47.0 / 70, 50.0 / 103, ""},
        {"row 42 never", 0, 0, 42, false, false, 0, 0, "必要 0 cm³ に対し該当する断面がありません"},
        {"no row at all", 0, 0, 0, false, false, std::numeric_limits<double>::quiet_NaN(), 0,
         "必要 0 cm³ に対し該当する断面がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s = test::StateWithCatalogue();
        s.storyCount = 1;
        s.spanCalcDirection = 6;  // no loads: no deflection
        s.storyHeights[1] = 3.5;
        s.columnGradeChoice = static_cast<std::int16_t>(c.grade);
        s.girderDesignMoments[1] = c.moment;
        s.columnDesignMoments[1] = c.moment;
        s.girderSectionIndex[1] = static_cast<std::int16_t>(c.row);
        s.columnSectionIndex[1] = static_cast<std::int16_t>(c.row);
        const StoryJudgement story = JudgeDesign(s, {}).stories[1];
        EXPECT_EQ(story.girderCapacity.ok, c.girderOk);
        EXPECT_EQ(story.columnCapacity.ok, c.columnOk);
        if (std::isnan(c.girderRatio)) {
            EXPECT_TRUE(std::isnan(story.girderCapacity.ratio));
        } else {
            EXPECT_NEAR(story.girderCapacity.ratio, c.girderRatio, 1e-12);
            EXPECT_NEAR(story.columnCapacity.ratio, c.columnRatio, 1e-12);
        }
        const MemberVerdict girder = GirderVerdict(s, {}, 1);
        EXPECT_EQ(girder.ok, c.girderOk);
        EXPECT_EQ(girder.reason, c.girderReason);
        EXPECT_EQ(ColumnVerdict(s, {}, 1).ok, c.columnOk && story.columnStress.ok);
    }

    // A short member fails the design as a whole, whatever the other checks say.
    DesignState s = test::StateWithCatalogue();
    s.storyCount = 1;
    s.spanCalcDirection = 6;
    s.storyHeights[1] = 3.5;
    s.storyDriftInverse[1] = s.stiffnessRatio[1] = 1e9;
    s.girderSectionIndex[1] = s.columnSectionIndex[1] = 10;
    EXPECT_TRUE(JudgeDesign(s, {}).allOk);
    s.columnDesignMoments[1] = 13;
    EXPECT_FALSE(JudgeDesign(s, {}).allOk);
    EXPECT_FALSE(ColumnVerdict(s, {}, 2).ok) << "no such story";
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
