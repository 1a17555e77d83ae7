// Column stress, girder deflection and width-thickness rank of single members.
//
// Units: forces t, lengths m for spans and heights, section properties in cm (A cm2, I cm4,
// Z cm3), stresses t/cm2, moments t m. Conversions are written where they happen.
#include "engine/member_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/design_moment_steps.h"
#include "engine/section_checks.h"
#include "model/section_catalogue.h"

namespace tavro {
namespace {

constexpr double kCmPerM = 100;                 // lk cm = H m x 100; M t cm = M t m x 100
constexpr double kCm2PerM2 = 1e4;               // E t/m2 = E t/cm2 x 1e4
constexpr double kCm4PerM4 = 1e8;               // I m4 = I cm4 / 1e8
constexpr double kMmPerM = 1000;
constexpr double kLongTermSafety = 1.5;         // fb = F / 1.5
constexpr double kShortTermFactor = 1.5;        // short-term allowables = 1.5 x long-term
constexpr double kLimitSlendernessShare = 0.6;  // Lambda = sqrt(pi^2 E / 0.6 F)
constexpr double kReferenceStrengthNmm2 = 235;  // the rank limits are written for F = 235

// Largest ratios of FA, FB and FC at F = 235 N/mm2.
constexpr std::array<double, 3> kTubeLimits{33, 37, 48};
constexpr std::array<double, 3> kFlangeLimits{9, 11, 15.5};
constexpr std::array<double, 3> kWebLimits{60, 65, 71};

bool IsRow(int r) { return r >= 1 && r <= kCatalogueRows; }
bool IsLevel(const DesignState& s, int k) { return HasValidStoryCount(s) && k >= 1 && k <= s.storyCount; }

// Long-term (frame-design) area load of a level, t/m2: the roof's at level n.
double FrameLoad(const DesignState& s, int level)
{
    return level == s.storyCount ? s.roofLoads[1] : s.floorFrameLoads[level];
}

// Long-term allowable compressive stress, t/cm2.
double AllowableCompression(double F, double slenderness, double limitSlenderness)
{
    const double r = slenderness / limitSlenderness;
    const double r2 = r * r;
    if (slenderness <= limitSlenderness) {
        const double nu = 1.5 + (2.0 / 3.0) * r2;
        return F * (1 - 0.4 * r2) / nu;
    }
    return 0.277 * F / r2;
}

double ColumnStrengthNmm2(std::int16_t gradeChoice)
{
    const ColumnGradeRow* grade = ColumnGradeOf(gradeChoice);
    return grade ? grade->memberF : kMildSteelStrengthNmm2;
}

// F in N/mm2, so that F = 235 scales the limits by exactly 1.
PlateRank RankPlate(double ratio, const std::array<double, 3>& limitsAt235, double strengthNmm2)
{
    const double scale = std::sqrt(kReferenceStrengthNmm2 / strengthNmm2);
    PlateRank p;
    p.ratio = ratio;
    p.limitFA = limitsAt235[0] * scale;
    p.limitFB = limitsAt235[1] * scale;
    p.limitFC = limitsAt235[2] * scale;
    p.rank = ratio <= p.limitFA   ? WidthThicknessRank::FA
             : ratio <= p.limitFB ? WidthThicknessRank::FB
             : ratio <= p.limitFC ? WidthThicknessRank::FC
                                  : WidthThicknessRank::FD;
    return p;
}

bool RankOk(int row, WidthThicknessRank rank, std::optional<WidthThicknessRank> minimum)
{
    if (!minimum) return true;
    return row != kCatalogueRows && RankMeets(rank, minimum);
}

// What routes 1-1 and 1-2 add to a column's short-term moment: the seismic column moment of
// the story times (factor - 1), or, where wind governs, whatever the amplified seismic moment
// exceeds the wind's by.
double SeismicAmplificationExtra(const DesignState& s, int story)
{
    const double factor = ColumnSeismicAmplification(s);
    if (factor == 1) return 0;
    const SeismicShare share = StorySeismicShare(s, story);
    const double M = std::abs(s.storyShearMoments[story]);
    const double seismic = std::max(share.top * M, share.bottom * M * share.baseFactor);
    const double lateral = std::max(std::abs(s.columnTopSeismicMoments[story]), std::abs(s.columnBottomSeismicMoments[story]));
    return std::max(0.0, factor * seismic - lateral);
}

}  // namespace

double ColumnMemberStrength(std::int16_t gradeChoice)
{
    return ColumnStrengthNmm2(gradeChoice) / kNewtonPerMm2InTonPerCm2;
}

double GirderMemberStrength(const DesignState& s)
{
    return GirderGradeOf(s.conditions.girderGrade).F / kNewtonPerMm2InTonPerCm2;
}

double SteelYoungModulus() { return kSteelYoungModulusNmm2 / kNewtonPerMm2InTonPerCm2; }

double InteriorColumnLongTermAxialForce(const DesignState& s, int story)
{
    if (!IsLevel(s, story)) return 0;
    const int n = s.storyCount;
    // Summed from the roof down, as CheckSections sums the interior column's weights
    double N = InteriorColumnLevelLoad(s, n, s.roofLoads[1]);
    for (int k = n - 1; k >= story; --k) N = N + InteriorColumnLevelLoad(s, k, s.floorFrameLoads[k]);
    return N;
}

ColumnStressCheck ColumnStress(const DesignState& s, int story, int columnRow)
{
    ColumnStressCheck c;
    if (!IsLevel(s, story) || !IsRow(columnRow)) return c;
    c.valid = true;
    c.axialForce = InteriorColumnLongTermAxialForce(s, story);
    c.area = s.columnArea[columnRow];
    c.inertia = s.columnInertia[columnRow];
    c.modulus = s.columnModulus[columnRow];
    c.radiusOfGyration = std::sqrt(c.inertia / c.area);  // cm
    c.bucklingLength = s.storyHeights[story] * kCmPerM;  // m -> cm
    c.slenderness = c.bucklingLength / c.radiusOfGyration;
    c.designStrength = ColumnMemberStrength(s.columnGradeChoice);
    const double E = SteelYoungModulus();
    constexpr double pi2 = std::numbers::pi * std::numbers::pi;
    c.limitSlenderness = std::sqrt(pi2 * E / (kLimitSlendernessShare * c.designStrength));
    c.compressionLong = AllowableCompression(c.designStrength, c.slenderness, c.limitSlenderness);
    c.bendingLong = c.designStrength / kLongTermSafety;
    c.compressionShort = kShortTermFactor * c.compressionLong;
    c.bendingShort = kShortTermFactor * c.bendingLong;

    // Magnitudes: a moment's sign does not matter, and a net upward load is taken as compression
    c.axialStress = std::abs(c.axialForce) / c.area;  // t / cm2
    c.momentLong =
        std::max(std::abs(s.columnTopVerticalMoments[story]), std::abs(s.columnBottomVerticalMoments[story]));
    c.momentShort = std::abs(s.columnDesignMoments[story]) + SeismicAmplificationExtra(s, story);
    c.bendingStressLong = c.momentLong * kCmPerM / c.modulus;  // t m -> t cm, over cm3
    c.bendingStressShort = c.momentShort * kCmPerM / c.modulus;
    c.ratioLong = c.axialStress / c.compressionLong + c.bendingStressLong / c.bendingLong;
    c.ratioShort = c.axialStress / c.compressionShort + c.bendingStressShort / c.bendingShort;
    c.ok = columnRow != kCatalogueRows && c.ratioLong <= 1 && c.ratioShort <= 1;
    return c;
}

GirderDeflectionCheck GirderDeflection(const DesignState& s, int level, int girderRow, double deflectionLimit)
{
    GirderDeflectionCheck g;
    if (!IsLevel(s, level) || !IsRow(girderRow)) return g;
    g.valid = true;
    g.span = s.spanCalcDirection;
    g.load = s.spanShortDirection * FrameLoad(s, level);  // m x t/m2 = t/m
    g.endMoment = s.girderVerticalMoments[level];
    g.inertia = s.girderInertia[girderRow];
    g.youngModulus = SteelYoungModulus();
    // EI in t m2: E t/cm2 x 1e4 = t/m2, I cm4 / 1e8 = m4
    const double EI = (g.youngModulus * kCm2PerM2) * (g.inertia / kCm4PerM4);
    const double L = g.span;
    const double deflectionM = 5 * g.load * L * L * L * L / (384 * EI) - g.endMoment * L * L / (8 * EI);
    g.deflectionMm = deflectionM * kMmPerM;
    g.spanRatio = L / std::abs(deflectionM);  // m / m; 0 deflection gives infinity
    g.ok = girderRow != kCatalogueRows && g.spanRatio >= deflectionLimit;
    return g;
}

std::string_view RankText(WidthThicknessRank rank)
{
    switch (rank) {
    case WidthThicknessRank::FA: return "FA";
    case WidthThicknessRank::FB: return "FB";
    case WidthThicknessRank::FC: return "FC";
    case WidthThicknessRank::FD: return "FD";
    }
    return "FD";
}

std::optional<WidthThicknessRank> ParseRank(std::string_view text)
{
    for (auto rank : {WidthThicknessRank::FA, WidthThicknessRank::FB, WidthThicknessRank::FC, WidthThicknessRank::FD}) {
        if (text == RankText(rank)) return rank;
    }
    return std::nullopt;
}

bool RankMeets(WidthThicknessRank rank, std::optional<WidthThicknessRank> minimum)
{
    return !minimum || static_cast<int>(rank) <= static_cast<int>(*minimum);
}

ColumnRankCheck ColumnRank(const DesignState& s, int columnRow, std::optional<WidthThicknessRank> minimum)
{
    ColumnRankCheck c;
    if (!IsRow(columnRow)) return c;
    const ColumnRow& row = ColumnCatalogue()[static_cast<std::size_t>(columnRow - 1)];
    c.valid = true;
    c.designStrength = ColumnMemberStrength(s.columnGradeChoice);
    c.wall = RankPlate(row.width / row.thickness, kTubeLimits, ColumnStrengthNmm2(s.columnGradeChoice));  // mm / mm
    c.rank = c.wall.rank;
    c.ok = RankOk(columnRow, c.rank, minimum);
    return c;
}

GirderRankCheck GirderRank(int girderRow, std::optional<WidthThicknessRank> minimum, double strengthNmm2)
{
    GirderRankCheck g;
    if (!IsRow(girderRow)) return g;
    const GirderRow& row = GirderCatalogue()[static_cast<std::size_t>(girderRow - 1)];
    g.valid = true;
    g.designStrength = strengthNmm2 / kNewtonPerMm2InTonPerCm2;
    g.flange = RankPlate(row.width / 2 / row.flangeThickness, kFlangeLimits, strengthNmm2);
    g.web = RankPlate((row.depth - 2 * row.flangeThickness) / row.webThickness, kWebLimits, strengthNmm2);
    g.rank = std::max(g.flange.rank, g.web.rank);
    g.ok = RankOk(girderRow, g.rank, minimum);
    return g;
}

}  // namespace tavro
