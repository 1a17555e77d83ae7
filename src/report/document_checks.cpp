// The document's chapters on the sections (required against chosen) and the checks: lateral
// braces, story drift with its terms, stiffness ratio with its mean, and the strength ratio
// of every interior joint with its terms; the drift and the strength ratio as figures too.
#include "model/section_catalogue.h"
#include "report/calculation_document_builder.h"
#include "report/document_parts.h"

namespace tavro::document {
namespace {

// When no check of this kind and place is in the judgement, the row is shown as passing. If
// several match, the first one decides.
bool Ok(const CalculationRecord& r, CheckKind kind, int where)
{
    for (const CheckRecord& check : r.judgement.checks) {
        if (check.kind == kind && check.where == where) return check.ok;
    }
    return true;
}

// Returns null when no record has that story number. The drift table relies on this for the story
// below story 1.
const StoryRecord* Story(const CalculationRecord& r, int story)
{
    for (const StoryRecord& s : r.stories) {
        if (s.story == story) return &s;
    }
    return nullptr;
}

// Example: an inverse of 250 is written "1/250", rounded as the writer rounds DriftInverse.
std::string DriftText(const Writer& w, double inverse) { return "1/" + w.N(inverse, Quantity::DriftInverse); }

// The factor of the required modulus as written for the grade: 47 at 235 N/mm², scaled by 235 / F
// for the other girder grades; 50 (STKR) or 40 (BCR, BCP) at their reference strengths.
std::string ScaledFactor(int factor, int reference, double F)
{
    // The comparison with the reference is exact, so only a strength equal to the reference prints
    // the bare factor. Example: F = 325 gives "47 × 235 / 325", and F = 235 gives "47".
    char text[64];
    if (F == reference) return std::to_string(factor);
    std::snprintf(text, sizeof text, "%d × %d / %g", factor, reference, F);
    return text;
}

std::string GirderFactorText(const RecordConditions& c) { return ScaledFactor(47, 235, c.girderMemberStrengthNmm2); }

// STKR columns scale 50 from 235. All other columns scale 40 from 295, so a 295 strength prints
// just "40".
std::string ColumnFactorText(const RecordConditions& c)
{
    return c.columnStkrFamily ? ScaledFactor(50, 235, c.columnSizingStrengthNmm2)
                              : ScaledFactor(40, 295, c.columnSizingStrengthNmm2);
}

}  // namespace

void WriteSections(Writer& w, const CalculationRecord& r)
{
    // Level labels need the story count so that the top level reads "RF".
    const int n = r.conditions.storyCount;
    const std::string M = TonneMoment(w, "M");
    w.Formula("必要断面係数：梁 Z = " + GirderFactorText(r.conditions) + " × " + M + "、柱 Z = " +
              ColumnFactorText(r.conditions) + " × " + M + "（" +
              ColumnGradeText(r.conditions) + "）  [Z：cm³、M：" + w.Unit(Quantity::Moment) +
              (w.si() ? "、g = 9.80665 kN/t]" : "]"));
    w.Formula("断面は断面表の小さい順に、必要断面係数以上の最初の断面を選ぶ（初期選定）。比 = 必要 Z / 採用 Z ≦ 1 で可。");
    DocTable table;
    table.header = {"位置", "部材", w.U("設計用 M", Quantity::Moment), "必要 Z (cm³)", "初期選定", "採用断面",
                    "Z (cm³)", "比"};
    table.widths = {0.8, 0.6, 1.2, 1.1, 2.3, 2.3, 1, 0.8};
    table.leftAligned = {true, true, false, false, true, true, false, false};
    // A catalogue row outside 1..kCatalogueRows has no designation and prints "—".
    const auto designation = [](bool girder, int row) {
        if (row < 1 || row > kCatalogueRows) return std::string("—");
        return std::string(girder ? GirderDesignation(row) : ColumnDesignation(row));
    };
    // Stories are walked from the last record to the first, so the rows run in the reverse of the
    // record's order.
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        // A ratio that is not ≤ 1 is flagged. A NaN from a zero modulus also fails the test, so it
        // is flagged too. Example: 380 / 400 = 0.95 is not flagged.
        const double girderRatio = s->requiredGirderModulus / s->girder.modulus;
        const double columnRatio = s->requiredColumnModulus / s->column.modulus;
        table.rows.push_back({T(DocumentLevelLabel(s->story, n)), T("梁"), w.C(s->girderDesignMoment, Quantity::Moment),
                              w.C(s->requiredGirderModulus, Quantity::Modulus),
                              T(designation(true, s->initialGirderRow)), T(s->girder.designation),
                              w.C(s->girder.modulus, Quantity::Modulus),
                              w.C(girderRatio, Quantity::Ratio, !(girderRatio <= 1))});
        table.rows.push_back({T(DocumentStoryLabel(s->story)), T("柱"), w.C(s->columnDesignMoment, Quantity::Moment),
                              w.C(s->requiredColumnModulus, Quantity::Modulus),
                              T(designation(false, s->initialColumnRow)), T(s->column.designation),
                              w.C(s->column.modulus, Quantity::Modulus),
                              w.C(columnRatio, Quantity::Ratio, !(columnRatio <= 1))});
    }
    w.Add(std::move(table));

    w.Heading(2, "5.1 採用断面の断面性能");
    // Girders by the level they carry, columns by their story: a table each.
    DocTable girders;
    girders.header = {"床", "梁", "Ix (cm4)", "Zp (cm³)", "iy (cm)"};
    girders.widths = {0.8, 2.4, 1, 1, 1};
    girders.leftAligned = {true, true, false, false, false};
    DocTable columns;
    columns.header = {"階", "柱", "I (cm4)", "Zp (cm³)", "A (cm²)"};
    columns.widths = girders.widths;
    columns.leftAligned = girders.leftAligned;
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        // Each story gives one row to both tables, so the girder and column tables have the same
        // row count and order.
        girders.rows.push_back({T(DocumentLevelLabel(s->story, n)), T(s->girder.designation),
                                w.C(s->girder.inertia, Quantity::Inertia), w.C(s->girder.plasticModulus, Quantity::Modulus),
                                w.C(s->girder.radiusY, Quantity::Radius)});
        columns.rows.push_back({T(DocumentStoryLabel(s->story)), T(s->column.designation),
                                w.C(s->column.inertia, Quantity::Inertia), w.C(s->column.plasticModulus, Quantity::Modulus),
                                w.C(s->column.area, Quantity::Area)});
    }
    w.Add(std::move(girders));
    w.Add(std::move(columns));
}

void WriteChecks(Writer& w, const CalculationRecord& r)
{
    const RecordConditions& c = r.conditions;
    const int n = c.storyCount;

    w.Heading(2, "6.1 梁の横補剛");
    w.Formula("λy = 100 × L / iy（L：m、iy：cm）、横補剛の本数 = (λy − 150) / 20 の整数部（切り捨て、0 本以上 9 本以下）");
    DocTable braces;
    braces.header = {"床", "梁", "iy (cm)", "λy", "横補剛 (本)"};
    braces.widths = {0.8, 2.6, 1, 1, 1};
    braces.leftAligned = {true, true, false, false, false};
    // The brace count is written with DriftInverse rounding, the same as the drift inverses.
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        braces.rows.push_back({T(DocumentLevelLabel(s->story, n)), T(s->girder.designation),
                               w.C(s->girder.radiusY, Quantity::Radius), w.C(s->girderSlenderness, Quantity::Slenderness),
                               w.C(s->lateralBraces, Quantity::DriftInverse)});
    }
    w.Add(std::move(braces));

    w.Heading(2, "6.2 層間変形角");
    const std::string M = TonneMoment(w, "M");
    w.Formula("2 階以上：A = 1.6 × L × " + M + " / (Ig上 + Ig下)、B = 0.4 × H × " + M + " / Ic、1/R = 1 / (A + B)");
    // Base type 2 uses the fixed-base formula for story 1. Every other value prints the
    // pinned-base one.
    if (c.columnBaseType == 2) {
        w.Formula("1 階（固定）：A = 1.26 × Ic + 2.52 × Ig × H / L、B = 2 × " + M + " × H + " + M +
                  " × Ig × H² / (L × Ic)、1/R = A / B");
    } else {
        w.Formula("1 階（ピン）：A = 0.8 × L × " + M + " / Ig、B = 1.6 × H × " + M + " / Ic、1/R = 1 / (A + B)");
    }
    w.Formula("M = Q × H / 2（" + w.Unit(Quantity::Moment) + (w.si() ? "、g = 9.80665 kN/t" : "") +
              "）、Ig・Ic：梁・柱の断面二次モーメント（cm4）、L・H：m。限界 1/R ≧ " +
              w.N(c.limits.drift, Quantity::DriftInverse) + "。");
    DocTable drift;
    drift.header = {"階", w.U("M", Quantity::Moment), "Ig上 (cm4)", "Ig下 (cm4)", "Ic (cm4)", "A", "B", "1/R", "判定"};
    drift.widths = {0.8, 1, 1, 1, 1, 1.1, 1.1, 1, 0.7};
    drift.leftAligned = {true, false, false, false, false, false, false, false, true};
    DocChart driftChart;
    driftChart.title = "図 3  層間変形角（1/R）と限界値";
    driftChart.axis = "1/R";
    driftChart.limit = c.limits.drift;
    driftChart.limitLabel = "限界値 1/" + w.N(c.limits.drift, Quantity::DriftInverse);
    ChartSeries driftSeries;
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        // The drift cell and the judgement both take the pass or fail recorded in the judgement,
        // not a comparison made here with the limit.
        const bool ok = Ok(r, CheckKind::Drift, s->story);
        // The lowest story has no record below it, so its lower-girder column shows "—".
        const StoryRecord* below = Story(r, s->story - 1);
        drift.rows.push_back({T(DocumentStoryLabel(s->story)), w.C(s->storyShearMoment, Quantity::Moment),
                              w.C(s->girder.inertia, Quantity::Inertia),
                              below ? w.C(below->girder.inertia, Quantity::Inertia) : T("—"),
                              w.C(s->column.inertia, Quantity::Inertia), w.C(s->driftTermA, Quantity::Term),
                              w.C(s->driftTermB, Quantity::Term), T(DriftText(w, s->driftInverse), !ok),
                              T(OkText(ok), !ok)});
        driftChart.rowLabels.push_back(DocumentStoryLabel(s->story));
        driftSeries.values.push_back(s->driftInverse);
        driftSeries.labels.push_back(DriftText(w, s->driftInverse));
        driftSeries.missed.push_back(!ok);
    }
    driftChart.series = {std::move(driftSeries)};
    w.Add(std::move(drift));
    w.Add(std::move(driftChart));

    w.Heading(2, "6.3 剛性率");
    // The mean is read from the first story record. With no stories it is 0, which the formula
    // line then shows.
    const double mean = r.stories.empty() ? 0 : r.stories.front().driftInverseMean;
    w.Formula("平均 = (0.00001 + Σ 1/R) / n = " + w.N(mean, Quantity::Slenderness) + "、剛性率 Rs = (1/R) / 平均、限界 Rs ≧ " +
              w.N(c.limits.stiffness, Quantity::Ratio));
    DocTable stiffness;
    stiffness.header = {"階", "1/R", "平均", "Rs", "判定"};
    stiffness.widths = {1, 1, 1, 1, 1};
    stiffness.leftAligned = {true, false, false, false, true};
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        const bool ok = Ok(r, CheckKind::Stiffness, s->story);
        stiffness.rows.push_back({T(DocumentStoryLabel(s->story)), w.C(s->driftInverse, Quantity::Slenderness),
                                  w.C(s->driftInverseMean, Quantity::Slenderness),
                                  w.C(s->stiffnessRatio, Quantity::Ratio, !ok), T(OkText(ok), !ok)});
    }
    w.Add(std::move(stiffness));

    w.Heading(2, "6.4 柱梁耐力比");
    // With no joints, the section ends on the note and no load, axial, moment or chart output
    // follows.
    if (r.joints.empty()) {
        w.Body("1 階建てのため、中間階の接合部はない。");
        return;
    }
    w.Formula("中柱の荷重：屋上 L × qF × B、一般階 L × qE × B に外壁 2 × " + w.N(0.1, Quantity::Load) + " × B × H を加え、"
              "上から累計したものを軸力 N とする（接合部の上柱 N上、下柱 N下）。");
    DocTable column;
    column.header = {"床", w.U("中柱の荷重", Quantity::Force), w.U("直下の柱の軸力", Quantity::Force)};
    column.widths = {1, 1.5, 1.5};
    for (auto level = r.levels.rbegin(); level != r.levels.rend(); ++level) {
        // Levels missing either the interior column load or the axial force are left out, for
        // example a level with no column below it.
        if (!level->interiorColumnLoad || !level->interiorColumnAxialForce) continue;
        column.rows.push_back({T(DocumentLevelLabel(level->level, n)), w.C(*level->interiorColumnLoad, Quantity::Force),
                               w.C(*level->interiorColumnAxialForce, Quantity::Force)});
    }
    w.Add(std::move(column));
    // F × A and F × Zp in the document's units: t/cm² × cm² = t, N/mm² × cm² = 0.1 kN; t/cm² × cm³ = 0.01 t·m,
    // N/mm² × cm³ = 0.001 kN·m.
    const std::string toForce = w.si() ? " / 10" : "";
    // In tonne units the force needs no divisor, because t/cm² × cm² is already t, while the
    // moment still needs / 100.
    const std::string toMoment = w.si() ? " / 1000" : " / 100";
    w.Formula("Ny = F × A" + toForce + "（" + w.Unit(Quantity::Force) + "：F " + w.Unit(Quantity::Stress) +
              "、A cm²）、ν = N / Ny、r = 1 − 4ν² / 3（ν ≦ 0.5）、r = 4(1 − ν) / 3（ν > 0.5）");
    w.Formula("Mpc = r × F × Zp" + toMoment + "、Mpb = F × Zp" + toMoment + "（" + w.Unit(Quantity::Moment) + "：Zp cm³、" +
              "F は柱・梁それぞれの柱梁耐力比の基準強度）、耐力比 = (Mpc上 + Mpc下) / (Mpb左 + Mpb右)、限界 " +
              w.N(c.limits.strength, Quantity::Ratio) + " 以上。両側の梁はその床の梁。");
    DocTable axial;
    axial.header = {"接合部", w.U("N上", Quantity::Force), w.U("N下", Quantity::Force), w.U("Ny上", Quantity::Force),
                    w.U("Ny下", Quantity::Force), "ν上", "ν下", "r上", "r下"};
    axial.widths = {1, 1, 1, 1.1, 1.1, 0.8, 0.8, 0.8, 0.8};
    DocTable moments;
    moments.header = {"接合部", w.U("Mpc上", Quantity::Moment), w.U("Mpc下", Quantity::Moment),
                      w.U("ΣMpc", Quantity::Moment), w.U("Mpb", Quantity::Moment), w.U("ΣMpb", Quantity::Moment),
                      "耐力比", "判定"};
    moments.widths = {1, 1, 1, 1, 1, 1, 0.9, 0.7};
    moments.leftAligned = {true, false, false, false, false, false, false, true};
    DocChart chart;
    chart.title = "図 4  柱梁耐力比と限界値";
    chart.axis = "ΣMpc / ΣMpb";
    chart.limit = c.limits.strength;
    chart.limitLabel = "限界値 " + w.N(c.limits.strength, Quantity::Ratio);
    ChartSeries series;
    // Joints are numbered by level, so each label is the floor label of that level, for example
    // "2F" for joint 1.
    for (auto j = r.joints.rbegin(); j != r.joints.rend(); ++j) {
        const bool ok = Ok(r, CheckKind::Strength, j->joint);
        // The axial table, the moment table and the chart all share this label, which keeps their
        // rows aligned.
        const std::string where = DocumentLevelLabel(j->joint, n);
        axial.rows.push_back({T(where), w.C(j->upperAxialForce, Quantity::Force), w.C(j->lowerAxialForce, Quantity::Force),
                              w.C(j->upperYieldAxial, Quantity::Force), w.C(j->lowerYieldAxial, Quantity::Force),
                              w.C(j->upperAxialRatio, Quantity::Ratio), w.C(j->lowerAxialRatio, Quantity::Ratio),
                              w.C(j->upperMomentReduction, Quantity::Ratio), w.C(j->lowerMomentReduction, Quantity::Ratio)});
        moments.rows.push_back({T(where), w.C(j->upperColumnPlasticMoment, Quantity::Moment),
                                w.C(j->lowerColumnPlasticMoment, Quantity::Moment),
                                w.C(j->columnPlasticMoment, Quantity::Moment), w.C(j->girderPlasticMoment, Quantity::Moment),
                                w.C(j->girderPlasticMomentSum, Quantity::Moment),
                                w.C(j->strengthRatio, Quantity::Ratio, !ok), T(OkText(ok), !ok)});
        chart.rowLabels.push_back(where);
        series.values.push_back(j->strengthRatio);
        series.labels.push_back(w.N(j->strengthRatio, Quantity::Ratio));
        series.missed.push_back(!ok);
    }
    chart.series = {std::move(series)};
    w.Add(std::move(axial));
    w.Add(std::move(moments));
    w.Add(std::move(chart));
}

}  // namespace tavro::document
