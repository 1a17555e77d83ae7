// Check values of the chosen sections: story drift, stiffness ratio, lateral braces and
// the column-to-girder strength ratio of an interior column at every floor joint.
#include <cmath>

#include "engine/calculation.h"

namespace tavro {
namespace {

constexpr std::int16_t kFixedBase = 2;
constexpr double kDriftSumStart = 0.00001;
constexpr double kBraceFactor = 5;
constexpr double kBraceOffset = 7.5;
constexpr double kMinBraces = 0;
constexpr double kMaxBraces = 9;
constexpr double kWallWeight = 0.1;
constexpr double kWallFactor = 2;
constexpr double kGirderStrength = 2.401;  // t/cm2
constexpr double kStkrStrength = 2.401;    // t/cm2
constexpr double kBcrStrength = 3.001;     // t/cm2
constexpr double kTcmToTm = 100;

bool IsRow(int r) { return r >= 1 && r <= kCatalogueRows; }

// Plastic moment reduction for the axial-force ratio; not clamped, 0.5 takes the first form.
double MomentReduction(double ratio)
{
    return ratio <= 0.5 ? 1 - 4 * ratio * ratio / 3 : 4 * (1 - ratio) / 3;
}

void ComputeDrifts(DesignState& s, int n)
{
    const double L = s.spanCalcDirection;
    // Stories 2..n
    for (int i = 2; i <= n; ++i) {
        const int g = s.girderSectionIndex[i], gBelow = s.girderSectionIndex[i - 1], c = s.columnSectionIndex[i];
        if (!IsRow(g) || !IsRow(gBelow) || !IsRow(c)) continue;
        const double M = s.storyShearMoments[i];
        s.driftTermA = 1.6 * L * M / (s.girderInertia[g] + s.girderInertia[gBelow]);
        s.driftTermB = 0.4 * s.storyHeights[i] * M / s.columnInertia[c];
        s.storyDriftInverse[i] = 1 / (s.driftTermA + s.driftTermB);
    }
    // Story 1, by base type
    const int g = s.girderSectionIndex[1], c = s.columnSectionIndex[1];
    if (!IsRow(g) || !IsRow(c)) return;
    const double M = s.storyShearMoments[1];
    const double H = s.storyHeights[1];
    const double Ig = s.girderInertia[g];
    const double Ic = s.columnInertia[c];
    if (s.columnBaseType == kFixedBase) {
        s.driftTermA = 1.26 * Ic + 2.52 * Ig * H / L;
        s.driftTermB = 2 * M * H + M * Ig * H * H / (L * Ic);
        s.storyDriftInverse[1] = s.driftTermA / s.driftTermB;
    } else {
        s.driftTermA = 0.8 * L * M / Ig;
        s.driftTermB = 1.6 * H * M / Ic;
        s.storyDriftInverse[1] = 1 / (s.driftTermA + s.driftTermB);
    }
}

void SetGradeName(DesignState& s)
{
    if (s.columnGradeChoice == 0) {
        s.columnSteelGrade = "STKR400";
    } else if (s.columnGradeChoice == 1 || s.columnGradeChoice == 2) {
        s.columnSteelGrade = "BCR295";
    }
}

void ComputeJoint(DesignState& s, int i)
{
    const int cu = s.columnSectionIndex[i + 1], cl = s.columnSectionIndex[i], g = s.girderSectionIndex[i];
    if (!IsRow(cu) || !IsRow(cl) || !IsRow(g)) return;
    s.upperColumnRow = cu;
    s.lowerColumnRow = cl;
    s.leftGirderRow = g;
    s.rightGirderRow = g;

    s.girderDesignStrength = kGirderStrength;
    if (s.columnGradeChoice == 0) {
        s.upperColumnDesignStrength = s.lowerColumnDesignStrength = kStkrStrength;
    } else if (s.columnGradeChoice == 1 || s.columnGradeChoice == 2) {
        s.upperColumnDesignStrength = s.lowerColumnDesignStrength = kBcrStrength;
    }
    SetGradeName(s);

    s.upperColumnYieldAxial = s.upperColumnDesignStrength * s.columnArea[cu];
    s.upperAxialRatio = s.upperColumnAxialForce[i] / s.upperColumnYieldAxial;
    s.upperMomentReduction = MomentReduction(s.upperAxialRatio);
    s.lowerColumnYieldAxial = s.lowerColumnDesignStrength * s.columnArea[cl];
    s.lowerAxialRatio = s.lowerColumnAxialForce[i] / s.lowerColumnYieldAxial;
    s.lowerMomentReduction = MomentReduction(s.lowerAxialRatio);

    s.upperColumnPlasticMoment =
        s.upperMomentReduction * s.upperColumnDesignStrength * s.columnPlasticModulus[cu] / kTcmToTm;
    s.lowerColumnPlasticMoment =
        s.lowerMomentReduction * s.lowerColumnDesignStrength * s.columnPlasticModulus[cl] / kTcmToTm;
    s.jointColumnPlasticMoment = s.upperColumnPlasticMoment + s.lowerColumnPlasticMoment;

    s.leftGirderPlasticMoment = s.girderDesignStrength * s.girderPlasticModulus[g] / kTcmToTm;
    s.rightGirderPlasticMoment = s.girderDesignStrength * s.girderPlasticModulus[g] / kTcmToTm;
    s.jointGirderPlasticMoment = s.leftGirderPlasticMoment + s.rightGirderPlasticMoment;

    s.columnGirderStrengthRatio[i] = s.jointColumnPlasticMoment / s.jointGirderPlasticMoment;
}

}  // namespace

void CheckSections(DesignState& s)
{
    if (!HasValidStoryCount(s)) return;
    const int n = s.storyCount;
    const double L = s.spanCalcDirection;
    const double B = s.spanShortDirection;

    // 1., 2. Reciprocal story drift angles
    ComputeDrifts(s, n);

    // 3. Stiffness ratio
    s.storyDriftInverseSum = kDriftSumStart;
    for (int i = 1; i <= n; ++i) s.storyDriftInverseSum = s.storyDriftInverseSum + s.storyDriftInverse[i];
    s.storyDriftInverseMean = s.storyDriftInverseSum / n;
    for (int i = 1; i <= n; ++i) s.stiffnessRatio[i] = s.storyDriftInverse[i] / s.storyDriftInverseMean;

    // 4. Lateral braces of the girders
    for (int i = 1; i <= n; ++i) {
        const int g = s.girderSectionIndex[i];
        if (!IsRow(g)) continue;
        double x = std::floor(kBraceFactor * L / s.girderRadiusY[g] - kBraceOffset);
        if (x < kMinBraces) x = kMinBraces;
        if (x > kMaxBraces) x = kMaxBraces;
        s.lateralBraceCount[i] = x;
    }

    // 5. Column steel grade name
    SetGradeName(s);

    // 6. One story: no joint to check
    if (n == 1) return;

    // 7. Loads and axial forces of the interior column
    s.levelWeights[n] = L * s.roofLoads[1] * B + kWallFactor * (kWallWeight * B * s.storyHeights[n]);
    for (int i = 1; i <= n - 1; ++i) {
        s.levelWeights[i] = L * s.floorSeismicLoads[i] * B + kWallFactor * (kWallWeight * B * s.storyHeights[i]);
    }
    s.cumulativeWeights[n] = s.levelWeights[n];
    for (int i = n - 1; i >= 1; --i) s.cumulativeWeights[i] = s.cumulativeWeights[i + 1] + s.levelWeights[i];
    for (int i = 1; i <= n - 1; ++i) {
        s.upperColumnAxialForce[i] = s.cumulativeWeights[i + 1];
        s.lowerColumnAxialForce[i] = s.cumulativeWeights[i];
    }

    // 8. Column-to-girder strength ratio at the joints on top of stories 1..n-1
    for (int i = 1; i <= n - 1; ++i) ComputeJoint(s, i);
}

}  // namespace tavro
