// Check values of the chosen sections: story drift, stiffness ratio, lateral braces and
// the column-to-girder strength ratio of an interior column at every floor joint.
#include <cmath>

#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/frame_design.h"
#include "engine/section_checks.h"

namespace tavro {
namespace {

// Base-type code of a fixed column base; any other value takes the pin formulas for story 1.
constexpr std::int16_t kFixedBase = 2;
constexpr double kBraceFactor = 5;
constexpr double kBraceOffset = 7.5;
constexpr double kMinBraces = 0;
constexpr double kMaxBraces = 9;
// Wall weight in t/m2. InteriorColumnLevelLoad doubles it over the full span B, not the tributary
// width.
constexpr double kWallWeight = 0.1;
constexpr double kWallFactor = 2;
// Converts t·cm to t·m. The same factor turns metres into centimetres below.
constexpr double kTcmToTm = 100;
constexpr double kMetreToCm = 100;

// Catalogue rows are numbered from 1. A row index of 0 or one past kCatalogueRows makes the drift,
// brace and joint steps skip that story or joint, so it keeps its earlier value.
bool IsRow(int r) { return r >= 1 && r <= kCatalogueRows; }

// Plastic moment reduction for the axial-force ratio; not clamped, 0.5 takes the first form.
double MomentReduction(double ratio)
{
    // Both forms give 2/3 at a ratio of 0.5, so the curve is continuous. For example, a ratio of
    // 0.6 gives 4 × 0.4 / 3 ≈ 0.533.
    return ratio <= 0.5 ? 1 - 4 * ratio * ratio / 3 : 4 * (1 - ratio) / 3;
}

// driftTermA and driftTermB are single fields, so each story overwrites them. Only
// storyDriftInverse keeps one value per story.
void ComputeDrifts(DesignState& s, int n)
{
    // Stories 2..n, then story 1 (its terms are the ones left in the state)
    for (int i = 2; i <= n; ++i) {
        // The girder on top of story i and the one on top of story i-1 both bound story i.
        const int g = s.girderSectionIndex[i], gBelow = s.girderSectionIndex[i - 1], c = s.columnSectionIndex[i];
        if (!IsRow(g) || !IsRow(gBelow) || !IsRow(c)) continue;
        const StoryDriftTerms t = StoryDrift(s, i, g, gBelow, c);
        s.driftTermA = t.termA;
        s.driftTermB = t.termB;
        s.storyDriftInverse[i] = t.inverse;
    }
    const int g = s.girderSectionIndex[1], c = s.columnSectionIndex[1];
    if (!IsRow(g) || !IsRow(c)) return;
    // The same girder is passed twice because the story-1 formulas read only girderRow.
    const StoryDriftTerms t = StoryDrift(s, 1, g, g, c);
    s.driftTermA = t.termA;
    s.driftTermB = t.termB;
    s.storyDriftInverse[1] = t.inverse;
}

void SetGradeName(DesignState& s)
{
    // When the grade choice has no row, the name from before stays.
    if (const ColumnGradeRow* grade = ColumnGradeOf(s.columnGradeChoice)) s.columnSteelGrade = std::string(grade->shown);
}

// Joint i sits on top of story i. Its upper column is story i+1's, its lower column is story i's,
// and the girder of level i frames in on both sides.
void ComputeJoint(DesignState& s, int i)
{
    const int cu = s.columnSectionIndex[i + 1], cl = s.columnSectionIndex[i], g = s.girderSectionIndex[i];
    if (!IsRow(cu) || !IsRow(cl) || !IsRow(g)) return;
    s.upperColumnRow = cu;
    s.lowerColumnRow = cl;
    s.leftGirderRow = g;
    s.rightGirderRow = g;
    const ColumnPlasticTerms upper =
        ColumnPlastic(s, cu, s.upperColumnAxialForce[i], ColumnDesignStrength(s, s.upperColumnDesignStrength));
    const ColumnPlasticTerms lower =
        ColumnPlastic(s, cl, s.lowerColumnAxialForce[i], ColumnDesignStrength(s, s.lowerColumnDesignStrength));
    s.girderDesignStrength = GirderDesignStrength(s);
    s.upperColumnDesignStrength = upper.designStrength;
    s.lowerColumnDesignStrength = lower.designStrength;
    SetGradeName(s);
    s.upperColumnYieldAxial = upper.yieldAxial;
    s.upperAxialRatio = upper.axialRatio;
    s.upperMomentReduction = upper.momentReduction;
    s.lowerColumnYieldAxial = lower.yieldAxial;
    s.lowerAxialRatio = lower.axialRatio;
    s.lowerMomentReduction = lower.momentReduction;
    s.upperColumnPlasticMoment = upper.plasticMoment;
    s.lowerColumnPlasticMoment = lower.plasticMoment;
    s.jointColumnPlasticMoment = upper.plasticMoment + lower.plasticMoment;
    s.leftGirderPlasticMoment = GirderPlasticMoment(s, g);
    s.rightGirderPlasticMoment = s.leftGirderPlasticMoment;
    s.jointGirderPlasticMoment = s.leftGirderPlasticMoment + s.rightGirderPlasticMoment;
    s.columnGirderStrengthRatio[i] = StrengthRatio(upper.plasticMoment, lower.plasticMoment, s.leftGirderPlasticMoment);
}

}  // namespace

double LateralBraces(double span, double radiusY)
{
    // For example, L = 6 m and iy = 3 cm give floor(10 - 7.5) = 2 braces. The result is always
    // held between 0 and 9.
    double x = std::floor(kBraceFactor * span / radiusY - kBraceOffset);
    if (x < kMinBraces) x = kMinBraces;
    if (x > kMaxBraces) x = kMaxBraces;
    return x;
}

// Span in metres over iy in centimetres. For example, 6 m and 3 cm give 200.
double GirderSlenderness(double span, double radiusY) { return kMetreToCm * span / radiusY; }

double StoryDriftGirderTerm(const DesignState& s, int story, int girderRow, int girderBelowRow)
{
    return 1.6 * s.spanCalcDirection * s.storyShearMoments[story] /
           (s.girderInertia[girderRow] + s.girderInertia[girderBelowRow]);
}

double StoryDriftColumnTerm(const DesignState& s, int story, int columnRow)
{
    return 0.4 * s.storyHeights[story] * s.storyShearMoments[story] / s.columnInertia[columnRow];
}

// Stories 2..n combine a girder term and a column term through StoryDriftInverse. Story 1 depends
// on the base: a fixed base takes termA / termB, and a pin base takes 1 / (termA + termB).
StoryDriftTerms StoryDrift(const DesignState& s, int story, int girderRow, int girderBelowRow, int columnRow)
{
    StoryDriftTerms t;
    if (story >= 2) {
        t.termA = StoryDriftGirderTerm(s, story, girderRow, girderBelowRow);
        t.termB = StoryDriftColumnTerm(s, story, columnRow);
        t.inverse = StoryDriftInverse(t.termA, t.termB);
        return t;
    }
    // Story 1, by base type
    const double L = s.spanCalcDirection;
    const double M = s.storyShearMoments[1];
    const double H = s.storyHeights[1];
    const double Ig = s.girderInertia[girderRow];
    const double Ic = s.columnInertia[columnRow];
    if (s.columnBaseType == kFixedBase) {
        t.termA = 1.26 * Ic + 2.52 * Ig * H / L;
        t.termB = 2 * M * H + M * Ig * H * H / (L * Ic);
        t.inverse = t.termA / t.termB;
    } else {
        t.termA = 0.8 * L * M / Ig;
        t.termB = 1.6 * H * M / Ic;
        t.inverse = 1 / (t.termA + t.termB);
    }
    return t;
}

// The grade's joint strength when a row exists, otherwise the caller's fallback.
double ColumnDesignStrength(const DesignState& s, double fallback)
{
    const ColumnGradeRow* grade = ColumnGradeOf(s.columnGradeChoice);
    return grade ? grade->jointStrength : fallback;
}

ColumnPlasticTerms ColumnPlastic(const DesignState& s, int columnRow, double axialForce, double designStrength)
{
    ColumnPlasticTerms t;
    t.designStrength = designStrength;
    // F in t/cm2 times A in cm2 gives the yield axial force in t.
    t.yieldAxial = designStrength * s.columnArea[columnRow];
    t.axialRatio = axialForce / t.yieldAxial;
    t.momentReduction = MomentReduction(t.axialRatio);
    // For example, r = 1, F = 2.4 t/cm2 and Zp = 500 cm3 give 1200 t·cm, which is 12 t·m.
    t.plasticMoment = t.momentReduction * designStrength * s.columnPlasticModulus[columnRow] / kTcmToTm;
    return t;
}

double InteriorColumnLevelLoad(const DesignState& s, int level, double areaLoad)
{
    const double L = s.spanCalcDirection;
    const double B = s.spanShortDirection;
    // For example, L = 6, q = 0.5, B = 5 and H = 3.5 give 15 + 2 × 1.75 = 18.5 t.
    return L * areaLoad * B + kWallFactor * (kWallWeight * B * s.storyHeights[level]);
}

double GirderDesignStrength(const DesignState& s) { return GirderGradeOf(s.conditions.girderGrade).jointStrength; }

double GirderPlasticMoment(const DesignState& s, int girderRow)
{
    return GirderDesignStrength(s) * s.girderPlasticModulus[girderRow] / kTcmToTm;
}

// Expects the story shear moments and the chosen section rows to be in the state already.
void CheckSections(DesignState& s)
{
    if (!HasValidStoryCount(s)) return;
    const int n = s.storyCount;
    const double L = s.spanCalcDirection;

    // 1., 2. Reciprocal story drift angles
    ComputeDrifts(s, n);

    // 3. Stiffness ratio
    s.storyDriftInverseSum = kDriftInverseSumStart;
    for (int i = 1; i <= n; ++i) s.storyDriftInverseSum = s.storyDriftInverseSum + s.storyDriftInverse[i];
    // The mean is over all n stories, including any whose inverse was skipped and kept an older
    // value.
    s.storyDriftInverseMean = s.storyDriftInverseSum / n;
    for (int i = 1; i <= n; ++i) s.stiffnessRatio[i] = s.storyDriftInverse[i] / s.storyDriftInverseMean;
    // In frame mode ApplyFrameResults runs after the hand-method ratios are in place.
    if (s.analysisMode == AnalysisMode::Frame) ApplyFrameResults(s);

    // 4. Lateral braces of the girders
    for (int i = 1; i <= n; ++i) {
        const int g = s.girderSectionIndex[i];
        if (!IsRow(g)) continue;
        s.lateralBraceCount[i] = LateralBraces(L, s.girderRadiusY[g]);
    }

    // 5. Column steel grade name
    SetGradeName(s);

    // 6. One story: no joint to check
    if (n == 1) return;

    // 7. Loads and axial forces of the interior column
    s.levelWeights[n] = InteriorColumnLevelLoad(s, n, s.roofLoads[1]);
    // These lines overwrite levelWeights and cumulativeWeights, which held the seismic weights
    // from ComputeWeightsAndShears, with the interior column's loads. The roof uses the frame load
    // roofLoads[1].
    for (int i = 1; i <= n - 1; ++i) s.levelWeights[i] = InteriorColumnLevelLoad(s, i, s.floorSeismicLoads[i]);
    s.cumulativeWeights[n] = s.levelWeights[n];
    for (int i = n - 1; i >= 1; --i) s.cumulativeWeights[i] = s.cumulativeWeights[i + 1] + s.levelWeights[i];
    for (int i = 1; i <= n - 1; ++i) {
        // The upper column carries everything above level i, and the lower column carries level i
        // as well. For example, level loads 34, 12 and 12 from the roof down give joint 1 an upper
        // force of 46 t and a lower force of 58 t.
        s.upperColumnAxialForce[i] = s.cumulativeWeights[i + 1];
        s.lowerColumnAxialForce[i] = s.cumulativeWeights[i];
    }

    // 8. Column-to-girder strength ratio at the joints on top of stories 1..n-1
    for (int i = 1; i <= n - 1; ++i) ComputeJoint(s, i);
}

}  // namespace tavro
