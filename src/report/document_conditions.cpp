// The document's table of the design conditions: seismic zone and soil, route and C0 with its
// scope, snow, wind, steel grades, E and the live-load units, each with where it comes from.
#include <cstdio>

#include "report/document_parts.h"

namespace tavro::document {
namespace {

// Prints the shortest %g form, for example 0.5 as "0.5" and 30 as "30". It switches to exponent
// form at six or more integer digits.
std::string Plain(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

constexpr const char* kRoughnessNames[] = {"", "I", "II", "III", "IV"};

}  // namespace

void WriteConditionSources(Writer& w, const CalculationRecord& r)
{
    const RecordConditions& c = r.conditions;
    const DesignConditions& d = c.design;
    const ConditionValues& v = c.values;
    const std::string ordinance = "建築基準法施行令";
    const std::string seismicNotice = "昭和55年建設省告示第1793号";
    DocTable table;
    table.header = {"項目", "記号・式", "値", "根拠"};
    table.widths = {2.4, 2.8, 1.8, 3.2};
    table.leftAligned = {true, true, false, true};
    const auto row = [&](std::string name, std::string symbol, std::string value, std::string source) {
        table.rows.push_back({T(std::move(name)), T(std::move(symbol)), T(std::move(value)), T(std::move(source))});
    };
    row("地震地域係数", "Z", w.N(v.Z, Quantity::Ratio), seismicNotice + " 第1");
    // Soil rows apply only when the ground period is positive. Otherwise Rt is stated as 1 and the
    // Tc row is left out.
    const bool soil = v.Tc > 0;
    row("地盤種別", "", soil ? "第" + std::to_string(d.soilType) + "種地盤" : "指定なし（Rt = 1）", seismicNotice + " 第2");
    if (soil) row("地盤周期", "Tc", w.N(v.Tc, Quantity::Ratio) + " s", seismicNotice + " 第2");
    row("振動特性係数", soil ? "Rt（T = " + w.N(v.T, Quantity::Ratio) + " s）" : "Rt", w.N(v.Rt, Quantity::Ratio),
        seismicNotice + " 第2");
    row("構造計算ルート", "", "ルート" + c.routeName, "平成19年国土交通省告示第593号");
    row("ルートの適用範囲", "延べ面積 " + Plain(v.scope.floorArea) + " m²",
        v.scope.ok ? "範囲内" : "範囲外（" + v.scope.reason + "）", "同告示");
    // When d.C0 is set, the symbol is marked as specified. The value shown is still the resolved
    // v.C0.
    row("標準せん断力係数", d.C0 ? "C0（指定）" : "C0", w.N(v.C0, Quantity::Ratio), ordinance + "第88条");
    row("層せん断力係数", "Ci = Z Rt Ai C0", "3.2 の表", ordinance + "第88条");
    // This row appears only when the limits are not judged by the frame analysis.
    if (!c.frameLimitsJudged) {
        row("柱の地震時応力の割増し", d.diaphragm == Diaphragm::Inner ? "内ダイアフラム" : "通しダイアフラム",
            "6 の柱の応力度", "平成19年国土交通省告示第593号");
    }
    // A non-positive snow load prints "なし" and skips the heavy-snow row.
    const bool snow = v.snowLoad > 0;
    row("積雪荷重", snow ? "S = " + Plain(d.snow.depthCm) + " cm × " + Plain(d.snow.unitWeight) + " N/m²/cm" : "S",
        snow ? w.N(v.snowLoad, Quantity::Load) + " " + w.Unit(Quantity::Load) : "なし", ordinance + "第86条");
    if (snow) {
        row("多雪区域", d.snow.heavySnowArea ? "長期 0.7 S、地震時 0.35 S" : "", d.snow.heavySnowArea ? "多雪区域" : "一般",
            "平成12年建設省告示第1455号");
    }
    // Wind is treated as not considered when no wind data is given or when the roughness category
    // is outside 1..4.
    if (d.wind && d.wind->roughness >= 1 && d.wind->roughness <= 4) {
        row("基準風速・地表面粗度区分", "V0、区分",
            Plain(d.wind->V0) + " m/s、" + kRoughnessNames[d.wind->roughness], "平成12年建設省告示第1454号");
        row("速度圧", "q = 0.6 E V0²、E = Er² Gf（Er = " + w.N(v.windEr, Quantity::Ratio) + "、Gf = " +
                       w.N(v.windGf, Quantity::Ratio) + "）",
            w.N(v.windPressure, Quantity::Load) + " " + w.Unit(Quantity::Load), ordinance + "第87条");
    } else {
        row("風圧力", "", "検討しない", ordinance + "第87条");
    }
    row("梁の鋼種と基準強度", c.girderGradeName,
        "F = " + Plain(c.girderMemberStrengthNmm2) + " N/mm²", "平成12年建設省告示第2464号");
    row("柱の鋼種と基準強度", ColumnGradeText(c), "F = " + Plain(c.columnMemberStrengthNmm2) + " N/mm²",
        "平成12年建設省告示第2464号");
    row("積載荷重の単位", "", d.liveLoadUnits == LiveLoadUnits::Newton ? "N/m²（表の値を N/m² として）" : "kgf/m²",
        ordinance + "第85条");
    w.Add(std::move(table));
}

}  // namespace tavro::document
