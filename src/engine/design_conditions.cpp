// Seismic coefficient, route scope, snow, wind and steel grades of the design conditions.
#include "engine/design_conditions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/frame_analysis.h"
#include "engine/member_checks.h"
#include "engine/section_checks.h"
#include "engine/weights_and_shears.h"

namespace tavro {
namespace {

// Coefficients of Rt in VibrationCharacteristic: the drop 0.2 (T/Tc - 1)^2 between Tc and 2 Tc,
// and 1.6 Tc / T beyond. At T = 2 Tc both give 0.8, so Rt has no jump there.
constexpr double kRtDrop = 0.2;
constexpr double kRtFar = 1.6;
constexpr double kWindPressureFactor = 0.6;  // q = 0.6 E V0^2
// Er = 1.7 (max(H, Zb) / ZG)^alpha in WindPressure, with the roughness row's Zb, ZG and alpha.
constexpr double kErFactor = 1.7;
// Gf takes the row's GfLow up to this height and GfHigh from kGfHighHeight up, and is interpolated
// linearly between them.
constexpr double kGfLowHeight = 10;           // m
constexpr double kGfHighHeight = 40;          // m
constexpr double kWindForceCoefficient = 1.2; // Cf of the whole frame, windward plus leeward
// The roof girder's snow moment is taken as B q L^2 / 15 in RoofSnowCase.
constexpr double kGirderMomentDivisor = 15;   // as the vertical-load moment
// Turns t m into t cm, so a moment can be divided by a section modulus in cm3 to give t/cm2.
constexpr double kCmPerM = 100;

// Column seismic stress factors of routes 1-1 and 1-2: through and inner diaphragm.
struct AmplificationRow {
    ColumnFamily family;
    double through;
    double inner;
};
// Searched by the column grade's family in ColumnSeismicAmplification; an inner diaphragm takes
// the smaller factor of the row.
constexpr std::array<AmplificationRow, 3> kAmplification{{
    {ColumnFamily::Stkr, 1.4, 1.3},
    {ColumnFamily::Bcr, 1.3, 1.2},
    {ColumnFamily::Bcp, 1.2, 1.1},
}};

// "%g" keeps 6 significant digits and drops trailing zeros, so 0.30 prints as "0.3" and 500 as
// "500" in the scope and condition texts.
std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The floor area is the summed bays times the short-direction span times the short-side span
// count, times the stories. For example, bays {6, 6}, a short span of 6 m, 2 short-side spans and
// 2 stories give 12 x 12 x 2 = 288 m2. Each exceeded limit adds one clause to the reason.
RouteScope JudgeScope(const DesignState& s, const ConditionValues& v, double height)
{
    const RouteRow& r = RouteOf(s.conditions.route);
    const int n = s.storyCount;
    RouteScope scope;
    // Every bay of the frame in the calculation direction counts (one bay unless several are given).
    const std::vector<double> bays = FrameSpans(s);
    double length = 0;
    for (double bay : bays) length += bay;
    scope.floorArea = length * (s.spanShortDirection * v.shortSideSpanCount) * n;
    std::vector<std::string> faults;
    if (n > r.maxStories) faults.push_back("階数 " + std::to_string(n) + " > " + std::to_string(r.maxStories));
    // Written as !(x <= limit) so that a height that is not a number also fails.
    if (!(height <= r.maxHeight)) faults.push_back("高さ " + Number(height) + " m > " + Number(r.maxHeight) + " m");
    // A maxSpan of 0 means no limit, so route 2 skips the span check.
    if (r.maxSpan > 0) {
        // The largest bay and the short-direction span are compared together, because the limit
        // holds in both directions.
        const double span = std::max(*std::max_element(bays.begin(), bays.end()), s.spanShortDirection);
        if (!(span <= r.maxSpan)) faults.push_back("スパン " + Number(span) + " m > " + Number(r.maxSpan) + " m");
    }
    // A one-story building has its own area limit: under route 1-2 it is 3000 m2 instead of 500
    // m2.
    const double maxArea = n == 1 ? r.maxAreaOneStory : r.maxArea;
    if (maxArea > 0 && !(scope.floorArea <= maxArea)) {
        faults.push_back("延べ面積 " + Number(scope.floorArea) + " m² > " + Number(maxArea) + " m²");
    }
    scope.ok = faults.empty();
    if (!scope.ok) {
        scope.reason = "ルート" + std::string(r.name) + "の適用範囲外（";
        for (std::size_t i = 0; i < faults.size(); ++i) scope.reason += (i ? "、" : "") + faults[i];
        scope.reason += "）";
    }
    return scope;
}

// Fixed decimals, so an Rt of 0.95 printed with 3 decimals reads "0.950".
std::string Fixed(double v, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

}  // namespace

std::optional<double> SoilPeriod(int soilType)
{
    for (const SoilRow& r : kSoilRows) {
        if (r.type == soilType) return r.Tc;
    }
    return std::nullopt;
}

double VibrationCharacteristic(double T, double Tc)
{
    if (T < Tc) return 1;
    if (T < 2 * Tc) {
        const double x = T / Tc - 1;
        return 1 - kRtDrop * x * x;
    }
    return kRtFar * Tc / T;
}

// A route missing from the table falls back to the last row, route 2.
const RouteRow& RouteOf(DesignRoute route)
{
    for (const RouteRow& r : kRouteRows) {
        if (r.route == route) return r;
    }
    return kRouteRows.back();
}

std::optional<DesignRoute> FindRoute(std::string_view name)
{
    for (const RouteRow& r : kRouteRows) {
        if (r.name == name) return r.route;
    }
    return std::nullopt;
}

// Only the presence of C0 is tested, so an explicit C0 of 0 still overrides the route's value.
double EffectiveC0(const DesignConditions& c) { return c.C0 ? *c.C0 : RouteOf(c.route).C0; }

bool JudgesFrameLimits(DesignRoute route) { return route == DesignRoute::Route2; }

const ColumnGradeRow* ColumnGradeOf(std::int16_t choice)
{
    for (const ColumnGradeRow& r : kColumnGrades) {
        if (r.choice == choice) return &r;
    }
    return nullptr;
}

const ColumnGradeRow* FindColumnGrade(std::string_view name)
{
    for (const ColumnGradeRow& r : kColumnGrades) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

// A grade missing from the table falls back to the first row, SN400B.
const GirderGradeRow& GirderGradeOf(GirderGrade grade)
{
    for (const GirderGradeRow& r : kGirderGrades) {
        if (r.grade == grade) return r;
    }
    return kGirderGrades.front();
}

std::optional<GirderGrade> FindGirderGrade(std::string_view name)
{
    for (const GirderGradeRow& r : kGirderGrades) {
        if (r.name == name) return r.grade;
    }
    return std::nullopt;
}

// Returns 1 under route 2, for a grade choice with no row, or for a family with no amplification
// row. For example, BCR295 under route 1-1 gives 1.3 with a through diaphragm and 1.2 with an
// inner one.
double ColumnSeismicAmplification(const DesignState& s)
{
    if (JudgesFrameLimits(s.conditions.route)) return 1;
    const ColumnGradeRow* grade = ColumnGradeOf(s.columnGradeChoice);
    if (!grade) return 1;
    for (const AmplificationRow& r : kAmplification) {
        if (r.family == grade->family) return s.conditions.diaphragm == Diaphragm::Inner ? r.inner : r.through;
    }
    return 1;
}

// Depth in cm times N/m2 per cm gives N/m2, and dividing by N per tonne gives t/m2. For example,
// 100 cm x 20 = 2000 N/m2, which is about 0.204 t/m2.
double SnowLoad(const SnowConditions& snow) { return snow.depthCm * snow.unitWeight / kNewtonPerTonne; }

const RoughnessRow* RoughnessOf(int category)
{
    for (const RoughnessRow& r : kRoughnessRows) {
        if (r.category == category) return &r;
    }
    return nullptr;
}

WindPressureTerms WindPressure(const WindConditions& wind, double H)
{
    WindPressureTerms t;
    const RoughnessRow* r = RoughnessOf(wind.roughness);
    // An unknown roughness leaves every term at 0, so q is 0 and so are the wind shears computed
    // from it.
    if (!r) return t;
    // For example, roughness III at H = 10 m gives Er = 1.7 (10/450)^0.2 ≈ 0.794 and Gf = 2.5, so
    // E ≈ 1.576. With V0 = 34 m/s, q ≈ 0.6 x 1.576 x 1156 ≈ 1093 N/m2.
    t.Er = kErFactor * std::pow(std::max(H, r->Zb) / r->ZG, r->alpha);
    if (H <= kGfLowHeight) {
        t.Gf = r->GfLow;
    } else if (H >= kGfHighHeight) {
        t.Gf = r->GfHigh;
    } else {
        // For example, roughness III at H = 25 m gives Gf = 2.5 + (2.1 - 2.5) x 15 / 30 = 2.3.
        t.Gf = r->GfLow + (r->GfHigh - r->GfLow) * (H - kGfLowHeight) / (kGfHighHeight - kGfLowHeight);
    }
    t.E = t.Er * t.Er * t.Gf;
    t.qNewton = kWindPressureFactor * t.E * wind.V0 * wind.V0;
    return t;
}

void ComputeConditionValues(DesignState& s)
{
    // For an invalid story count, every value is left as it was.
    if (!HasValidStoryCount(s)) return;
    const DesignConditions& c = s.conditions;
    ConditionValues& v = s.conditionValues;
    const double height = SumOfStoryHeights(s);
    v.Z = c.seismicZone;
    v.T = NaturalPeriod(height);
    const std::optional<double> Tc = SoilPeriod(c.soilType);
    // An unknown soil type stores a Tc of 0 and an Rt of 1, and no curve is applied.
    v.Tc = Tc ? *Tc : 0;
    v.Rt = Tc ? VibrationCharacteristic(v.T, *Tc) : 1;
    v.C0 = EffectiveC0(c);
    v.snowLoad = SnowLoad(c.snow);
    const WindPressureTerms w = c.wind ? WindPressure(*c.wind, height) : WindPressureTerms{};
    v.windEr = w.Er;
    v.windGf = w.Gf;
    v.windE = w.E;
    v.windPressure = w.qNewton / kNewtonPerTonne;
    // The scope is judged last, using the total height computed above.
    v.scope = JudgeScope(s, v, height);
}

void ComputeWindShears(DesignState& s)
{
    if (!HasValidStoryCount(s)) return;
    const int n = s.storyCount;
    ConditionValues& v = s.conditionValues;
    // Pressure in t/m2 times Cf times the tributary width gives a force per metre of height.
    const double perMetre = v.windPressure * kWindForceCoefficient * s.tributaryWidth;  // t/m of height
    for (int k = 1; k <= n; ++k) {
        // Each level takes half of the story below and half of the story above it. The top level
        // has no story above, and the guard also keeps the index within 1..n. For example, heights
        // 4 and 3.5 m at 0.5 t/m give F1 = 1.875 t and F2 = 0.875 t.
        const double above = k < n ? s.storyHeights[k + 1] / 2 : 0;
        v.windForces[k] = perMetre * (s.storyHeights[k] / 2 + above);
    }
    double shear = 0;
    // Shears add up from the top down, so story k carries the forces of every level from k upward.
    // In the example, Q2 = 0.875 t and Q1 = 2.75 t.
    for (int k = n; k >= 1; --k) {
        shear += v.windForces[k];
        v.windShears[k] = shear;
    }
}

bool WindGoverns(const DesignState& s, int story)
{
    if (!StoryReals::contains(story)) return false;
    // The comparison is strict, so equal shears count as seismic.
    return s.conditionValues.windShears[story] > s.storyShears[story];
}

double LateralStoryShear(const DesignState& s, int story)
{
    if (!StoryReals::contains(story)) return 0;
    return WindGoverns(s, story) ? s.conditionValues.windShears[story] : s.storyShears[story];
}

SnowCaseCheck RoofSnowCase(const DesignState& s)
{
    SnowCaseCheck c;
    const double S = s.conditionValues.snowLoad;
    // Without snow, with an invalid story count, or with a roof row outside the catalogue, the
    // check stays invalid. Its ok flags stay true, so it fails nothing.
    if (!HasValidStoryCount(s) || !(S > 0)) return c;
    const int n = s.storyCount;
    const int g = s.girderSectionIndex[n], col = s.columnSectionIndex[n];
    if (g < 1 || g > kCatalogueRows || col < 1 || col > kCatalogueRows) return c;
    c.valid = true;
    const double L = s.spanCalcDirection;
    c.load = s.roofDeadLoad + s.roofLiveLoads[1] + S;
    // B is spanShortDirection. For example, B = 6 m, a load of 0.5 t/m2 and L = 8 m give 6 x 0.5 x
    // 64 / 15 = 12.8 t m.
    c.girderMoment = s.spanShortDirection * c.load * L * L / kGirderMomentDivisor;
    c.girderStress = c.girderMoment * kCmPerM / s.girderModulus[g];
    c.girderAllowable = GirderMemberStrength(s);  // short-term fb = 1.5 x F / 1.5
    c.girderRatio = c.girderStress / c.girderAllowable;
    // The last catalogue row never passes, whatever its ratio.
    c.girderOk = g != kCatalogueRows && c.girderRatio <= 1;

    const ColumnStressCheck base = ColumnStress(s, n, col);
    c.columnAxial = InteriorColumnLevelLoad(s, n, c.load);
    // The column takes the larger of the girder's snow moment and the top column's bottom moment
    // under vertical load.
    c.columnMoment = std::max(c.girderMoment, std::abs(s.columnBottomVerticalMoments[n]));
    // The ratio is the sum of axial stress over the short-term compression allowable and bending
    // stress over the short-term bending allowable.
    c.columnRatio = c.columnAxial / base.area / base.compressionShort +
                    c.columnMoment * kCmPerM / base.modulus / base.bendingShort;
    c.columnOk = col != kCatalogueRows && c.columnRatio <= 1;
    return c;
}

bool HasDefaultConditions(const DesignConditions& c) { return c == DesignConditions{}; }

std::string NonDefaultConditionsText(const DesignState& s)
{
    const DesignConditions& c = s.conditions;
    const DesignConditions d;
    std::vector<std::string> parts;
    if (c.seismicZone != d.seismicZone) parts.push_back("Z = " + Number(c.seismicZone));
    // The soil is listed whenever its type is in the table, whatever the default is, and it shows
    // the last calculated Rt.
    if (SoilPeriod(c.soilType)) {
        parts.push_back("第" + std::to_string(c.soilType) + "種地盤（Rt = " + Fixed(s.conditionValues.Rt, 3) + "）");
    }
    // The route is listed when it differs from the default, or when C0 is set explicitly.
    if (c.route != d.route || c.C0) {
        parts.push_back("ルート" + std::string(RouteOf(c.route).name) + "（C0 = " + Number(EffectiveC0(c)) + "）");
    }
    if (c.route != d.route && c.diaphragm == Diaphragm::Inner) parts.push_back("内ダイアフラム");
    if (c.snow != d.snow) {
        parts.push_back("積雪 " + Number(c.snow.depthCm) + " cm" +
                        (c.snow.unitWeight != d.snow.unitWeight ? "・" + Number(c.snow.unitWeight) + " N/m²/cm" : "") +
                        (c.snow.heavySnowArea ? "（多雪区域）" : ""));
    }
    if (c.wind) {
        // Entry 0 is empty, so a roughness of 1..4 indexes the table directly; any other value
        // shows "?".
        static constexpr const char* kRoman[] = {"", "I", "II", "III", "IV"};
        const int r = c.wind->roughness;
        parts.push_back("風 V0 = " + Number(c.wind->V0) + " m/s・粗度区分 " + (r >= 1 && r <= 4 ? kRoman[r] : "?"));
    }
    if (c.girderGrade != d.girderGrade) parts.push_back("大梁 " + std::string(GirderGradeOf(c.girderGrade).name));
    if (c.liveLoadUnits != d.liveLoadUnits) parts.push_back("積載荷重 N/m²");
    // An empty string means that every listed condition is at its default.
    if (parts.empty()) return "";
    std::string text = "設計条件: ";
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "、" : "") + parts[i];
    return text;
}

}  // namespace tavro
