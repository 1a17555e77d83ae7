// The tables behind the design conditions (soil periods, routes and their scope, terrain
// roughness, steel grades) and the arithmetic that turns the conditions into Rt, Ci, the
// snow load, the wind pressure and story shears, and the snow case of the roof members.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/design_conditions.h"
#include "model/design_state.h"

namespace tavro {

inline constexpr double kNewtonPerTonne = 9806.65;  // 1 t = 9806.65 N

// ---- Seismic ----

struct SoilRow {
    int type;
    double Tc;  // s
};
inline constexpr std::array<SoilRow, 3> kSoilRows{{{1, 0.4}, {2, 0.6}, {3, 0.8}}};

// Tc of a soil type 1..3; none for any other value.
std::optional<double> SoilPeriod(int soilType);
// Rt: 1 for T < Tc, 1 - 0.2 (T/Tc - 1)^2 for Tc <= T < 2 Tc, 1.6 Tc / T beyond.
double VibrationCharacteristic(double T, double Tc);

struct RouteRow {
    DesignRoute route;
    std::string_view name;  // "1-1", "1-2", "2"
    double C0;
    int maxStories;
    double maxHeight;         // m
    double maxSpan;           // m, both directions; 0 = no limit
    double maxArea;           // m2; 0 = no limit
    double maxAreaOneStory;   // m2 for a one-story building
};
inline constexpr std::array<RouteRow, 3> kRouteRows{{
    {DesignRoute::Route11, "1-1", 0.3, 3, 13, 6, 500, 500},
    {DesignRoute::Route12, "1-2", 0.3, 2, 13, 12, 500, 3000},
    {DesignRoute::Route2, "2", 0.2, 7, 31, 0, 0, 0},
}};
const RouteRow& RouteOf(DesignRoute route);
std::optional<DesignRoute> FindRoute(std::string_view name);
// C0 in force: the explicit one when set, else the route's.
double EffectiveC0(const DesignConditions& conditions);
// Route 1-1 and 1-2 judge no drift, stiffness ratio nor strength ratio.
bool JudgesFrameLimits(DesignRoute route);

// ---- Steel grades ----

enum class ColumnFamily { Stkr, Bcr, Bcp };

struct ColumnGradeRow {
    std::int16_t choice;       // columnGradeChoice
    std::string_view name;     // the building file's "columnGrade"
    std::string_view shown;    // the grade named in the sheet and the document
    double memberF;            // N/mm2, the member checks
    double sizingF;            // N/mm2, scaling the required modulus
    double jointStrength;      // t/cm2, the strength-ratio step
    ColumnFamily family;
};
inline constexpr std::int16_t kColumnGradeCount = 6;
inline constexpr std::array<ColumnGradeRow, kColumnGradeCount> kColumnGrades{{
    {0, "STKR400", "STKR400", 235, 235, 2.401, ColumnFamily::Stkr},
    {1, "BCR295", "BCR295", 295, 295, 3.001, ColumnFamily::Bcr},
    {2, "unknown", "BCR295", 235, 295, 3.001, ColumnFamily::Bcr},
    {3, "BCP235", "BCP235", 235, 235, 235 / 98.0665, ColumnFamily::Bcp},
    {4, "BCP325", "BCP325", 325, 325, 325 / 98.0665, ColumnFamily::Bcp},
    {5, "STKR490", "STKR490", 325, 325, 325 / 98.0665, ColumnFamily::Stkr},
}};
// The row of a grade choice, or nullptr.
const ColumnGradeRow* ColumnGradeOf(std::int16_t choice);
const ColumnGradeRow* FindColumnGrade(std::string_view name);

struct GirderGradeRow {
    GirderGrade grade;
    std::string_view name;
    double F;              // N/mm2
    double jointStrength;  // t/cm2
};
inline constexpr std::array<GirderGradeRow, 3> kGirderGrades{{
    {GirderGrade::SN400B, "SN400B", 235, 2.401},
    {GirderGrade::SS400, "SS400", 235, 2.401},
    {GirderGrade::SN490B, "SN490B", 325, 325 / 98.0665},
}};
const GirderGradeRow& GirderGradeOf(GirderGrade grade);
std::optional<GirderGrade> FindGirderGrade(std::string_view name);

// Factor on the cold-formed columns' seismic stress under routes 1-1 and 1-2 (1 under route 2).
double ColumnSeismicAmplification(const DesignState& state);

// ---- Snow ----

// S in t/m2: depth x unit weight N/m2.
double SnowLoad(const SnowConditions& snow);

// ---- Wind ----

struct RoughnessRow {
    int category;
    double Zb, ZG, alpha;
    double GfLow;   // H <= 10 m
    double GfHigh;  // H >= 40 m
};
inline constexpr std::array<RoughnessRow, 4> kRoughnessRows{{
    {1, 5, 250, 0.10, 2.0, 1.8},
    {2, 5, 350, 0.15, 2.2, 2.0},
    {3, 5, 450, 0.20, 2.5, 2.1},
    {4, 10, 550, 0.27, 3.1, 2.3},
}};
const RoughnessRow* RoughnessOf(int category);

struct WindPressureTerms {
    double Er = 0;
    double Gf = 0;
    double E = 0;
    double qNewton = 0;  // N/m2
};
// q = 0.6 E V0^2 for a building of height H (m); zero terms for an unknown roughness.
WindPressureTerms WindPressure(const WindConditions& wind, double H);

// ---- The calculation ----

// Z, Tc, T, Rt, C0, S, q and the route's scope; run by ComputeLoads before the weights.
void ComputeConditionValues(DesignState& state);
// Wind forces and shears from the story heights and B'; run after the seismic shears.
void ComputeWindShears(DesignState& state);

// The story shear the members are designed for: the larger of the seismic and the wind one.
double LateralStoryShear(const DesignState& state, int story);
bool WindGoverns(const DesignState& state, int story);

// The snow case G + S of the roof girder and of the top story's interior column, judged with
// the short-term allowables. Not valid when there is no snow or no section.
struct SnowCaseCheck {
    bool valid = false;
    double load = 0;             // roof dead + live + S, t/m2
    double girderMoment = 0;     // B q L^2 / 15, t m
    double girderStress = 0;     // t/cm2
    double girderAllowable = 0;  // F, t/cm2
    double girderRatio = 0;
    double columnAxial = 0;      // t
    double columnMoment = 0;     // t m
    double columnRatio = 0;      // sigma_c / 1.5 fc + sigma_b / 1.5 fb
    bool girderOk = true;
    bool columnOk = true;
};
SnowCaseCheck RoofSnowCase(const DesignState& state);

// Whether every condition is at its default.
bool HasDefaultConditions(const DesignConditions& conditions);
// The conditions that differ from the defaults in one line (Japanese), "" when none:
// "設計条件: Z = 0.8、第2種地盤（Rt = 0.95）、ルート1-1（C0 = 0.3）、積雪 100 cm（多雪区域）、
// 風 V0 = 34 m/s・粗度区分 III、大梁 SN490B、積載荷重 N/m²". Rt is the state's last calculated one.
std::string NonDefaultConditionsText(const DesignState& state);

}  // namespace tavro
