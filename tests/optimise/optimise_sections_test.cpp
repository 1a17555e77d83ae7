// The section optimiser: its answer is the lightest of every allowed combination (checked
// against an exhaustive search that runs CheckSections on each), it meets every limit as
// the checks compute them, keeps the column rule and the column tiers, and it says why when
// nothing does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/design_judgement.h"
#include "engine/member_capacity.h"
#include "optimise/optimise_sections.h"
#include "engine/engine_test_support.h"

namespace tavro {
namespace {

constexpr int kLastRealRow = kCatalogueRows - 1;

struct Building {
    int stories = 2;
    std::int16_t base = test::kPinBase;
    int grade = 0;  // 0 STKR400, 1 BCR295, 2 unknown
    const char* height = "3.5";
    const char* firstHeight = nullptr;  // story 1 when it differs
    const char* span = "6";
    const char* load = nullptr;  // special floor load, kg/m2; none = offices
};

DesignState Calculated(const Building& b)
{
    ScreenEntries in = test::UniformBuilding(b.stories);
    for (int k = 1; k <= b.stories; ++k) in.storyHeights[k] = b.height;
    if (b.firstHeight) in.storyHeights[1] = b.firstHeight;
    in.spanCalcDirection = b.span;
    in.gradeChoice = b.grade;
    if (b.load) {
        for (int k = 1; k < b.stories; ++k) in.levels[k] = {std::string(kInitialFinish), "特殊荷重", b.load};
    }
    DesignState s = test::StateWithCatalogue(b.base);
    EXPECT_TRUE(RunCalculation(s, in));
    return s;
}

// The reference: every combination of rows the rules allow, each checked by CheckSections
// and judged. The rules, as an engineer states them: every member at least its initial row
// (and a real section); a column no wider than the one below it and no later catalogue row;
// with tiers of K stories from the bottom, the column of a story that does not start a tier
// is the one below it. A partial combination already heavier than the best met one cannot
// win and is skipped.
struct Exhaustive {
    bool found = false;
    double mass = std::numeric_limits<double>::infinity();
};

double OuterWidth(int row) { return ColumnCatalogue()[static_cast<std::size_t>(row - 1)].width; }

void Enumerate(DesignState& s, const DesignState& initial, const DesignTargets& t, int tiers, int story, Exhaustive& best)
{
    const int n = s.storyCount;
    double massSoFar = 0;
    for (int k = 1; k < story; ++k) massSoFar += StorySteelMassKg(s, k);
    if (massSoFar > best.mass) return;
    if (story > n) {
        CheckSections(s);
        if (JudgeDesign(s, t).allOk) best = {true, std::min(best.mass, massSoFar)};
        return;
    }
    const int gLow = std::max(2, static_cast<int>(initial.girderSectionIndex[story]));
    const int cLow = std::max(2, static_cast<int>(initial.columnSectionIndex[story]));
    const bool startsTier = (story - 1) % tiers == 0;
    const int below = story == 1 ? 0 : s.columnSectionIndex[story - 1];
    for (int g = gLow; g <= kLastRealRow; ++g) {
        for (int c = cLow; c <= kLastRealRow; ++c) {
            if (story > 1 && (c > below || OuterWidth(c) > OuterWidth(below))) continue;
            if (story > 1 && !startsTier && c != below) continue;
            s.girderSectionIndex[story] = static_cast<std::int16_t>(g);
            s.columnSectionIndex[story] = static_cast<std::int16_t>(c);
            Enumerate(s, initial, t, tiers, story + 1, best);
        }
    }
}

Exhaustive SearchEverything(const DesignState& calculated, const DesignTargets& t, int tiers)
{
    DesignState s = calculated;
    Exhaustive best;
    Enumerate(s, calculated, t, tiers, 1, best);
    return best;
}

struct Case {
    const char* name;
    Building building;
    DesignTargets targets;
    int tiers = 1;
};

const Case kCases[] = {
    {"one story, pinned, offices", {.stories = 1}, {}},
    {"one story, fixed, tall and wide", {.stories = 1, .base = test::kFixedBase, .height = "5.5", .span = "12"}, {}},
    {"one story, strict drift", {.stories = 1, .height = "4.5", .span = "9"}, {.drift = 600}},
    {"two stories, pinned, STKR400", {}, {}},
    {"two stories, fixed, STKR400", {.base = test::kFixedBase}, {}},
    {"two stories, pinned, BCR295", {.grade = 1}, {}},
    {"two stories, fixed, grade unknown", {.base = test::kFixedBase, .grade = 2}, {}},
    {"two stories, heavy floor", {.span = "9", .load = "900"}, {}},
    {"two stories, fixed, heavy floor, BCR295", {.base = test::kFixedBase, .grade = 1, .span = "8", .load = "1200"}, {}},
    {"two stories, light and short", {.height = "3.0", .span = "4"}, {}},
    {"two stories, tall first story, stiffness 0.9",
     {.base = test::kFixedBase, .height = "3.0", .firstHeight = "6.0", .span = "7"},
     {.stiffness = 0.9}},
    {"two stories, pinned, stiffness 0.95", {.span = "7.5"}, {.stiffness = 0.95}},
    {"two stories, strength 2.0, BCR295", {.grade = 1}, {.strength = 2.0}},
    {"two stories, strength 30 (out of reach)", {}, {.strength = 30}},
    {"two stories, drift 1/3000 (out of reach)", {.span = "10"}, {.drift = 3000}},
    {"two stories, enormous load (no section)", {.span = "20", .load = "90000"}, {}},
    {"two stories, one tier of 2", {.base = test::kFixedBase, .span = "7.5"}, {}, 2},
    {"two stories, one tier of 2, stiffness 0.9", {.height = "3.0", .firstHeight = "5.0", .span = "7"}, {.stiffness = 0.9}, 2},
    {"three stories, tiers of 2", {.stories = 3, .span = "5"}, {}, 2},
    {"three stories, tiers of 2, fixed, BCR295", {.stories = 3, .base = test::kFixedBase, .grade = 1, .span = "5"}, {}, 2},
    {"three stories, one tier of 3", {.stories = 3, .span = "5"}, {}, 3},
    {"three stories, one tier of 3, stiffness 0.8", {.stories = 3, .firstHeight = "4.5", .span = "5"}, {.stiffness = 0.8}, 3},
    // The member checks: each member's own rows shrink.
    {"two stories, long span, deflection L/700", {.span = "10"}, {.deflection = 700}},
    {"two stories, heavy floor, rank FA", {.span = "9", .load = "900"}, {.minRank = WidthThicknessRank::FA}},
    {"two stories, BCR295, rank FB, strength 1.2", {.grade = 1}, {.strength = 1.2, .minRank = WidthThicknessRank::FB}},
    {"two stories, tall, heavy, columns overstressed at first", {.height = "5.5", .span = "8", .load = "3000"}, {}},
    {"three stories, tiers of 2, rank FA", {.stories = 3, .span = "5"}, {.minRank = WidthThicknessRank::FA}, 2},
    {"two stories, deflection L/5000 (out of reach)", {.span = "12"}, {.deflection = 5000}},
};

TEST(OptimiseSections, LightestOfEveryAllowedCombination)
{
    int stiffnessDecided = 0;
    int tiersDecided = 0;
    int memberChecksDecided = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const DesignState calculated = Calculated(c.building);
        const Exhaustive reference = SearchEverything(calculated, c.targets, c.tiers);
        const OptimiseOutcome got = OptimiseSections(calculated, c.targets, c.tiers);

        ASSERT_EQ(got.found, reference.found) << got.reason;
        if (!got.found) {
            EXPECT_FALSE(got.reason.empty());
            continue;
        }
        EXPECT_NEAR(got.steelMassKg, reference.mass, 1e-9 * reference.mass);

        DesignState applied = calculated;
        ASSERT_TRUE(ApplyOptimum(applied, got));
        EXPECT_TRUE(JudgeDesign(applied, c.targets).allOk);
        EXPECT_DOUBLE_EQ(FrameSteelMassKg(applied), got.steelMassKg);

        DesignTargets withoutStiffness = c.targets;
        withoutStiffness.stiffness = 0;
        if (OptimiseSections(calculated, withoutStiffness, c.tiers).steelMassKg < got.steelMassKg) ++stiffnessDecided;
        if (c.tiers > 1 && OptimiseSections(calculated, c.targets).steelMassKg < got.steelMassKg) ++tiersDecided;
        DesignTargets lenient = c.targets;  // deflection and rank out of the way
        lenient.deflection = 1e-9;
        lenient.minRank.reset();
        if (OptimiseSections(calculated, lenient, c.tiers).steelMassKg < got.steelMassKg) ++memberChecksDecided;
    }
    EXPECT_GE(stiffnessDecided, 2) << "the table must hold cases where the stiffness ratio decides";
    EXPECT_GE(tiersDecided, 2) << "the table must hold cases where the tiers cost steel";
    EXPECT_GE(memberChecksDecided, 2) << "the table must hold cases where deflection or rank cost steel";
}

// What the user reads when nothing meets the limits: the check, where, and the best value.
TEST(OptimiseSections, SaysWhyNothingMeetsTheTargets)
{
    const struct {
        const char* name;
        Building building;
        DesignTargets targets;
        InfeasibleCause cause;
        int where;
        const char* fragment;
    } cases[] = {
        {"strength, STKR400", {}, {.strength = 30}, InfeasibleCause::Strength, 1, "2階床の柱梁耐力比は最大の柱でも "},
        {"strength suggests BCR295", {}, {.strength = 30}, InfeasibleCause::Strength, 1, "BCR295"},
        {"drift", {.span = "10"}, {.drift = 3000}, InfeasibleCause::Drift, 1, "1階の層間変形角は最大の断面でも 1/"},
        {"no section", {.span = "20", .load = "90000"}, {}, InfeasibleCause::NoSectionCarriesMoment, 1, "最大の断面でも設計用曲げモーメント"},
        {"deflection", {.span = "12"}, {.deflection = 5000}, InfeasibleCause::MemberCheck, 1, "2階床の大梁は、どの断面でもたわみ L/5000 以下を満たしません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OptimiseOutcome got = OptimiseSections(Calculated(c.building), c.targets);
        EXPECT_FALSE(got.found);
        EXPECT_EQ(got.cause, c.cause);
        EXPECT_EQ(got.where, c.where);
        EXPECT_NE(got.reason.find(c.fragment), std::string::npos) << got.reason;
    }

    // The best value is shown rounded down: never as the limit it misses.
    const OptimiseOutcome strength = OptimiseSections(Calculated({}), {.strength = 30});
    EXPECT_LT(strength.bestValue, 30);
    const std::string shown = std::to_string(std::floor(strength.bestValue * 100) / 100).substr(0, 4);
    EXPECT_NE(strength.reason.find(shown + " で、30 に届きません"), std::string::npos) << strength.reason;
}

// Seven stories: nothing to enumerate, but the answer must meet the limits, keep the column
// rule, the tiers and the lower bounds, and not be beaten by any single-row step down that
// keeps them.
bool KeepsColumnRules(const DesignState& s, int tiers)
{
    for (int k = 2; k <= s.storyCount; ++k) {
        const int c = s.columnSectionIndex[k], below = s.columnSectionIndex[k - 1];
        if (c > below || OuterWidth(c) > OuterWidth(below)) return false;
        if ((k - 1) % tiers != 0 && c != below) return false;
    }
    return true;
}

TEST(OptimiseSections, SevenStoriesMeetEveryLimitAndNoSingleStepDownDoes)
{
    Building b{.stories = 7, .base = test::kPinBase, .height = "3.6", .span = "7.2"};
    const DesignState calculated = Calculated(b);
    const DesignTargets targets;
    for (int tiers = 1; tiers <= 3; ++tiers) {
        SCOPED_TRACE("tiers of " + std::to_string(tiers));
        const OptimiseOutcome got = OptimiseSections(calculated, targets, tiers);
        ASSERT_TRUE(got.found) << got.reason;
        DesignState applied = calculated;
        ASSERT_TRUE(ApplyOptimum(applied, got));
        EXPECT_TRUE(JudgeDesign(applied, targets).allOk);
        EXPECT_TRUE(KeepsColumnRules(applied, tiers));
        for (int k = 1; k <= 7; ++k) {
            EXPECT_GE(got.girderRows[k], std::max<int>(2, calculated.girderSectionIndex[k])) << "story " << k;
            EXPECT_GE(got.columnRows[k], std::max<int>(2, calculated.columnSectionIndex[k])) << "story " << k;
        }
        // Every lighter neighbour (one member one row down, or a whole tier of columns one row
        // down, where rows are lighter) misses a limit or a rule.
        for (int k = 1; k <= 7; ++k) {
            for (auto rows : {&DesignState::girderSectionIndex, &DesignState::columnSectionIndex}) {
                DesignState lighter = applied;
                const bool column = rows == &DesignState::columnSectionIndex;
                const int last = column ? std::min(7, k + tiers - 1) : k;
                if (column && (k - 1) % tiers != 0) continue;
                for (int i = k; i <= last; ++i) --(lighter.*rows)[i];
                if ((lighter.*rows)[k] < std::max<int>(2, (calculated.*rows)[k])) continue;
                if (FrameSteelMassKg(lighter) >= got.steelMassKg || !KeepsColumnRules(lighter, tiers)) continue;
                bool aboveBounds = true;
                for (int i = k; i <= last; ++i) aboveBounds = aboveBounds && (lighter.*rows)[i] >= (calculated.*rows)[i];
                if (!aboveBounds) continue;
                CheckSections(lighter);
                EXPECT_FALSE(JudgeDesign(lighter, targets).allOk) << "story " << k << " one row lighter passes";
            }
        }
    }
}

// Tiers of K: a column changes only at stories 1, K+1, 2K+1, ...
TEST(OptimiseSections, ColumnsChangeOnlyAtTheFirstStoryOfATier)
{
    const DesignState calculated = Calculated({.stories = 7, .base = test::kFixedBase, .height = "3.6", .span = "7.2"});
    const OptimiseOutcome free = OptimiseSections(calculated, {}, 1);
    const OptimiseOutcome pairs = OptimiseSections(calculated, {}, 2);
    ASSERT_TRUE(free.found && pairs.found);
    for (int k : {2, 4, 6}) EXPECT_EQ(pairs.columnRows[k], pairs.columnRows[k - 1]) << "story " << k;
    EXPECT_GE(pairs.steelMassKg, free.steelMassKg);
    // Outside 1..7 the nearer end.
    EXPECT_EQ(OptimiseSections(calculated, {}, 0).columnRows, free.columnRows);
    EXPECT_EQ(OptimiseSections(calculated, {}, 99).columnRows, OptimiseSections(calculated, {}, 7).columnRows);
}

// Every section the initial selection or the optimiser picks carries its design moment.
TEST(OptimiseSections, InitialSelectionAndOptimumCarryTheirMoments)
{
    const Building buildings[] = {
        {.stories = 1},
        {.stories = 3, .base = test::kFixedBase, .grade = 1, .span = "9", .load = "900"},
        {.stories = 5, .grade = 2, .height = "4.0", .span = "8"},
        {.stories = 7, .base = test::kPinBase, .height = "3.6", .span = "7.2"},
        {.stories = 7, .base = test::kFixedBase, .firstHeight = "5.5", .span = "10"},
    };
    for (const Building& b : buildings) {
        SCOPED_TRACE(std::to_string(b.stories) + " stories, span " + b.span);
        const DesignState initial = Calculated(b);
        DesignState optimised = initial;
        const OptimiseOutcome got = OptimiseSections(initial, {.drift = 150, .stiffness = 0, .strength = 1.0}, 2);
        ASSERT_TRUE(got.found) << got.reason;
        ASSERT_TRUE(ApplyOptimum(optimised, got));
        for (const DesignState* s : {&initial, static_cast<const DesignState*>(&optimised)}) {
            for (int k = 1; k <= b.stories; ++k) {
                EXPECT_LE(GirderCapacity(*s, k).ratio, 1.0) << "girder " << k;
                EXPECT_LE(ColumnCapacity(*s, k).ratio, 1.0) << "column " << k;
                EXPECT_TRUE(GirderCapacity(*s, k).ok && ColumnCapacity(*s, k).ok) << "story " << k;
            }
        }
    }
}

TEST(OptimiseSections, LeavesTheStateAloneAndApplyRefusesEmptyOutcomes)
{
    const DesignState calculated = Calculated({});
    DesignState copy = calculated;
    const OptimiseOutcome got = OptimiseSections(copy, {});
    EXPECT_TRUE(copy == calculated);

    OptimiseOutcome none;
    EXPECT_FALSE(ApplyOptimum(copy, none));
    EXPECT_TRUE(copy == calculated);

    DesignState wrongCount = calculated;
    wrongCount.storyCount = 0;
    EXPECT_FALSE(OptimiseSections(wrongCount, {}).found);
    EXPECT_FALSE(ApplyOptimum(wrongCount, got));
}

}  // namespace
}  // namespace tavro
