// The calculation document: its title, the summary with the judgement, the design
// conditions and the steel mass; the chapters of the steps between come from their own files.
#include "report/calculation_document_builder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "report/document_frame.h"
#include "report/document_parts.h"

namespace tavro {
namespace {

using document::T;
using document::Writer;

// Chapter headings in document order. The writers below index them: 0 summary, 1 conditions, 2 to
// 5 in BuildCalculationDocument, 6 steel, 7 frame analysis. DocumentChapterHeadings exposes the
// same list.
const char* const kChapters[] = {"1. 設計概要", "2. 設計条件", "3. 荷重と地震力", "4. 設計用応力",
                                 "5. 断面算定", "6. 検定",     "7. 鋼材量",     "8. 架構解析"};

// Text placed after "断面は" in the summary's criteria paragraph; an origin value outside the four
// cases gives an empty text.
std::string OriginText(RowsOrigin origin)
{
    switch (origin) {
    case RowsOrigin::InitialSelection: return "必要断面係数を満たす最初の断面（初期選定）";
    case RowsOrigin::BuildingFile: return "建物ファイルに指定された断面";
    case RowsOrigin::HandChange: return "結果画面で変更された断面";
    case RowsOrigin::Optimiser: return "限界値をすべて満たす最も軽い断面（最適断面）";
    }
    return "";
}

// Compared with columnGradeChoice in ColumnGradeText.
constexpr int kUnknownColumnGrade = 2;  // the grade choice "不明"

// "205 000": the thousands set apart by a space no line may break at.
std::string YoungModulusText()
{
    const long e = std::lround(kSteelYoungModulusNmm2);
    return std::to_string(e / 1000) + "\u00a0" + std::to_string(1000 + e % 1000).substr(1);
}

// Only type 2 is fixed; every other value prints as pinned. The figure's fixedBase uses the same
// test.
std::string BaseText(int baseType) { return baseType == 2 ? "固定" : "ピン"; }

// The separator goes only between parts: {"3.500", "4.000"} with "、" gives "3.500、4.000"; an empty
// vector gives "".
std::string Join(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

// Drift and stiffness are placed by story, strength by the level label of its joint. Drift values
// are printed as "1/" followed by the inverse. Any other kind leaves the first four texts empty.
std::vector<DocCell> JudgementRow(const Writer& w, const CheckRecord& check, int n)
{
    std::string name, where, value, limit;
    switch (check.kind) {
    case CheckKind::Drift:
        name = "層間変形角";
        where = DocumentStoryLabel(check.where);
        value = "1/" + w.N(check.value, Quantity::DriftInverse);
        limit = "1/" + w.N(check.limit, Quantity::DriftInverse);
        break;
    case CheckKind::Stiffness:
        name = "剛性率";
        where = DocumentStoryLabel(check.where);
        value = w.N(check.value, Quantity::Ratio);
        limit = w.N(check.limit, Quantity::Ratio) + " 以上";
        break;
    case CheckKind::Strength:
        name = "柱梁耐力比";
        where = DocumentLevelLabel(check.where, n);
        value = w.N(check.value, Quantity::Ratio);
        limit = w.N(check.limit, Quantity::Ratio) + " 以上";
        break;
    default:  // the member checks have tables of their own
        break;
    }
    // Always five cells. The value and the verdict are red when the check fails, which the route 1
    // rewrite in WriteSummary relies on.
    return {T(name), T(where), T(value, !check.ok), T(limit), T(document::OkText(check.ok), !check.ok)};
}

// Chapter 1 in this order: the building described in words, the criteria, one judgement table, the
// overall verdict, then figure 1.
void WriteSummary(Writer& w, const CalculationRecord& r)
{
    const RecordConditions& c = r.conditions;
    const int n = c.storyCount;
    w.Heading(1, kChapters[0]);
    std::vector<std::string> heights;
    for (double h : c.storyHeights) heights.push_back(w.N(h, Quantity::Length));
    std::string spans = "短辺方向スパン B = " + w.N(c.spanShortDirection, Quantity::Length) + " m";
    // The span count is optional; when present, it is printed through CountText, so 2.0 reads "2".
    if (c.shortSideSpanCount) spans += "（" + document::CountText(*c.shortSideSpanCount) + " スパン）";
    w.Body(std::to_string(n) + " 階建ての鉄骨造ラーメン架構（柱：冷間成形角形鋼管 " + document::ColumnGradeText(c) +
           "、梁：H 形鋼）。階高は 1 階から順に " + Join(heights, "、") + " m、計算方向スパン L = " +
           w.N(c.spanCalcDirection, Quantity::Length) + " m、" + spans + "、柱脚は" + BaseText(c.columnBaseType) +
           "。計算は計算方向の 1 スパン分の架構について行う。");
    // The width-thickness clause appears only when minRank is set. The same test adds the rank
    // rows to the table and the rank row in the conditions.
    w.Body("判定基準：層間変形角 1/" + w.N(c.limits.drift, Quantity::DriftInverse) + " 以下（1/R ≧ " +
           w.N(c.limits.drift, Quantity::DriftInverse) + "）、剛性率 " + w.N(c.limits.stiffness, Quantity::Ratio) +
           " 以上、柱梁耐力比 " + w.N(c.limits.strength, Quantity::Ratio) + " 以上（中間階の接合部）、梁のたわみ L / δ ≧ " +
           w.N(c.limits.deflection, Quantity::DriftInverse) + "、柱の応力度比 1 以下" +
           (c.limits.minRank ? "、幅厚比 " + std::string(RankText(*c.limits.minRank)) + " 以上" : std::string()) +
           "。断面は" +
           OriginText(r.judgement.rowsOrigin) + "。");

    DocTable table;
    table.header = {"検定項目", "位置", "値", "限界値", "判定"};
    // Relative widths, one per header column.
    table.widths = {3, 1.2, 2.2, 1.6, 1};
    table.leftAligned = {true, true, false, false, true};
    // Capacities first (girders, then columns), then each check over the building, top first.
    for (const bool girders : {true, false}) {
        for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
            // As judged: a row beyond the largest section (42) fails whatever its modulus.
            const MemberCapacity& capacity = girders ? s->girderCapacity : s->columnCapacity;
            const double required = capacity.requiredModulus;
            const double chosen = girders ? s->girder.modulus : s->column.modulus;
            const bool ok = capacity.ok;
            table.rows.push_back({T(girders ? "梁 必要Z / 採用Z (cm³)" : "柱 必要Z / 採用Z (cm³)"),
                                  T(girders ? DocumentLevelLabel(s->story, n) : DocumentStoryLabel(s->story)),
                                  T(w.N(required, Quantity::Modulus) + " / " + w.N(chosen, Quantity::Modulus), !ok),
                                  T("必要 ≦ 採用"), T(document::OkText(ok), !ok)});
        }
    }
    // The member checks, top first: column stresses, girder deflection, width-thickness ranks.
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        // Inside this loop, c is the column stress check and hides the conditions. In the next
        // loop, c is the conditions again, which is why c.limits.deflection is read there.
        const ColumnStressCheck& c = s->columnStress;
        // A story whose check is not valid gets no row at all, here and in the deflection and snow
        // loops.
        if (!c.valid) continue;
        table.rows.push_back({T("柱 応力度比（長期 / 短期）"), T(DocumentStoryLabel(s->story)),
                              T(w.N(c.ratioLong, Quantity::Ratio) + " / " + w.N(c.ratioShort, Quantity::Ratio), !c.ok),
                              T("1.000 以下"), T(document::OkText(c.ok), !c.ok)});
    }
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        const GirderDeflectionCheck& g = s->girderDeflection;
        if (!g.valid) continue;
        table.rows.push_back({T("梁 たわみ L / δ"), T(DocumentLevelLabel(s->story, n)),
                              T(w.N(g.spanRatio, Quantity::DriftInverse), !g.ok),
                              T(w.N(c.limits.deflection, Quantity::DriftInverse) + " 以上"),
                              T(document::OkText(g.ok), !g.ok)});
    }
    if (c.limits.minRank) {
        // Girders by the level they carry, columns by their story, as in the capacity rows.
        const std::string least = std::string(RankText(*c.limits.minRank)) + " 以上";
        for (const bool girders : {true, false}) {
            for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
                const bool ok = girders ? s->girderRank.ok : s->columnRank.ok;
                table.rows.push_back({T(girders ? "梁 幅厚比 種別" : "柱 幅厚比 種別"),
                                      T(girders ? DocumentLevelLabel(s->story, n) : DocumentStoryLabel(s->story)),
                                      T(std::string(RankText(girders ? s->girderRank.rank : s->columnRank.rank)), !ok), T(least),
                                      T(document::OkText(ok), !ok)});
            }
        }
    }
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        const SnowCaseCheck& snow = s->snowCase;
        if (!snow.valid) continue;
        // A single row covers both members, so it fails when either the roof girder or the column
        // fails.
        const bool ok = snow.girderOk && snow.columnOk;
        table.rows.push_back({T("積雪時 G+S 応力度比（屋根梁 / 柱）"), T(DocumentStoryLabel(s->story)),
                              T(w.N(snow.girderRatio, Quantity::Ratio) + " / " + w.N(snow.columnRatio, Quantity::Ratio), !ok),
                              T("1.000 以下"), T(document::OkText(ok), !ok)});
    }
    // Always one scope row: "範囲内" or the reason, with an empty limit cell.
    const RouteScope& scope = c.values.scope;
    table.rows.push_back({T("適用範囲"), T("ルート" + c.routeName),
                          T(scope.ok ? "範囲内" : scope.reason, !scope.ok), T(""), T(document::OkText(scope.ok), !scope.ok)});
    // The frame checks are grouped by kind. Each kind is walked in reverse record order, and
    // records of other kinds are skipped.
    for (const CheckKind kind : {CheckKind::Drift, CheckKind::Stiffness, CheckKind::Strength}) {
        for (auto check = r.judgement.checks.rbegin(); check != r.judgement.checks.rend(); ++check) {
            if (check->kind != kind) continue;
            std::vector<DocCell> row = JudgementRow(w, *check, n);
            // When the frame limits are not judged, the row stays as reference: the red is taken
            // off the value, and the limit and the verdict are replaced by cells that are never
            // red.
            if (!c.frameLimitsJudged && row.size() == 5) {
                row[2].missed = false;
                row[3] = T("（ルート1 は判定しない）");
                row[4] = T("参考");
            }
            table.rows.push_back(std::move(row));
        }
    }
    w.Add(std::move(table));
    // The overall verdict comes from judgement.allOk, not from the rows above.
    w.Body(std::string("総合判定：") + (r.judgement.allOk ? "すべての検定値が限界値を満たす（OK）。"
                                                       : "限界値を満たさない検定値がある（NG、赤字）。") +
           "鋼材量 " + w.N(r.judgement.steelMassKg, Quantity::Mass) + " kg（1 スパン分）。");

    // Figure 1 takes the stories in record order, story 1 first, as DocFrame expects; each girder
    // is the one on the level above its story.
    DocFrame frame;
    frame.title = "図 1  架構立面と採用断面";
    for (const StoryRecord& s : r.stories) {
        frame.storyHeights.push_back(s.height);
        frame.heightTexts.push_back(w.N(s.height, Quantity::Length) + " m");
        frame.levelLabels.push_back(DocumentLevelLabel(s.story, n));
        frame.girders.push_back(s.girder.designation);
        frame.columns.push_back("柱 " + s.column.designation);
    }
    frame.spanText = "L = " + w.N(c.spanCalcDirection, Quantity::Length) + " m";
    frame.fixedBase = c.columnBaseType == 2;
    w.Add(std::move(frame));
}

// Chapter 2 as a four-column table. The row helper makes four plain cells, so nothing here is
// drawn red.
void WriteConditions(Writer& w, const CalculationRecord& r)
{
    const RecordConditions& c = r.conditions;
    w.Heading(1, kChapters[1]);
    DocTable table;
    table.header = {"項目", "記号・式", "値", "単位"};
    table.widths = {3, 3, 1.6, 1};
    table.leftAligned = {true, true, false, true};
    const auto row = [&](std::string name, std::string symbol, std::string value, std::string unit) {
        table.rows.push_back({T(std::move(name)), T(std::move(symbol)), T(std::move(value)), T(std::move(unit))});
    };
    row("階数", "n", std::to_string(c.storyCount), "");
    // One row per stored height, numbered from 1: k = 0 gives "1階 階高" with symbol "H1".
    for (std::size_t k = 0; k < c.storyHeights.size(); ++k) {
        row(DocumentStoryLabel(static_cast<int>(k) + 1) + " 階高", "H" + std::to_string(k + 1),
            w.N(c.storyHeights[k], Quantity::Length), "m");
    }
    row("計算方向スパン", "L", w.N(c.spanCalcDirection, Quantity::Length), "m");
    row("短辺方向スパン", "B", w.N(c.spanShortDirection, Quantity::Length), "m");
    if (c.shortSideSpanCount) row("短辺方向スパン数", "m", document::CountText(*c.shortSideSpanCount), "");
    row("負担幅", "B' = B m / (m + 1)", w.N(c.tributaryWidth, Quantity::Length), "m");
    row("建物高さ", "ΣH", w.N(c.totalHeight, Quantity::Length), "m");
    row("設計用一次固有周期", "T = 0.03 ΣH", w.N(c.naturalPeriod, Quantity::Ratio), "s");
    row("Ai 分布の係数", "2T / (1 + 3T)", w.N(c.periodFactor, Quantity::Coefficient), "");
    row("柱の鋼種", document::ColumnGradeText(c), "", "");
    // The strength ratio keeps the F of its tables; the member checks take F in N/mm² as rolled.
    row("柱の基準強度（柱梁耐力比）", "F", w.N(c.columnDesignStrength, Quantity::Stress), w.Unit(Quantity::Stress));
    // The member strength is stored in N/mm². It is divided by kNewtonPerMm2InTonPerCm2 before w.N
    // formats it as a stress in the document's unit.
    row("柱の基準強度（部材の検定）", "F", w.N(c.columnMemberStrengthNmm2 / kNewtonPerMm2InTonPerCm2, Quantity::Stress),
        w.Unit(Quantity::Stress));
    row("梁の基準強度（柱梁耐力比）", "F", w.N(c.girderDesignStrength, Quantity::Stress), w.Unit(Quantity::Stress));
    row("梁の基準強度（部材の検定）", "F", w.N(c.girderMemberStrengthNmm2 / kNewtonPerMm2InTonPerCm2, Quantity::Stress),
        w.Unit(Quantity::Stress));
    // E is always printed in N/mm², whatever the document's units.
    row("鋼材のヤング係数", "E", YoungModulusText(), "N/mm²");
    row("柱脚", "", BaseText(c.columnBaseType), "");
    row("層間変形角の限界", "1/R ≧", w.N(c.limits.drift, Quantity::DriftInverse), "");
    row("剛性率の限界", "Rs ≧", w.N(c.limits.stiffness, Quantity::Ratio), "");
    row("柱梁耐力比の限界", "ΣMpc / ΣMpb ≧", w.N(c.limits.strength, Quantity::Ratio), "");
    row("梁のたわみの限界", "L / δ ≧", w.N(c.limits.deflection, Quantity::DriftInverse), "");
    row("幅厚比の限界", "種別", c.limits.minRank ? std::string(RankText(*c.limits.minRank)) + " 以上" : "判定しない", "");
    w.Add(std::move(table));
    document::WriteConditionSources(w, r);
    // The rounding note depends on the units. In SI, loads and forces get 2 decimals and stresses
    // 1; in tonnes, both get 3. The SI note also explains the M / g used in the formulas.
    w.Note(std::string("数値の丸め：表示の桁で四捨五入する（長さ m は小数 3 桁、荷重・力・モーメントは小数 ") +
           (w.si() ? "2 桁、応力度は小数 1" : "3") +
           " 桁、断面係数は小数 1 桁、比は小数 3 桁、1/R は小数以下切り捨て）。計算は丸めない値で行う。" +
           (w.si() ? "単位は SI（1 t = 9.80665 kN、1 t/cm² = 98.0665 N/mm²）。必要断面係数と層間変形角の式の係数は "
                     "t·m 単位で定めたもので、式にはモーメントを g = 9.80665 kN/t で割った M / g（t·m）を用いる。"
                   : "単位は t（トン重）、t·m、t/m²、t/cm²、cm 系の断面性能。"));
}

// Chapter 7: one row per story, top first, then a total row.
void WriteSteel(Writer& w, const CalculationRecord& r)
{
    const int n = r.conditions.storyCount;
    w.Heading(1, kChapters[6]);
    w.Body("1 スパン分の架構として、各階の柱 1 本（長さ H）とその上の梁 1 本（長さ L）の質量を集計する。"
           "1 m あたりの質量は、梁は呼び寸法のフランジとウェブの板の断面積（フィレットを除く）、柱は断面積 A に、"
           "鋼の密度 7.85 t/m³ を掛けたもの。");
    DocTable table;
    table.header = {"階", "柱", "梁", w.U("鋼材量", Quantity::Mass)};
    table.widths = {1, 3, 3, 1.6};
    table.leftAligned = {true, true, true, false};
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        table.rows.push_back({T(DocumentStoryLabel(s->story)), T(s->column.designation),
                              T(DocumentLevelLabel(s->story, n) + " " + s->girder.designation),
                              w.C(s->steelMassKg, Quantity::Mass)});
    }
    // The total is the judgement's steel mass, not a sum of the rows, so it matches the figure in
    // the summary.
    table.rows.push_back({T("合計"), T(""), T(""), w.C(r.judgement.steelMassKg, Quantity::Mass)});
    w.Add(std::move(table));
}

}  // namespace

namespace document {
std::string OkText(bool ok) { return ok ? "OK" : "NG"; }

std::string ColumnGradeText(const RecordConditions& c)
{
    // The unknown grade choice prints a fixed explanation; any other choice prints the stored
    // grade name.
    if (c.columnGradeChoice == kUnknownColumnGrade) return "不明（耐力比は BCR295 として、部材の検定は F = 235 として）";
    return c.columnSteelGrade;
}

std::string CountText(double count)
{
    char text[64];
    // Whole numbers below 1e15 in magnitude print without decimals ("3"); others use %g ("2.5").
    // NaN fails the equality and goes to %g as well.
    std::snprintf(text, sizeof text, count == std::floor(count) && std::fabs(count) < 1e15 ? "%.0f" : "%g", count);
    return text;
}

std::string TonneMoment(const Writer& w, const std::string& symbol)
{
    // In SI, "M" becomes "(M / g)", the moment in t·m that the rounding note describes.
    return w.si() ? "(" + symbol + " / g)" : symbol;
}
}  // namespace document

// Built once from kChapters on the first call; the returned reference stays valid for the rest of
// the run.
const std::vector<std::string>& DocumentChapterHeadings()
{
    static const std::vector<std::string> headings(std::begin(kChapters), std::end(kChapters));
    return headings;
}

std::string DocumentLevelLabel(int level, int storyCount)
{
    // With 3 stories: level 1 gives "2F", level 2 "3F", level 3 "RF".
    return level == storyCount ? "RF" : std::to_string(level + 1) + "F";
}

// Story 2 gives "2階".
std::string DocumentStoryLabel(int story) { return std::to_string(story) + "階"; }

// The header is filled before the guard, so even a document without a calculation has its title,
// file and date. An empty file name becomes kUnsavedBuilding. The order of the calls below is the
// order of the chapters. Chapters 3 to 6 get their headings here, while the summary, conditions
// and steel writers write their own.
CalculationDocument BuildCalculationDocument(const CalculationRecord& record, const DocumentSettings& settings)
{
    CalculationDocument doc;
    doc.title = "構造計算書（仮定断面）";
    doc.program = settings.program;
    doc.buildingFile = settings.buildingFile.empty() ? kUnsavedBuilding : settings.buildingFile;
    doc.date = settings.date;
    Writer w(doc, settings.units);
    if (record.conditions.storyCount < 1 || record.stories.empty()) {
        w.Body("計算されていないため、計算書はありません。");
        return doc;
    }
    WriteSummary(w, record);
    WriteConditions(w, record);
    w.Heading(1, kChapters[2]);
    document::WriteLoads(w, record);
    w.Heading(1, kChapters[3]);
    document::WriteMoments(w, record);
    w.Heading(1, kChapters[4]);
    document::WriteSections(w, record);
    w.Heading(1, kChapters[5]);
    document::WriteChecks(w, record);
    document::WriteMemberChecks(w, record);
    WriteSteel(w, record);
    // The hand method judges; the analysis of the whole frame stands beside it.
    WriteFrameAnalysis(doc, settings.units, kChapters[7], record, false);
    return doc;
}

}  // namespace tavro
