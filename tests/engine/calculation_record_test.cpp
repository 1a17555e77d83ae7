// The record of a calculation against the state: wherever both hold a value it is the same
// number, for buildings of 1 to 7 stories on both bases and every grade, checked with the
// initial rows, the optimiser's rows and rows picked by hand. Values the state overwrites
// later are compared with the state as the step that computed them left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/calculation_record.h"
#include "engine/load_tables.h"
#include "optimise/optimise_sections.h"
#include "engine_test_support.h"

namespace tavro {
namespace {

// Which rows the final state holds: the initial selection, the optimiser's rows, or rows set by
// hand and then checked again.
enum class Rows { Initial, Optimiser, Hand };

// One case of the loop in the main test: story count, base type, grade choice and the source of
// the rows.
struct Building {
    int stories;
    std::int16_t base;
    int grade;
    Rows rows;
};

// Unequal heights and floor uses, one special load, so no two levels look alike.
ScreenEntries Entries(int n, int grade)
{
    // Level k gets heights[k - 1], so all seven levels differ in height. Floor uses cycle through
    // FloorUses() by remainder, so a building taller than the list still gets a use on every
    // floor.
    ScreenEntries in = test::UniformBuilding(n);
    const char* heights[] = {"4.2", "3.6", "3.4", "3.2", "3.5", "3.1", "3.8"};
    const auto uses = FloorUses();
    for (int k = 1; k <= n; ++k) in.storyHeights[k] = heights[k - 1];
    for (int k = 1; k < n; ++k) in.levels[k].use = std::string(uses[static_cast<std::size_t>(k - 1) % uses.size()].text);
    // Only with three or more stories is level 2 below the roof; there it gets the initial finish
    // and the special load item with 450, for example level 2 of a three-story building.
    if (n >= 3) in.levels[2] = {std::string(kInitialFinish), std::string(kSpecialLoadItem), "450"};
    // The roof finish is picked by the story count modulo the list size, so the roof differs
    // between building heights.
    in.levels[n].finish = std::string(RoofFinishes()[static_cast<std::size_t>(n) % RoofFinishes().size()].text);
    in.spanCalcDirection = "7.2";
    in.spanShortDirection = "6.4";
    in.shortSideSpanCount = "3";
    in.gradeChoice = grade;
    return in;
}

// The state as each step left it, and the final state with the case's rows checked.
struct Steps {
    // The state right after ComputeLoads. Level and cumulative weights are compared with this
    // snapshot because CheckSections writes them again.
    DesignState afterLoads;
    // Taken before CheckSections and any optimising or hand change, so it holds the initial rows
    // that the record keeps per story.
    DesignState afterSelection;
    DesignState final;
    // Stays InitialSelection unless the optimiser's rows were really applied or rows were set by
    // hand.
    RowsOrigin origin = RowsOrigin::InitialSelection;
};

// Calls ComputeLoads, ComputeDesignMoments, SelectInitialSections and CheckSections one at a time,
// so the snapshots fall between them, then changes the rows as the case asks.
Steps RunSteps(const Building& b, const ScreenEntries& in, const DesignTargets& targets)
{
    Steps steps;
    DesignState s = test::StateWithCatalogue(b.base);
    EXPECT_TRUE(ComputeLoads(s, in));
    steps.afterLoads = s;
    ComputeDesignMoments(s);
    SelectInitialSections(s);
    steps.afterSelection = s;
    CheckSections(s);
    if (b.rows == Rows::Optimiser) {
        const OptimiseOutcome optimum = OptimiseSections(s, targets);
        // If the optimiser finds nothing or ApplyOptimum refuses, the origin stays the initial
        // selection, matching the rows the state holds.
        if (optimum.found && ApplyOptimum(s, optimum)) steps.origin = RowsOrigin::Optimiser;
    } else if (b.rows == Rows::Hand) {
        for (int k = 1; k <= b.stories; ++k) {
            // Girders go to rows 11, 14 … 29 and columns to rows 28, 26 … 16 for stories 1 to 7,
            // all inside 1..42 and unlike the initial selection.
            s.girderSectionIndex[k] = static_cast<std::int16_t>(8 + 3 * k);
            s.columnSectionIndex[k] = static_cast<std::int16_t>(30 - 2 * k);
        }
        s.girderSectionIndex[1] = kCatalogueRows;  // "beyond the largest" checks as row 41
        // The check runs again so that the check values belong to the hand-set rows.
        CheckSections(s);
        steps.origin = RowsOrigin::HandChange;
    }
    steps.final = s;
    return steps;
}

void ExpectRecordEqualsState(const CalculationRecord& r, const Steps& steps, const ScreenEntries& in,
                             const DesignTargets& targets)
{
    // Most values are compared with the final state; loads is used only for the values
    // CheckSections overwrites.
    const DesignState& s = steps.final;
    const DesignState& loads = steps.afterLoads;
    const int n = s.storyCount;

    const RecordConditions& c = r.conditions;
    EXPECT_EQ(c.storyCount, n);
    ASSERT_EQ(c.storyHeights.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(c.spanCalcDirection, s.spanCalcDirection);
    EXPECT_EQ(c.spanShortDirection, s.spanShortDirection);
    // The count 3 set in Entries.
    EXPECT_EQ(c.shortSideSpanCount, 3.0);
    EXPECT_EQ(c.tributaryWidth, s.tributaryWidth);
    if (n >= 2) {
        EXPECT_EQ(c.totalHeight, s.totalHeight);  // one story: the state keeps its 0
    }
    EXPECT_EQ(c.columnGradeChoice, s.columnGradeChoice);
    EXPECT_EQ(c.columnSteelGrade, s.columnSteelGrade);
    EXPECT_EQ(c.columnBaseType, s.columnBaseType);
    // Design strengths are set only when a joint is checked, and a one-story building has none.
    if (n >= 2) {
        EXPECT_EQ(c.columnDesignStrength, s.upperColumnDesignStrength);
        EXPECT_EQ(c.girderDesignStrength, s.girderDesignStrength);
    }
    // Limits, column tiers and rows origin passed into RecordCalculation must come back unchanged
    // in the conditions.
    EXPECT_EQ(c.limits, targets);
    EXPECT_EQ(c.columnTiers, 2);
    EXPECT_EQ(c.rowsOrigin, steps.origin);

    // One level record per story, ordered by level; level n is the roof and takes its values from
    // the roof fields.
    ASSERT_EQ(r.levels.size(), static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        const LevelRecord& l = r.levels[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(l.level, k);
        EXPECT_EQ(l.roof, k == n);
        EXPECT_EQ(l.finish, in.levels[k].finish);
        EXPECT_EQ(l.use, in.levels[k].use);
        EXPECT_EQ(c.storyHeights[static_cast<std::size_t>(k - 1)], s.storyHeights[k]);
        if (k == n) {
            EXPECT_EQ(l.finishLabel, s.roofFinishLabel);
            EXPECT_EQ(l.useLabel, s.roofUseLabel);
            EXPECT_EQ(l.deadLoad, s.roofDeadLoad);
            // Roof live loads and loads are indexed 1 for the frame and 2 for the seismic value.
            EXPECT_EQ(l.frameLiveLoad, s.roofLiveLoads[1]);
            EXPECT_EQ(l.seismicLiveLoad, s.roofLiveLoads[2]);
            EXPECT_EQ(l.frameLoad, s.roofLoads[1]);
            EXPECT_EQ(l.seismicLoad, s.roofLoads[2]);
        } else {
            EXPECT_EQ(l.finishLabel, s.floorFinishLabels[k]);
            EXPECT_EQ(l.useLabel, s.floorUseLabels[k]);
            EXPECT_EQ(l.deadLoad, s.floorDeadLoads[k]);
            EXPECT_EQ(l.frameLiveLoad, s.floorFrameLiveLoads[k]);
            EXPECT_EQ(l.seismicLiveLoad, s.floorSeismicLiveLoads[k]);
            EXPECT_EQ(l.frameLoad, s.floorFrameLoads[k]);
            EXPECT_EQ(l.seismicLoad, s.floorSeismicLoads[k]);
        }
        // The record's weights are the load step's, taken from the snapshot rather than the state
        // CheckSections rewrote.
        EXPECT_EQ(l.weight, loads.levelWeights[k]);
        // The floor and wall parts must add up to the weight exactly, not only within a tolerance.
        EXPECT_EQ(l.floorWeight + l.wallWeight, l.weight);
        EXPECT_EQ(l.cumulativeWeight, loads.cumulativeWeights[k]);
        // The weight ratio exists only from level 2 up; level 1 records an Ai of exactly 1.
        if (k >= 2) {
            EXPECT_EQ(l.weightRatio, s.weightRatios[k]);
        } else {
            EXPECT_EQ(l.Ai, 1);
        }
        EXPECT_EQ(l.storyShear, s.storyShears[k]);
        // The interior column values appear only when there is a joint, that is from two stories
        // up. They match the final state's weights, which CheckSections wrote.
        EXPECT_EQ(l.interiorColumnLoad.has_value(), n >= 2);
        if (n >= 2) {
            EXPECT_EQ(*l.interiorColumnLoad, s.levelWeights[k]);
            EXPECT_EQ(*l.interiorColumnAxialForce, s.cumulativeWeights[k]);
        }
    }

    ASSERT_EQ(r.stories.size(), static_cast<std::size_t>(n));
    // Summed over the stories and compared with FrameSteelMassKg after the loop.
    double mass = 0;
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE("story " + std::to_string(k));
        const StoryRecord& t = r.stories[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(t.story, k);
        EXPECT_EQ(t.storyShearMoment, s.storyShearMoments[k]);
        EXPECT_EQ(t.girderVerticalMoment, s.girderVerticalMoments[k]);
        EXPECT_EQ(t.girderSeismicMoment, s.girderSeismicMoments[k]);
        EXPECT_EQ(t.girderDesignMoment, s.girderDesignMoments[k]);
        EXPECT_EQ(t.columnTopVerticalMoment, s.columnTopVerticalMoments[k]);
        EXPECT_EQ(t.columnBottomVerticalMoment, s.columnBottomVerticalMoments[k]);
        EXPECT_EQ(t.columnTopSeismicMoment, s.columnTopSeismicMoments[k]);
        EXPECT_EQ(t.columnBottomSeismicMoment, s.columnBottomSeismicMoments[k]);
        EXPECT_EQ(t.columnBottomDesignMoment, s.columnBottomDesignMoments[k]);
        EXPECT_EQ(t.columnDesignMoment, s.columnDesignMoments[k]);
        // The evening-out only raises, and leaves the top member as combined.
        EXPECT_LE(t.girderDesignMomentBeforeEvening, t.girderDesignMoment);
        EXPECT_LE(t.columnDesignMomentBeforeEvening, t.columnDesignMoment);
        EXPECT_LE(t.columnBottomDesignMoment, t.columnDesignMomentBeforeEvening);
        EXPECT_LE(t.columnTopDesignMoment, t.columnDesignMomentBeforeEvening);
        // With no story above, the top story's moments are not raised. The state's single required
        // moduli equal the top story's values.
        if (k == n) {
            EXPECT_EQ(t.girderDesignMomentBeforeEvening, t.girderDesignMoment);
            EXPECT_EQ(t.columnDesignMomentBeforeEvening, t.columnDesignMoment);
            EXPECT_EQ(t.requiredGirderModulus, s.requiredGirderModulus);
            EXPECT_EQ(t.requiredColumnModulus, s.requiredColumnModulus);
        }
        // The base factor is 1.4 only for story 1 with base type 2 and grade choice 0; every other
        // story records 1.
        EXPECT_EQ(t.baseFactor, k == 1 && s.columnBaseType == 2 && s.columnGradeChoice == 0 ? 1.4 : 1);
        // Initial rows come from the snapshot before checking, because optimised or hand rows
        // replace them in the final state.
        EXPECT_EQ(t.initialGirderRow, steps.afterSelection.girderSectionIndex[k]);
        EXPECT_EQ(t.initialColumnRow, steps.afterSelection.columnSectionIndex[k]);
        // The member properties are read from the catalogue arrays at the story's final rows.
        const int g = s.girderSectionIndex[k], col = s.columnSectionIndex[k];
        EXPECT_EQ(t.girder.row, g);
        EXPECT_EQ(t.column.row, col);
        EXPECT_EQ(t.girder.designation, GirderDesignation(g));
        EXPECT_EQ(t.column.designation, ColumnDesignation(col));
        EXPECT_EQ(t.girder.modulus, s.girderModulus[g]);
        EXPECT_EQ(t.girder.inertia, s.girderInertia[g]);
        EXPECT_EQ(t.girder.radiusY, s.girderRadiusY[g]);
        EXPECT_EQ(t.girder.plasticModulus, s.girderPlasticModulus[g]);
        EXPECT_EQ(t.column.modulus, s.columnModulus[col]);
        EXPECT_EQ(t.column.inertia, s.columnInertia[col]);
        EXPECT_EQ(t.column.plasticModulus, s.columnPlasticModulus[col]);
        EXPECT_EQ(t.column.area, s.columnArea[col]);
        EXPECT_EQ(t.lateralBraces, s.lateralBraceCount[k]);
        EXPECT_EQ(t.driftInverse, s.storyDriftInverse[k]);
        EXPECT_EQ(t.driftInverseMean, s.storyDriftInverseMean);
        EXPECT_EQ(t.stiffnessRatio, s.stiffnessRatio[k]);
        if (k == 1) {  // the story checked last
            EXPECT_EQ(t.driftTermA, s.driftTermA);
            EXPECT_EQ(t.driftTermB, s.driftTermB);
        } else {
            // Except at story 1, each story's recorded terms must give its drift inverse as 1 / (A
            // + B) exactly. A fixed base computes story 1 differently, as A / B.
            EXPECT_EQ(1 / (t.driftTermA + t.driftTermB), t.driftInverse);
        }
        mass += t.steelMassKg;
        // Capacity and member checks of the rows checked, as judged, with this story's moments.
        const StoryJudgement judgedStory = JudgeDesign(s, targets).stories[static_cast<std::size_t>(k)];
        EXPECT_EQ(t.girderCapacity.requiredModulus, judgedStory.girderCapacity.requiredModulus);
        EXPECT_EQ(t.girderCapacity.ok, judgedStory.girderCapacity.ok);
        EXPECT_EQ(t.columnCapacity.ratio, judgedStory.columnCapacity.ratio);
        // The capacity checks must use the same required moduli as the story's own record.
        EXPECT_EQ(t.girderCapacity.requiredModulus, t.requiredGirderModulus);
        EXPECT_EQ(t.columnCapacity.requiredModulus, t.requiredColumnModulus);
        EXPECT_TRUE(t.columnStress.valid && t.girderDeflection.valid && t.columnRank.valid && t.girderRank.valid);
        EXPECT_EQ(t.columnStress.ratioLong, judgedStory.columnStress.ratioLong);
        EXPECT_EQ(t.columnStress.ratioShort, judgedStory.columnStress.ratioShort);
        EXPECT_EQ(t.columnStress.momentShort, s.columnDesignMoments[k]);
        EXPECT_EQ(t.columnStress.area, s.columnArea[col]);
        EXPECT_EQ(t.girderDeflection.endMoment, s.girderVerticalMoments[k]);
        EXPECT_EQ(t.girderDeflection.deflectionMm, judgedStory.girderDeflection.deflectionMm);
        EXPECT_EQ(t.columnRank.rank, judgedStory.columnRank.rank);
        EXPECT_EQ(t.girderRank.ok, judgedStory.girderRank.ok);
    }
    EXPECT_EQ(mass, FrameSteelMassKg(s));

    // A building of n stories has n - 1 floor joints, so a one-story record has none.
    ASSERT_EQ(r.joints.size(), static_cast<std::size_t>(n - 1));
    for (int i = 1; i <= n - 1; ++i) {
        SCOPED_TRACE("joint " + std::to_string(i));
        const JointRecord& j = r.joints[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(j.joint, i);
        EXPECT_EQ(j.upperAxialForce, s.upperColumnAxialForce[i]);
        EXPECT_EQ(j.lowerAxialForce, s.lowerColumnAxialForce[i]);
        EXPECT_EQ(j.strengthRatio, s.columnGirderStrengthRatio[i]);
        // The recorded ratio must be this exact quotient of the column plastic moment and the
        // girder sum.
        EXPECT_EQ(j.columnPlasticMoment / j.girderPlasticMomentSum, j.strengthRatio);
        if (i == n - 1) {  // the joint checked last
            EXPECT_EQ(j.upperColumnRow, s.upperColumnRow);
            EXPECT_EQ(j.lowerColumnRow, s.lowerColumnRow);
            EXPECT_EQ(j.girderRow, s.leftGirderRow);
            EXPECT_EQ(j.upperYieldAxial, s.upperColumnYieldAxial);
            EXPECT_EQ(j.lowerYieldAxial, s.lowerColumnYieldAxial);
            EXPECT_EQ(j.upperAxialRatio, s.upperAxialRatio);
            EXPECT_EQ(j.lowerAxialRatio, s.lowerAxialRatio);
            EXPECT_EQ(j.upperMomentReduction, s.upperMomentReduction);
            EXPECT_EQ(j.lowerMomentReduction, s.lowerMomentReduction);
            EXPECT_EQ(j.upperColumnPlasticMoment, s.upperColumnPlasticMoment);
            EXPECT_EQ(j.lowerColumnPlasticMoment, s.lowerColumnPlasticMoment);
            EXPECT_EQ(j.columnPlasticMoment, s.jointColumnPlasticMoment);
            EXPECT_EQ(j.girderPlasticMoment, s.leftGirderPlasticMoment);
            EXPECT_EQ(j.girderPlasticMomentSum, s.jointGirderPlasticMoment);
        }
    }

    const DesignJudgement judged = JudgeDesign(s, targets);
    EXPECT_EQ(r.judgement.allOk, judged.allOk);
    EXPECT_EQ(r.judgement.steelMassKg, FrameSteelMassKg(s));
    EXPECT_EQ(r.judgement.rowsOrigin, steps.origin);
    const int perStory = targets.minRank ? 9 : 7;  // drift .. column stress, the ranks when asked for
    // The count is the per-story checks times n, less one: the strength check belongs to a joint,
    // and there are only n - 1 joints.
    ASSERT_EQ(r.judgement.checks.size(), static_cast<std::size_t>(perStory * n - 1));
    bool allOk = true;
    for (const CheckRecord& check : r.judgement.checks) {
        SCOPED_TRACE("check " + std::to_string(static_cast<int>(check.kind)) + " of story " + std::to_string(check.where));
        // Judged stories are indexed by story number and recorded stories by number minus one.
        const StoryJudgement& story = judged.stories[static_cast<std::size_t>(check.where)];
        const StoryRecord& recorded = r.stories[static_cast<std::size_t>(check.where - 1)];
        allOk = allOk && check.ok;
        switch (check.kind) {
        case CheckKind::Drift:
            EXPECT_EQ(check.value, s.storyDriftInverse[check.where]);
            EXPECT_EQ(check.limit, targets.drift);
            EXPECT_EQ(check.ok, story.driftOk);
            break;
        case CheckKind::Stiffness:
            EXPECT_EQ(check.value, s.stiffnessRatio[check.where]);
            EXPECT_EQ(check.ok, story.stiffnessOk);
            break;
        case CheckKind::Strength:
            EXPECT_EQ(check.value, s.columnGirderStrengthRatio[check.where]);
            EXPECT_EQ(check.ok, story.strengthOk);
            break;
        case CheckKind::Deflection:
            if (recorded.girder.row == kCatalogueRows) {  // no section: a value that meets nothing
                EXPECT_TRUE(std::isnan(check.value));
            } else {
                EXPECT_EQ(check.value, recorded.girderDeflection.spanRatio);
            }
            EXPECT_EQ(check.limit, targets.deflection);
            EXPECT_EQ(check.ok, story.deflectionOk);
            break;
        case CheckKind::GirderCapacity:
            EXPECT_EQ(check.value, story.girderCapacity.ratio);
            EXPECT_EQ(check.ok, story.girderCapacity.ok);
            break;
        case CheckKind::ColumnCapacity:
            EXPECT_EQ(check.value, story.columnCapacity.ratio);
            EXPECT_EQ(check.ok, story.columnCapacity.ok);
            break;
        case CheckKind::ColumnStress:
            EXPECT_EQ(check.value, std::max(story.columnStress.ratioLong, story.columnStress.ratioShort));
            EXPECT_EQ(check.ok, story.columnStress.ok);
            break;
        case CheckKind::GirderRank:
            EXPECT_EQ(check.value, static_cast<double>(story.girderRank.rank));
            EXPECT_EQ(check.ok, story.girderRank.ok);
            break;
        case CheckKind::ColumnRank:
            EXPECT_EQ(check.value, static_cast<double>(story.columnRank.rank));
            EXPECT_EQ(check.ok, story.columnRank.ok);
            break;
        }
        // The checks from GirderCapacity on in the enum's order are upper bounds, and only those.
        EXPECT_EQ(check.atMost, check.kind >= CheckKind::GirderCapacity);
    }
    EXPECT_EQ(allOk, judged.allOk);  // the checks listed are all the judgement weighs
}

TEST(CalculationRecord, EqualsTheStateWhereBothHoldAValue)
{
    int optimised = 0;
    // 7 story counts, 2 bases, 3 grades and 3 row sources make 126 cases.
    for (int n = 1; n <= kMaxStories; ++n) {
        for (const std::int16_t base : {test::kPinBase, test::kFixedBase}) {
            for (int grade = 0; grade <= 2; ++grade) {
                // Looser limits than the defaults, so the optimiser finds rows for most buildings;
                // a least rank for one grade.
                DesignTargets targets{.drift = 180, .stiffness = 0.5, .strength = 1.2, .deflection = 250, .minRank = {}};
                // With a least rank asked for, grade 1 lists nine checks per story instead of
                // seven.
                if (grade == 1) targets.minRank = WidthThicknessRank::FB;
                for (const Rows rows : {Rows::Initial, Rows::Optimiser, Rows::Hand}) {
                    SCOPED_TRACE(std::to_string(n) + " stories, base " + std::to_string(base) + ", grade " +
                                 std::to_string(grade) + ", rows " + std::to_string(static_cast<int>(rows)));
                    const Building b{n, base, grade, rows};
                    const ScreenEntries in = Entries(n, grade);
                    const Steps steps = RunSteps(b, in, targets);
                    if (steps.origin == RowsOrigin::Optimiser) ++optimised;
                    // A copy taken before recording, to prove that RecordCalculation leaves the
                    // state as it was.
                    const DesignState before = steps.final;
                    const CalculationRecord record = RecordCalculation(
                        steps.final, {.limits = targets, .columnTiers = 2, .rowsOrigin = steps.origin, .entries = &in});
                    EXPECT_EQ(steps.final, before);
                    ExpectRecordEqualsState(record, steps, in, targets);
                }
            }
        }
    }
    EXPECT_GT(optimised, 30);  // the optimiser's rows were checked for most buildings
}

TEST(CalculationRecord, DesignMomentsBeforeTheEveningOut)
{
    // Heavier loads on the upper floors make the members above need more than those below:
    // the record keeps both the combined moment and the evened-out one.
    ScreenEntries in = test::UniformBuilding(3);
    // A residential use on level 1 and a special load of 900 on level 2 make story 2 need more
    // than story 1.
    in.levels[1].use = "居住室";
    in.levels[2] = {std::string(kInitialFinish), std::string(kSpecialLoadItem), "900"};
    DesignState s = test::StateWithCatalogue(test::kFixedBase);
    ASSERT_TRUE(RunCalculation(s, in));
    const CalculationRecord r = RecordCalculation(s, {});
    const StoryRecord& first = r.stories[0];
    const StoryRecord& second = r.stories[1];
    EXPECT_LT(first.girderDesignMomentBeforeEvening, second.girderDesignMomentBeforeEvening);
    // Story 1's girder is raised exactly to story 2's combined moment.
    EXPECT_EQ(first.girderDesignMoment, second.girderDesignMomentBeforeEvening);
    // Here the required girder modulus is exactly 47 times the evened-out design moment.
    EXPECT_EQ(first.requiredGirderModulus, 47 * first.girderDesignMoment);
    EXPECT_EQ(r.conditions.shortSideSpanCount, std::nullopt);
    EXPECT_EQ(r.levels[0].finish, "");
}

TEST(CalculationRecord, NothingForAStoryCountOutsideTheRange)
{
    // Counts just below, just above and negative all give an empty record whose story count is 0.
    for (const int n : {0, 8, -1}) {
        DesignState s = test::StateWithCatalogue();
        s.storyCount = static_cast<std::int16_t>(n);
        const CalculationRecord r = RecordCalculation(s, {});
        EXPECT_EQ(r.conditions.storyCount, 0);
        EXPECT_TRUE(r.levels.empty() && r.stories.empty() && r.joints.empty() && r.judgement.checks.empty());
    }
}

}  // namespace
}  // namespace tavro
