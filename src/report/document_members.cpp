// The document's section on the member checks of the rows checked: the interior column's
// stresses under long- and short-term load, the girders' long-term deflection and the
// width-thickness ranks, each with its terms; a value that misses is red.
#include <cmath>

#include "report/calculation_document_builder.h"
#include "report/document_parts.h"

namespace tavro::document {
namespace {

// The value is printed as a DriftInverse, which keeps only the whole part: a limit of 250.9 prints
// "250". The unit system does not matter here because this kind is never converted.
std::string N0(double value) { return Number(value, Quantity::DriftInverse, DocumentUnits::Tonne); }

// An invalid check shows a dash in place of a rank.
std::string RankOf(bool valid, WidthThicknessRank rank) { return valid ? std::string(RankText(rank)) : "—"; }

}  // namespace

void WriteMemberChecks(Writer& w, const CalculationRecord& r)
{
    const int n = r.conditions.storyCount;
    const DesignTargets& limits = r.conditions.limits;
    w.Heading(2, "6.5 部材の検定");
    // The sentence depends on whether a minimum rank is set. With one, it names the rank that is
    // accepted.
    w.Body(std::string("中柱の応力度、梁の長期たわみ、幅厚比の種別。") +
           (limits.minRank ? "幅厚比は " + std::string(RankText(*limits.minRank)) + " 以上を可とする。"
                           : "幅厚比の種別は示すのみで判定しない。"));
    w.Formula("柱：N = 中柱の長期軸力（架構用の荷重の累計）、i = √(I / A)、λ = lk / i（lk = 階高）、"
              "Λ = √(π²E / 0.6F)（E：ヤング係数、F：部材の検定の基準強度）、fc：長期許容圧縮応力度、fb = F / 1.5");
    w.Formula("長期 σc / fc + σb / fb ≦ 1（σb = ML / Z、ML：鉛直荷重時の柱モーメントの大きい方）、"
              "短期 σc / 1.5fc + σb / 1.5fb ≦ 1（σb = MS / Z、MS：設計用モーメント）");
    DocTable axial;
    axial.header = {"階", "柱", w.U("N", Quantity::Force), "i (cm)", "λ", "Λ", w.U("σc", Quantity::Stress),
                    w.U("fc", Quantity::Stress), w.U("fb", Quantity::Stress)};
    axial.widths = {0.7, 2, 1, 0.8, 0.8, 0.8, 1, 1, 1};
    axial.leftAligned = {true, true, false, false, false, false, false, false, false};
    DocTable bending;
    bending.header = {"階", w.U("ML", Quantity::Moment), w.U("σb 長期", Quantity::Stress), "長期の比",
                      w.U("MS", Quantity::Moment), w.U("σb 短期", Quantity::Stress), "短期の比", "判定"};
    bending.widths = {0.7, 1, 1, 0.9, 1, 1, 0.9, 0.7};
    bending.leftAligned = {true, false, false, false, false, false, false, true};
    // A story whose column check is invalid is skipped in both tables, so the axial and bending
    // rows stay paired, story for story.
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        const ColumnStressCheck& c = s->columnStress;
        if (!c.valid) continue;
        // A ratio of exactly 1 passes. A NaN ratio fails the comparison, so it is marked missed
        // and Number prints it as "—".
        const bool longOk = c.ratioLong <= 1;
        const bool shortOk = c.ratioShort <= 1;
        axial.rows.push_back({T(DocumentStoryLabel(s->story)), T(s->column.designation), w.C(c.axialForce, Quantity::Force),
                              w.C(c.radiusOfGyration, Quantity::Radius), w.C(c.slenderness, Quantity::Slenderness),
                              w.C(c.limitSlenderness, Quantity::Slenderness), w.C(c.axialStress, Quantity::Stress),
                              w.C(c.compressionLong, Quantity::Stress), w.C(c.bendingLong, Quantity::Stress)});
        bending.rows.push_back({T(DocumentStoryLabel(s->story)), w.C(c.momentLong, Quantity::Moment),
                                w.C(c.bendingStressLong, Quantity::Stress), w.C(c.ratioLong, Quantity::Ratio, !longOk),
                                w.C(c.momentShort, Quantity::Moment), w.C(c.bendingStressShort, Quantity::Stress),
                                w.C(c.ratioShort, Quantity::Ratio, !shortOk), T(OkText(c.ok), !c.ok)});
    }
    w.Add(std::move(axial));
    w.Add(std::move(bending));

    // The limit L / δ is printed through N0 as a whole number.
    w.Formula("梁のたわみ：δ = 5w(L²)² / 384EI − CL² / 8EI（w = B × qF、C：鉛直荷重時の端部モーメント）、L / δ ≧ " +
              N0(limits.deflection));
    DocTable deflection;
    deflection.header = {"床", "梁", w.U("w", Quantity::LineLoad), w.U("C", Quantity::Moment), "I (cm4)",
                         "δ (mm)", "L / δ", "判定"};
    deflection.widths = {0.7, 2, 1, 1, 1, 0.9, 0.9, 0.7};
    deflection.leftAligned = {true, true, false, false, false, false, false, true};
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        const GirderDeflectionCheck& g = s->girderDeflection;
        // Girders without a valid deflection check are left out of the table.
        if (!g.valid) continue;
        deflection.rows.push_back({T(DocumentLevelLabel(s->story, n)), T(s->girder.designation),
                                   w.C(g.load, Quantity::LineLoad), w.C(g.endMoment, Quantity::Moment),
                                   w.C(g.inertia, Quantity::Inertia), w.C(g.deflectionMm, Quantity::Deflection),
                                   w.C(g.spanRatio, Quantity::DriftInverse, !g.ok), T(OkText(g.ok), !g.ok)});
    }
    w.Add(std::move(deflection));

    w.Formula("幅厚比：角形鋼管 B / t（FA 33、FB 37、FC 48）、H 形鋼 フランジ (B/2) / tf（9、11、15.5）・"
              "ウェブ (H − 2tf) / tw（60、65、71）、いずれも × √(235 / F)。梁は悪い方の種別。");
    // Girders by the level they carry, columns by their story: a table each.
    DocTable girderRanks;
    girderRanks.header = {"床", "梁", "フランジ (B/2) / tf", "ウェブ (H − 2tf) / tw", "種別"};
    girderRanks.widths = {0.7, 2, 1.2, 1.2, 0.8};
    girderRanks.leftAligned = {true, true, false, false, true};
    DocTable columnRanks;
    columnRanks.header = {"階", "柱", "B / t", "種別"};
    columnRanks.widths = {0.7, 2, 1.2, 0.8};
    columnRanks.leftAligned = {true, true, false, true};
    // Unlike the stress and deflection tables, the rank tables keep a row for every story. Cells
    // of an invalid check show dashes.
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        const ColumnRankCheck& c = s->columnRank;
        const GirderRankCheck& g = s->girderRank;
        girderRanks.rows.push_back({T(DocumentLevelLabel(s->story, n)), T(s->girder.designation),
                                    g.valid ? w.C(g.flange.ratio, Quantity::Slenderness) : T("—"),
                                    g.valid ? w.C(g.web.ratio, Quantity::Slenderness) : T("—"),
                                    T(RankOf(g.valid, g.rank), !g.ok)});
        columnRanks.rows.push_back({T(DocumentStoryLabel(s->story)), T(s->column.designation),
                                    c.valid ? w.C(c.wall.ratio, Quantity::Slenderness) : T("—"),
                                    T(RankOf(c.valid, c.rank), !c.ok)});
    }
    w.Add(std::move(girderRanks));
    w.Add(std::move(columnRanks));
}

}  // namespace tavro::document
