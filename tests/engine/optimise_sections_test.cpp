// The section optimiser: its answer is the lightest of every allowed combination (checked
// against an exhaustive search that runs CheckSections on each), it meets every limit as
// the checks compute them, and it says why when nothing does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/design_judgement.h"
#include "engine/optimise_sections.h"
#include "engine_test_support.h"

namespace tavro {
namespace {

// Highest catalogue row that the exhaustive search tries for either member; rows from
// kCatalogueRows up are never enumerated.
constexpr int kLastRealRow = kCatalogueRows - 1;

// Defaults give two pinned stories of 3.5 m on a 6 m span with grade 0 and no special load; each
// case's designated initialisers override only the fields they name.
struct Building {
    int stories = 2;
    std::int16_t base = test::kPinBase;
    int grade = 0;  // 0 STKR400, 1 BCR295, 2 unknown
    const char* height = "3.5";
    const char* firstHeight = nullptr;  // story 1 when it differs
    const char* span = "6";
    const char* load = nullptr;  // special floor load, kg/m2; none = offices
};

// A failed calculation is recorded as a test failure, but the state is still returned, so the
// caller goes on with it.
DesignState Calculated(const Building& b)
{
    ScreenEntries in = test::UniformBuilding(b.stories);
    for (int k = 1; k <= b.stories; ++k) in.storyHeights[k] = b.height;
    if (b.firstHeight) in.storyHeights[1] = b.firstHeight;
    in.spanCalcDirection = b.span;
    in.gradeChoice = b.grade;
    if (b.load) {
        // Only levels 1 to stories − 1 get the special load; the top level keeps the entry
        // UniformBuilding gave it.
        for (int k = 1; k < b.stories; ++k) in.levels[k] = {std::string(kInitialFinish), "特殊荷重", b.load};
    }
    DesignState s = test::StateWithCatalogue(b.base);
    EXPECT_TRUE(RunCalculation(s, in));
    return s;
}

// The reference: every combination of rows the rules allow, each checked by CheckSections
// and judged; a combination heavier than the best met one so far cannot win and is skipped.
struct Exhaustive {
    // mass starts at infinity, so the first combination that meets every target always sets it.
    bool found = false;
    double mass = std::numeric_limits<double>::infinity();
};

// Recurses over the stories from 1 upward, writing rows into s in place. Girders run from max(2,
// calculated row) to the last real row. Columns run from max(2, calculated row) up to the row
// already chosen for the story below, so a column never grows going up. When cLow exceeds that
// bound the branch yields nothing. The work is the product of all these ranges, which is why only
// one and two stories are enumerated.
void Enumerate(DesignState& s, const DesignState& initial, const DesignTargets& t, int story, Exhaustive& best)
{
    const int n = s.storyCount;
    if (story > n) {
        // Pruning happens before the costly CheckSections; a combination equal in mass to the best
        // is still checked.
        if (FrameSteelMassKg(s) > best.mass) return;
        CheckSections(s);
        // CheckSections refreshes the values the judgement reads for the new rows. Pruning lets
        // through only masses up to the best, so std::min keeps the lighter one.
        if (JudgeDesign(s, t).allOk) best = {true, std::min(best.mass, FrameSteelMassKg(s))};
        return;
    }
    const int gLow = std::max(2, static_cast<int>(initial.girderSectionIndex[story]));
    const int cLow = std::max(2, static_cast<int>(initial.columnSectionIndex[story]));
    // Story 1 has no column below it, so its bound is the last real row; otherwise the bound is
    // the row the outer level of recursion has just written.
    const int cHigh = story == 1 ? kLastRealRow : s.columnSectionIndex[story - 1];
    for (int g = gLow; g <= kLastRealRow; ++g) {
        for (int c = cLow; c <= cHigh; ++c) {
            s.girderSectionIndex[story] = static_cast<std::int16_t>(g);
            s.columnSectionIndex[story] = static_cast<std::int16_t>(c);
            Enumerate(s, initial, t, story + 1, best);
        }
    }
}

// Works on a copy, so calculated stays unchanged and still supplies the lower bounds at every
// depth.
Exhaustive SearchEverything(const DesignState& calculated, const DesignTargets& t)
{
    DesignState s = calculated;
    Exhaustive best;
    Enumerate(s, calculated, t, 1, best);
    return best;
}

struct Case {
    const char* name;
    Building building;
    DesignTargets targets;
};

// The cases vary base, grade, heights, span, special load and targets; the last three cannot be
// met, so both searches must report nothing found.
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
};

TEST(OptimiseSections, LightestOfEveryAllowedCombination)
{
    int stiffnessDecided = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const DesignState calculated = Calculated(c.building);
        const Exhaustive reference = SearchEverything(calculated, c.targets);
        const OptimiseOutcome got = OptimiseSections(calculated, c.targets);

        // The optimiser's reason is printed when the two searches disagree about whether anything
        // fits.
        ASSERT_EQ(got.found, reference.found) << got.reason;
        if (!got.found) {
            EXPECT_FALSE(got.reason.empty());
            continue;
        }
        // Masses are compared with a relative tolerance of 1e-9 of the reference mass.
        EXPECT_NEAR(got.steelMassKg, reference.mass, 1e-9 * reference.mass);

        DesignState applied = calculated;
        ASSERT_TRUE(ApplyOptimum(applied, got));
        EXPECT_TRUE(JudgeDesign(applied, c.targets).allOk);
        EXPECT_DOUBLE_EQ(FrameSteelMassKg(applied), got.steelMassKg);

        // With the stiffness target set to 0, a lighter optimum shows the stiffness ratio was what
        // held the mass up. At least two such cases are required, so the table keeps testing that
        // limit.
        DesignTargets withoutStiffness = c.targets;
        withoutStiffness.stiffness = 0;
        if (OptimiseSections(calculated, withoutStiffness).steelMassKg < got.steelMassKg) ++stiffnessDecided;
    }
    EXPECT_GE(stiffnessDecided, 2) << "the table must hold cases where the stiffness ratio decides";
}

// What the user reads when nothing meets the limits: the check, where, and the best value.
TEST(OptimiseSections, SaysWhyNothingMeetsTheTargets)
{
    // Each case names the cause, the story it arises at, and a fragment the Japanese reason text
    // must contain; the two strength cases share one building.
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
    // The value is floored to two decimals and cut to four characters: 1.2378 becomes 1.23,
    // printed "1.230000", then "1.23". This assumes a single digit before the point.
    const std::string shown = std::to_string(std::floor(strength.bestValue * 100) / 100).substr(0, 4);
    EXPECT_NE(strength.reason.find(shown + " で、30 に届きません"), std::string::npos) << strength.reason;
}

// Seven stories: nothing to enumerate, but the answer must meet the limits, keep the column
// rule and the strength lower bounds, and not be beaten by any single-row step down.
TEST(OptimiseSections, SevenStoriesMeetEveryLimitAndNoSingleStepDownDoes)
{
    // Seven stories are far too many to enumerate, so the answer is checked against the rules and
    // its immediate neighbours instead.
    Building b{.stories = 7, .base = test::kPinBase, .height = "3.6", .span = "7.2"};
    const DesignState calculated = Calculated(b);
    const DesignTargets targets;
    const OptimiseOutcome got = OptimiseSections(calculated, targets);
    ASSERT_TRUE(got.found) << got.reason;
    DesignState applied = calculated;
    ASSERT_TRUE(ApplyOptimum(applied, got));
    EXPECT_TRUE(JudgeDesign(applied, targets).allOk);
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE("story " + std::to_string(k));
        // The same lower bounds as the enumeration: never below row 2 nor the calculated row.
        EXPECT_GE(got.girderRows[k], std::max<int>(2, calculated.girderSectionIndex[k]));
        EXPECT_GE(got.columnRows[k], std::max<int>(2, calculated.columnSectionIndex[k]));
        if (k > 1) {
            EXPECT_LE(got.columnRows[k], got.columnRows[k - 1]);
        }
    }
    // Every lighter neighbour (one member one row down, where rows are lighter) misses a limit
    // or a rule.
    for (int k = 1; k <= 7; ++k) {
        // A pointer to member walks both row arrays with one loop body; row refers into the copy,
        // so decrementing it changes lighter.
        for (auto rows : {&DesignState::girderSectionIndex, &DesignState::columnSectionIndex}) {
            DesignState lighter = applied;
            auto& row = (lighter.*rows)[k];
            if (row <= std::max<int>(2, (calculated.*rows)[k])) continue;
            --row;
            // Steps that do not reduce the mass are skipped, since one row down need not weigh
            // less.
            if (FrameSteelMassKg(lighter) >= got.steelMassKg) continue;
            bool columnsKeepRule = true;
            // Lowering a column can leave it below the column above, so the rule is rechecked over
            // every story.
            for (int i = 2; i <= 7; ++i) columnsKeepRule = columnsKeepRule && lighter.columnSectionIndex[i] <= lighter.columnSectionIndex[i - 1];
            CheckSections(lighter);
            EXPECT_FALSE(columnsKeepRule && JudgeDesign(lighter, targets).allOk) << "story " << k << " one row lighter passes";
        }
    }
}

// OptimiseSections works on its argument without changing it. ApplyOptimum refuses a default
// outcome and leaves the state as it was.
TEST(OptimiseSections, LeavesTheStateAloneAndApplyRefusesEmptyOutcomes)
{
    const DesignState calculated = Calculated({});
    DesignState copy = calculated;
    const OptimiseOutcome got = OptimiseSections(copy, {});
    EXPECT_TRUE(copy == calculated);

    OptimiseOutcome none;
    EXPECT_FALSE(ApplyOptimum(copy, none));
    EXPECT_TRUE(copy == calculated);

    // With no stories nothing is found, and an outcome computed for two stories is refused by a
    // state that has none.
    DesignState wrongCount = calculated;
    wrongCount.storyCount = 0;
    EXPECT_FALSE(OptimiseSections(wrongCount, {}).found);
    EXPECT_FALSE(ApplyOptimum(wrongCount, got));
}

}  // namespace
}  // namespace tavro
