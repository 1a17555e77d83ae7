// Builds the record of a calculation by running the steps again on a copy of the state and
// reading each value where the step leaves it, or from the function the step calls.
#include "engine/calculation_record.h"

#include <cmath>

#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/design_moment_steps.h"
#include "engine/lenient_number.h"
#include "engine/section_checks.h"
#include "engine/section_selection.h"
#include "engine/weights_and_shears.h"
#include "model/section_catalogue.h"

namespace tavro {
namespace {

// Catalogue rows are numbered from 1. Any other index counts as no row, and the record then leaves
// that choice's fields at their defaults.
bool IsRow(int r) { return r >= 1 && r <= kCatalogueRows; }

RecordConditions Conditions(const DesignState& s, const RecordContext& context)
{
    RecordConditions c;
    const int n = s.storyCount;
    c.storyCount = n;
    // The state's story arrays are indexed from 1, while the record's vectors start at 0.
    for (int k = 1; k <= n; ++k) c.storyHeights.push_back(s.storyHeights[k]);
    c.spanCalcDirection = s.spanCalcDirection;
    c.spanShortDirection = s.spanShortDirection;
    // The short-side span count is read leniently from the entry text, and only when entries were
    // given. Otherwise the field keeps the default of RecordConditions.
    if (context.entries) c.shortSideSpanCount = ReadLenientNumber(context.entries->shortSideSpanCount);
    c.tributaryWidth = s.tributaryWidth;
    c.totalHeight = SumOfStoryHeights(s);
    // The natural period comes from the total height, and the period factor comes from that
    // period.
    c.naturalPeriod = NaturalPeriod(c.totalHeight);
    c.periodFactor = AiPeriodFactor(c.naturalPeriod);
    c.columnGradeChoice = s.columnGradeChoice;
    c.columnSteelGrade = s.columnSteelGrade;
    c.columnDesignStrength = ColumnDesignStrength(s, s.upperColumnDesignStrength);
    c.girderDesignStrength = GirderDesignStrength(s);
    c.columnBaseType = s.columnBaseType;
    c.design = s.conditions;
    c.values = s.conditionValues;
    const ColumnGradeRow* grade = ColumnGradeOf(s.columnGradeChoice);
    // When the column grade choice has no grade row, kMildSteelStrengthNmm2 stands in for the
    // member strength, and 295 for the sizing strength below.
    c.columnMemberStrengthNmm2 = grade ? grade->memberF : kMildSteelStrengthNmm2;
    c.girderMemberStrengthNmm2 = GirderGradeOf(s.conditions.girderGrade).F;
    c.routeName = std::string(RouteOf(s.conditions.route).name);
    c.frameLimitsJudged = JudgesFrameLimits(s.conditions.route);
    c.girderGradeName = std::string(GirderGradeOf(s.conditions.girderGrade).name);
    c.columnStkrFamily = grade && grade->family == ColumnFamily::Stkr;
    c.columnSizingStrengthNmm2 = grade ? grade->sizingF : 295;
    c.limits = context.limits;
    c.columnTiers = context.columnTiers;
    c.rowsOrigin = context.rowsOrigin;
    return c;
}

// Loads from the state (ComputeLoads wrote them and nothing after it does); weights and
// shears from the copy after ComputeWeightsAndShears, with their terms from its functions.
std::vector<LevelRecord> Levels(const DesignState& s, const DesignState& loads, const RecordContext& context)
{
    const int n = s.storyCount;
    // T depends only on the story heights, so it is worked out once and used by every upper-story
    // shear.
    const double T = NaturalPeriod(SumOfStoryHeights(s));
    std::vector<LevelRecord> levels;
    for (int k = 1; k <= n; ++k) {
        LevelRecord level;
        level.level = k;
        // The top level, k == n, is the roof and reads the roof loads. Every level below it reads
        // the floor arrays at its own index.
        level.roof = k == n;
        if (context.entries) {
            level.finish = context.entries->levels[k].finish;
            level.use = context.entries->levels[k].use;
        }
        LevelWeightTerms w;
        if (level.roof) {
            level.finishLabel = s.roofFinishLabel;
            level.useLabel = s.roofUseLabel;
            level.deadLoad = s.roofDeadLoad;
            level.frameLiveLoad = s.roofLiveLoads[1];
            level.seismicLiveLoad = s.roofLiveLoads[2];
            level.frameLoad = s.roofLoads[1];
            level.seismicLoad = s.roofLoads[2];
            // The floor and wall terms are recomputed from the seismic load and dimensions. The
            // level total below is read from the loads copy, where ComputeWeightsAndShears wrote
            // it.
            w = RoofLevelWeight(s.spanCalcDirection, s.roofLoads[2], s.tributaryWidth, s.storyHeights[k]);
        } else {
            level.finishLabel = s.floorFinishLabels[k];
            level.useLabel = s.floorUseLabels[k];
            level.deadLoad = s.floorDeadLoads[k];
            level.frameLiveLoad = s.floorFrameLiveLoads[k];
            level.seismicLiveLoad = s.floorSeismicLiveLoads[k];
            level.frameLoad = s.floorFrameLoads[k];
            level.seismicLoad = s.floorSeismicLoads[k];
            w = FloorLevelWeight(s.spanCalcDirection, s.floorSeismicLoads[k], s.tributaryWidth, s.storyHeights[k]);
        }
        level.floorWeight = w.floorWeight;
        level.wallWeight = w.wallWeight;
        level.weight = loads.levelWeights[k];
        level.cumulativeWeight = loads.cumulativeWeights[k];
        // The factors are read from the same loads copy on every pass, so each level gets the same
        // factors.
        const SeismicFactors factors = SeismicFactorsOf(loads);
        // Story 1's shear is found from its cumulative weight alone. The upper stories also use
        // the weight ratio and the period T.
        const StoryShearTerms q = k == 1 ? FirstStoryShear(loads.cumulativeWeights[1], factors)
                                         : UpperStoryShear(loads.weightRatios[k], T, loads.cumulativeWeights[k], factors);
        // Level 1 has no weight ratio and keeps the field's default.
        if (k >= 2) level.weightRatio = loads.weightRatios[k];
        level.Ai = q.Ai;
        level.shearCoefficient = q.coefficient;
        level.storyShear = loads.storyShears[k];
        level.windForce = loads.conditionValues.windForces[k];
        level.windShear = loads.conditionValues.windShears[k];
        levels.push_back(std::move(level));
    }
    return levels;
}

GirderChoice Girder(const DesignState& s, int row)
{
    GirderChoice g;
    g.row = row;
    // An invalid row returns a choice with only the row number set. Column below does the same.
    if (!IsRow(row)) return g;
    g.designation = std::string(GirderDesignation(row));
    g.modulus = s.girderModulus[row];
    g.inertia = s.girderInertia[row];
    g.radiusY = s.girderRadiusY[row];
    g.plasticModulus = s.girderPlasticModulus[row];
    return g;
}

ColumnChoice Column(const DesignState& s, int row)
{
    ColumnChoice c;
    c.row = row;
    if (!IsRow(row)) return c;
    c.designation = std::string(ColumnDesignation(row));
    c.modulus = s.columnModulus[row];
    c.inertia = s.columnInertia[row];
    c.plasticModulus = s.columnPlasticModulus[row];
    c.area = s.columnArea[row];
    return c;
}

// combined: the copy after the combination, before the evening-out; checked: the copy after
// the whole calculation and the check of the state's rows.
std::vector<StoryRecord> Stories(const DesignState& combined, const DesignState& checked)
{
    const DesignState& s = checked;
    const int n = s.storyCount;
    std::vector<StoryRecord> stories;
    for (int k = 1; k <= n; ++k) {
        StoryRecord r;
        r.story = k;
        r.height = s.storyHeights[k];
        r.storyShearMoment = s.storyShearMoments[k];
        r.girderVerticalMoment = s.girderVerticalMoments[k];
        r.girderSeismicMoment = s.girderSeismicMoments[k];
        // The value before evening is taken from the copy saved before EvenOutDesignMoments. The
        // value after it comes from the checked copy.
        r.girderDesignMomentBeforeEvening = combined.girderDesignMoments[k];
        r.girderDesignMoment = s.girderDesignMoments[k];
        r.columnTopVerticalMoment = s.columnTopVerticalMoments[k];
        r.columnBottomVerticalMoment = s.columnBottomVerticalMoments[k];
        const SeismicShare share = StorySeismicShare(s, k);
        r.seismicShareTop = share.top;
        r.seismicShareBottom = share.bottom;
        r.baseFactor = share.baseFactor;
        r.columnTopSeismicMoment = s.columnTopSeismicMoments[k];
        r.columnBottomSeismicMoment = s.columnBottomSeismicMoments[k];
        // The top design moment is recomputed from the stored vertical and seismic moments, while
        // the bottom design moment is read as stored.
        r.columnTopDesignMoment = CombinedDesignMoment(s.columnTopVerticalMoments[k], s.columnTopSeismicMoments[k]);
        r.columnBottomDesignMoment = s.columnBottomDesignMoments[k];
        r.columnDesignMomentBeforeEvening = combined.columnDesignMoments[k];
        r.columnDesignMoment = s.columnDesignMoments[k];

        // The required moduli come from the evened design moments. The first rows that cover them
        // are what the initial selection would pick, and they can differ from the rows now in
        // girderSectionIndex and columnSectionIndex.
        r.requiredGirderModulus = RequiredGirderModulus(s, s.girderDesignMoments[k]);
        r.requiredColumnModulus = RequiredColumnModulus(s, s.columnDesignMoments[k]);
        r.initialGirderRow = FirstSufficientRow(s.girderModulus, r.requiredGirderModulus);
        r.initialColumnRow = FirstSufficientRow(s.columnModulus, r.requiredColumnModulus);
        const int g = s.girderSectionIndex[k];
        const int c = s.columnSectionIndex[k];
        r.girder = Girder(s, g);
        r.column = Column(s, c);

        if (IsRow(g)) {
            r.girderSlenderness = GirderSlenderness(s.spanCalcDirection, s.girderRadiusY[g]);
            r.lateralBraces = LateralBraces(s.spanCalcDirection, s.girderRadiusY[g]);
        }
        // Story 1 has no girder below it, so its own girder row stands in for the one below.
        const int gBelow = k >= 2 ? s.girderSectionIndex[k - 1] : g;
        // The drift terms are worked out only when all three rows are real catalogue rows.
        // Otherwise they keep their defaults, while the stored drift values below are still
        // copied.
        if (IsRow(g) && IsRow(gBelow) && IsRow(c)) {
            const StoryDriftTerms t = StoryDrift(s, k, g, gBelow, c);
            r.driftTermA = t.termA;
            r.driftTermB = t.termB;
        }
        r.driftInverse = s.storyDriftInverse[k];
        r.driftInverseMean = s.storyDriftInverseMean;
        r.stiffnessRatio = s.stiffnessRatio[k];
        r.steelMassKg = StorySteelMassKg(s, k);
        stories.push_back(std::move(r));
    }
    return stories;
}

std::vector<JointRecord> Joints(const DesignState& s)
{
    const int n = s.storyCount;
    std::vector<JointRecord> joints;
    // Joint i sits between story i and story i + 1, so n stories give n - 1 joints, and a single
    // story gives none.
    for (int i = 1; i <= n - 1; ++i) {
        JointRecord j;
        j.joint = i;
        // The upper column belongs to story i + 1. The lower column and the girder belong to story
        // i.
        j.upperColumnRow = s.columnSectionIndex[i + 1];
        j.lowerColumnRow = s.columnSectionIndex[i];
        j.girderRow = s.girderSectionIndex[i];
        j.upperAxialForce = s.upperColumnAxialForce[i];
        j.lowerAxialForce = s.lowerColumnAxialForce[i];
        j.strengthRatio = s.columnGirderStrengthRatio[i];
        if (IsRow(j.upperColumnRow) && IsRow(j.lowerColumnRow) && IsRow(j.girderRow)) {
            // Both columns use the one strength derived from the upper column design strength.
            const double F = ColumnDesignStrength(s, s.upperColumnDesignStrength);
            const ColumnPlasticTerms upper = ColumnPlastic(s, j.upperColumnRow, j.upperAxialForce, F);
            const ColumnPlasticTerms lower = ColumnPlastic(s, j.lowerColumnRow, j.lowerAxialForce, F);
            j.columnDesignStrength = F;
            j.girderDesignStrength = GirderDesignStrength(s);
            j.upperYieldAxial = upper.yieldAxial;
            j.lowerYieldAxial = lower.yieldAxial;
            j.upperAxialRatio = upper.axialRatio;
            j.lowerAxialRatio = lower.axialRatio;
            j.upperMomentReduction = upper.momentReduction;
            j.lowerMomentReduction = lower.momentReduction;
            j.upperColumnPlasticMoment = upper.plasticMoment;
            j.lowerColumnPlasticMoment = lower.plasticMoment;
            j.columnPlasticMoment = upper.plasticMoment + lower.plasticMoment;
            j.girderPlasticMoment = GirderPlasticMoment(s, j.girderRow);
            // The sum takes the one girder row's plastic moment twice.
            j.girderPlasticMomentSum = j.girderPlasticMoment + j.girderPlasticMoment;
        }
        joints.push_back(j);
    }
    return joints;
}

CheckKind KindOf(LimitId id)
{
    switch (id) {
    case LimitId::Drift: return CheckKind::Drift;
    case LimitId::Stiffness: return CheckKind::Stiffness;
    case LimitId::Strength: return CheckKind::Strength;
    case LimitId::Deflection: return CheckKind::Deflection;
    }
    // This return is reached only for a LimitId value outside the four cases, which then reports
    // as Drift.
    return CheckKind::Drift;
}

// Rank is turned into a number so that it fits the check's value and limit fields.
double Rank(WidthThicknessRank rank) { return static_cast<double>(rank); }

// The governing stress ratio: the larger, or the one that is not a number.
double GoverningRatio(const ColumnStressCheck& c)
{
    // When ratioLong is NaN and ratioShort is not, the comparison is false and ratioLong is
    // returned, so a NaN in either ratio is passed on.
    return std::isnan(c.ratioShort) || c.ratioShort > c.ratioLong ? c.ratioShort : c.ratioLong;
}

JudgementRecord Judgement(const DesignState& s, const DesignJudgement& j, const RecordContext& context)
{
    const DesignTargets& t = context.limits;
    JudgementRecord out;
    for (int k = 1; k <= s.storyCount; ++k) {
        // The judgement's stories are indexed from 1, like the state's.
        const StoryJudgement& story = j.stories[static_cast<std::size_t>(k)];
        auto add = [&](CheckKind kind, double value, double limit, bool atMost, bool ok) {
            out.checks.push_back({kind, k, value, limit, atMost, ok});
        };
        for (const DesignLimit& limit : kDesignLimits) {
            // A limit that does not apply to this story is left out of the list, not recorded as
            // passing.
            if (!limit.applies(s, k)) continue;
            // The design limits are added with atMost false and their limit taken from the
            // targets. The member checks below are added with atMost true and a limit of 1.
            add(KindOf(limit.id), limit.value(s, k), t.*limit.target, false, story.*limit.ok);
        }
        add(CheckKind::GirderCapacity, story.girderCapacity.ratio, 1, true, story.girderCapacity.ok);
        add(CheckKind::ColumnCapacity, story.columnCapacity.ratio, 1, true, story.columnCapacity.ok);
        add(CheckKind::ColumnStress, GoverningRatio(story.columnStress), 1, true, story.columnStress.ok);
        // The two rank checks are recorded only when a minimum rank is set.
        if (t.minRank) {
            add(CheckKind::GirderRank, Rank(story.girderRank.rank), Rank(*t.minRank), true, story.girderRank.ok);
            add(CheckKind::ColumnRank, Rank(story.columnRank.rank), Rank(*t.minRank), true, story.columnRank.ok);
        }
        if (story.frame) {
            const GirderStressCheck& g = story.girderStress;
            // In frame stories the girder stress check records the larger of the bending and shear
            // ratios.
            add(CheckKind::GirderStress, std::max(g.bendingRatio, g.shearRatio), 1, true, g.ok);
        }
    }
    out.allOk = j.allOk;
    out.analysis = s.analysisMode;
    out.frameRounds = s.frameRounds;
    out.frameSettled = s.frameSettled;
    out.steelMassKg = FrameSteelMassKg(s);
    out.rowsOrigin = context.rowsOrigin;
    return out;
}

}  // namespace

CalculationRecord RecordCalculation(const DesignState& state, const RecordContext& context)
{
    CalculationRecord record;
    // With a story count outside 1..7 the steps cannot run, so a default, empty record is
    // returned.
    if (!HasValidStoryCount(state)) return record;
    const int n = state.storyCount;

    // The steps after the take-over of the inputs, on a copy that keeps the state's rows.
    DesignState work = state;
    ComputeWeightsAndShears(work);
    // A snapshot after weights and shears, read by Levels for weights, ratios, shears and wind.
    const DesignState loads = work;
    ComputeCombinedDesignMoments(work);
    // A snapshot after the combination and before the evening-out, for the "before evening"
    // moments.
    const DesignState combined = work;
    EvenOutDesignMoments(work);
    // CheckSections checks the state's rows and, for two or more stories, rewrites levelWeights
    // and cumulativeWeights with the interior-column loads read below.
    CheckSections(work);

    record.conditions = Conditions(work, context);
    // The frame analysis runs on the state itself, not on the recomputed copy.
    record.frame = AnalyseFrame(state);
    record.levels = Levels(state, loads, context);
    // With a single story the interior-column fields keep their defaults. Level k goes into
    // element k - 1.
    if (n >= 2) {
        for (int k = 1; k <= n; ++k) {
            record.levels[static_cast<std::size_t>(k - 1)].interiorColumnLoad = work.levelWeights[k];
            record.levels[static_cast<std::size_t>(k - 1)].interiorColumnAxialForce = work.cumulativeWeights[k];
        }
    }
    // The judgement uses the checked copy and the limits from the context, and Judgement reads the
    // same two below.
    const DesignJudgement judged = JudgeDesign(work, context.limits);
    record.stories = Stories(combined, work);
    for (int k = 1; k <= n; ++k) {  // the member checks as judged
        StoryRecord& story = record.stories[static_cast<std::size_t>(k - 1)];
        const StoryJudgement& judgedStory = judged.stories[static_cast<std::size_t>(k)];
        story.girderCapacity = judgedStory.girderCapacity;
        story.columnCapacity = judgedStory.columnCapacity;
        story.columnStress = judgedStory.columnStress;
        story.girderDeflection = judgedStory.girderDeflection;
        story.columnRank = judgedStory.columnRank;
        story.girderRank = judgedStory.girderRank;
        story.snowCase = judgedStory.snowCase;
        story.windGoverns = judgedStory.governedByWind;
    }
    // The joints are read from the checked copy, so they use its axial forces and strength ratios.
    record.joints = Joints(work);
    record.judgement = Judgement(work, judged, context);
    return record;
}

}  // namespace tavro
