// Checks of single members beyond the frame's drift, stiffness and strength ratio: the
// interior column under axial force and bending, the girder's long-term deflection, and the
// width-thickness rank of both. Each depends on one member's catalogue row only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/design_state.h"

namespace tavro {

// Steel of the member checks, N/mm2, and the engine's t/cm2 (1 t/cm2 = 98.0665 N/mm2).
inline constexpr double kNewtonPerMm2InTonPerCm2 = 98.0665;
inline constexpr double kSteelYoungModulusNmm2 = 205000;
inline constexpr double kMildSteelStrengthNmm2 = 235;   // girders, STKR400, and an unknown grade
inline constexpr double kBcr295StrengthNmm2 = 295;
inline constexpr double kDefaultDeflectionLimit = 300;  // least L / deflection

// F of the member checks, t/cm2: each grade's own (an unknown column grade 235 N/mm2).
double ColumnMemberStrength(std::int16_t gradeChoice);
double GirderMemberStrength(const DesignState& state);  // of the girder grade
double SteelYoungModulus();  // E, t/cm2

// Long-term axial force of the interior column of a story, t: the loads of levels story..n
// with the frame-design floor and roof loads, as CheckSections sums the seismic-weight ones.
// 0 for a story outside 1..n.
double InteriorColumnLongTermAxialForce(const DesignState& state, int story);

// Column of a story in a catalogue row, allowable-stress design. Units: t, cm, t/cm2; moments t m.
struct ColumnStressCheck {
    bool valid = false;            // story in 1..n and row in 1..42: the values were computed
    double axialForce = 0;         // N, t
    double area = 0;               // A, cm2
    double inertia = 0;            // I, cm4
    double modulus = 0;            // Z, cm3
    double radiusOfGyration = 0;   // i = sqrt(I / A), cm
    double bucklingLength = 0;     // lk = story height, cm
    double slenderness = 0;        // lambda = lk / i
    double limitSlenderness = 0;   // Lambda = sqrt(pi^2 E / 0.6 F)
    double designStrength = 0;     // F, t/cm2
    double compressionLong = 0;    // fc, t/cm2
    double bendingLong = 0;        // fb = F / 1.5, t/cm2
    double compressionShort = 0;   // 1.5 fc
    double bendingShort = 0;       // 1.5 fb
    double axialStress = 0;        // sigma_c = N / A, t/cm2
    double momentLong = 0;         // M_L: larger of the top and bottom vertical-load moments, t m
    double momentShort = 0;        // M_S: the column design moment (routes 1: seismic part amplified), t m
    double bendingStressLong = 0;  // M_L / Z, t/cm2
    double bendingStressShort = 0; // M_S / Z, t/cm2
    double ratioLong = 0;          // sigma_c / fc + sigma_b / fb
    double ratioShort = 0;         // sigma_c / 1.5 fc + sigma_b / 1.5 fb
    bool ok = false;               // both ratios <= 1 and the row not 42
};

// Needs loads and design moments (ComputeLoads, ComputeDesignMoments) and the catalogue.
ColumnStressCheck ColumnStress(const DesignState& state, int story, int columnRow);

// Girder of a level in a catalogue row: midspan deflection under the frame-design load with
// the end moments of the vertical load. Units: t, m; I cm4, E t/cm2; deflection mm.
struct GirderDeflectionCheck {
    bool valid = false;        // level in 1..n and row in 1..42
    double span = 0;           // L, m
    double load = 0;           // w = B x the level's frame-design load, t/m
    double endMoment = 0;      // C, the girder's vertical-load moment, t m
    double inertia = 0;        // I, cm4
    double youngModulus = 0;   // E, t/cm2
    double deflectionMm = 0;   // delta = 5 w L^4 / 384 EI - C L^2 / 8 EI, mm
    double spanRatio = 0;      // L / |delta|; infinite when delta is 0
    bool ok = false;           // spanRatio >= the limit and the row not 42
};

GirderDeflectionCheck GirderDeflection(const DesignState& state, int level, int girderRow, double deflectionLimit);

// Width-thickness rank, FA (best) to FD.
enum class WidthThicknessRank { FA, FB, FC, FD };

std::string_view RankText(WidthThicknessRank rank);
// "FA", "FB", "FC" or "FD" exactly; nothing otherwise.
std::optional<WidthThicknessRank> ParseRank(std::string_view text);
// True when there is no minimum or the rank is the minimum or better.
bool RankMeets(WidthThicknessRank rank, std::optional<WidthThicknessRank> minimum);

// One plate: its width-thickness ratio, the largest ratios of FA, FB and FC for its F, and its rank.
struct PlateRank {
    double ratio = 0;
    double limitFA = 0;
    double limitFB = 0;
    double limitFC = 0;
    WidthThicknessRank rank = WidthThicknessRank::FD;
};

// Square tube: B / t against 33, 37, 48 x sqrt(235 / F).
struct ColumnRankCheck {
    bool valid = false;  // row in 1..42
    double designStrength = 0;  // F, t/cm2
    PlateRank wall;
    WidthThicknessRank rank = WidthThicknessRank::FD;
    bool ok = false;     // meets the minimum (none: true); row 42 fails any minimum
};

// H section: flange (B/2) / tf against 9, 11, 15.5 and web (H - 2 tf) / tw against 60, 65, 71,
// each x sqrt(235 / F); the member's rank is the worse of the two.
struct GirderRankCheck {
    bool valid = false;
    double designStrength = 0;
    PlateRank flange;
    PlateRank web;
    WidthThicknessRank rank = WidthThicknessRank::FD;
    bool ok = false;
};

ColumnRankCheck ColumnRank(const DesignState& state, int columnRow, std::optional<WidthThicknessRank> minimum);
// strengthNmm2 is the girder steel's F (235 unless the girder grade says otherwise).
GirderRankCheck GirderRank(int girderRow, std::optional<WidthThicknessRank> minimum,
                           double strengthNmm2 = kMildSteelStrengthNmm2);

}  // namespace tavro
