// The chapter on the frame analysis: text, load table, four drawings and the comparison with
// the hand method, story by story and line by line.
#include "report/document_frame.h"

#include <algorithm>
#include <cmath>

#include "report/calculation_document_builder.h"
#include "report/document_parts.h"

namespace tavro {
namespace {

using document::T;
using document::Writer;

std::string LineLabel(int line) { return "X" + std::to_string(line + 1); }

// Returns null when the hand method has no record for the story. Such stories are left out of the
// comparison tables.
const StoryRecord* HandStory(const CalculationRecord& r, int story)
{
    for (const StoryRecord& s : r.stories) {
        if (s.story == story) return &s;
    }
    return nullptr;
}

// analysis / hand of two magnitudes; "—" where the hand value is zero.
DocCell Ratio(const Writer& w, double analysis, double hand)
{
    // Written as !(x > 0) so that a NaN hand value also gives "—" instead of a ratio.
    if (!(std::fabs(hand) > 0)) return T("—");
    return w.C(std::fabs(analysis) / std::fabs(hand), Quantity::Ratio);
}

// Builds the geometry and labels shared by every drawing. Level k runs 1..n, with n taken from the
// analysed heights.
DocFrameDiagram Drawing(const Writer& w, const CalculationRecord& r, const FrameAnalysis& a, FrameDiagramKind kind,
                        std::string title)
{
    DocFrameDiagram d;
    d.kind = kind;
    d.title = std::move(title);
    d.spans = a.spans;
    d.heights = a.heights;
    for (double span : a.spans) d.spanTexts.push_back(w.N(span, Quantity::Length));
    for (double h : a.heights) d.heightTexts.push_back(w.N(h, Quantity::Length));
    const int n = static_cast<int>(a.heights.size());
    for (int k = 1; k <= n; ++k) d.levelLabels.push_back(DocumentLevelLabel(k, n));
    d.fixedBase = r.conditions.columnBaseType == 2;
    return d;
}

void WriteDrawings(Writer& w, const CalculationRecord& r, const FrameAnalysis& a)
{
    const std::string moment = w.Unit(Quantity::Moment);
    DocFrameDiagram frame = Drawing(w, r, a, FrameDiagramKind::Elevation, "図 5  解析した架構（縮尺どおり、寸法 m）");
    frame.note = "節点は各通りと各床に置き、部材は材軸（柱・梁の中心線）で結ぶ。";
    w.Add(std::move(frame));

    DocFrameDiagram deformed = Drawing(w, r, a, FrameDiagramKind::Deformed, "図 6  K による変形");
    // The scale comes from the largest sway of any node, while the note reports the largest sway
    // among nodes on the top level.
    double largest = 0;
    double roof = 0;
    for (const FrameNode& node : a.nodes) {
        deformed.nodes.push_back({node.K.ux, node.K.uy, node.K.rz});
        largest = std::max(largest, std::fabs(node.K.ux));
        if (node.level == static_cast<int>(a.heights.size())) roof = std::max(roof, std::fabs(node.K.ux));
    }
    double height = 0;
    for (double h : a.heights) height += h;
    // Uses the total frame height. Example: 12 m and 8 mm give ×100.
    deformed.displacementScale = DisplacementMagnification(largest, height);
    char scale[64];
    std::snprintf(scale, sizeof scale, "%.0f", deformed.displacementScale);
    deformed.note = "変位は " + std::string(scale) + " 倍に拡大して描く（架構は縮尺どおり）。屋上の水平変位 " +
                    w.N(roof, Quantity::Deflection) + " mm。";
    w.Add(std::move(deformed));

    // G is drawn first as figure 7, then K as figure 8.
    for (const bool seismic : {false, true}) {
        DocFrameDiagram m = Drawing(w, r, a, FrameDiagramKind::Moment,
                                    seismic ? "図 8  K による曲げモーメント（M 図）" : "図 7  G による曲げモーメント（M 図）");
        for (const FrameColumn& c : a.columns) {
            const auto& f = seismic ? c.K : c.G;
            // Columns carry no load along their length, so the mid value is the average of the two
            // ends and has no label.
            m.columns.push_back({InUnits(f.momentBottom, Quantity::Moment, w.units()), 0,
                                 InUnits(f.momentTop, Quantity::Moment, w.units()), w.N(f.momentBottom, Quantity::Moment), "",
                                 w.N(f.momentTop, Quantity::Moment)});
            m.columns.back().mid = (m.columns.back().start + m.columns.back().end) / 2;
        }
        for (const FrameGirder& g : a.girders) {
            const auto& f = seismic ? g.K : g.G;
            m.girders.push_back({InUnits(f.momentLeft, Quantity::Moment, w.units()),
                                 InUnits(f.momentMid, Quantity::Moment, w.units()),
                                 InUnits(f.momentRight, Quantity::Moment, w.units()), w.N(f.momentLeft, Quantity::Moment),
                                 seismic ? "" : w.N(f.momentMid, Quantity::Moment), w.N(f.momentRight, Quantity::Moment)});
        }
        m.note = "M は引張側に描き、値は " + moment + "。縦距は図ごとに最大の値に合わせる。";
        w.Add(std::move(m));
    }
}

void WriteComparison(Writer& w, const CalculationRecord& r, const FrameAnalysis& a, const std::string& number)
{
    const int n = static_cast<int>(a.heights.size());
    w.Heading(2, number + ".1 解析と略算の比較");
    w.Body("略算は 1 スパンの門形架構の式（6.2 と 4.2）。比 = 解析 / 略算（変形角と曲げモーメントの大きさ）。"
           "比が 1 を超えるところは略算が危険側。");
    DocTable drift;
    drift.header = {"階", "通り", "解析 1/R", "略算 1/R", "比"};
    drift.widths = {1, 1, 1.4, 1.4, 1};
    drift.leftAligned = {true, true, false, false, false};
    DocTable columns;
    columns.header = {"階", "通り", w.U("柱頭 M 解析", Quantity::Moment), w.U("柱頭 M 略算", Quantity::Moment), "比",
                      w.U("柱脚 M 解析", Quantity::Moment), w.U("柱脚 M 略算", Quantity::Moment), "比"};
    columns.widths = {0.8, 0.8, 1.3, 1.3, 0.8, 1.3, 1.3, 0.8};
    columns.leftAligned = {true, true, false, false, false, false, false, false};
    // Stories are walked from the last analysis record to the first, with one drift row per frame
    // line.
    for (auto s = a.stories.rbegin(); s != a.stories.rend(); ++s) {
        const StoryRecord* hand = HandStory(r, s->story);
        if (!hand) continue;
        for (std::size_t line = 0; line < s->lineDriftInverses.size(); ++line) {
            const double inverse = s->lineDriftInverses[line];
            drift.rows.push_back({T(DocumentStoryLabel(s->story)), T(LineLabel(static_cast<int>(line))),
                                  T("1/" + w.N(inverse, Quantity::DriftInverse)),
                                  T("1/" + w.N(hand->driftInverse, Quantity::DriftInverse)),
                                  inverse > 0 ? w.C(hand->driftInverse / inverse, Quantity::Ratio) : T("—")});
        }
        for (const FrameColumn& c : a.columns) {
            if (c.story != s->story) continue;
            columns.rows.push_back({T(DocumentStoryLabel(c.story)), T(LineLabel(c.line)), w.C(c.K.momentTop, Quantity::Moment),
                                    w.C(hand->columnTopSeismicMoment, Quantity::Moment),
                                    Ratio(w, c.K.momentTop, hand->columnTopSeismicMoment),
                                    w.C(c.K.momentBottom, Quantity::Moment),
                                    w.C(hand->columnBottomSeismicMoment, Quantity::Moment),
                                    Ratio(w, c.K.momentBottom, hand->columnBottomSeismicMoment)});
        }
    }
    w.Add(std::move(drift));
    w.Note("解析の 1/R は各通りの層間変位 δ から H / δ、略算は 6.2 の 1/R。柱と梁の M は K によるもの（略算は地震時）。");
    w.Add(std::move(columns));

    DocTable girders;
    girders.header = {"床", "スパン", w.U("M 左 解析", Quantity::Moment), w.U("M 右 解析", Quantity::Moment),
                      w.U("略算", Quantity::Moment), "比"};
    girders.widths = {0.8, 0.8, 1.3, 1.3, 1.3, 0.8};
    girders.leftAligned = {true, true, false, false, false, false};
    // Girder rows run from level n down to 1, matching each girder's story number to the level.
    for (int level = n; level >= 1; --level) {
        const StoryRecord* hand = HandStory(r, level);
        if (!hand) continue;
        for (const FrameGirder& g : a.girders) {
            if (g.story != level) continue;
            // Example: end moments of −42 and 38 give 42 for the ratio.
            const double larger = std::max(std::fabs(g.K.momentLeft), std::fabs(g.K.momentRight));
            girders.rows.push_back({T(DocumentLevelLabel(level, n)), T(std::to_string(g.span)),
                                    w.C(g.K.momentLeft, Quantity::Moment), w.C(g.K.momentRight, Quantity::Moment),
                                    w.C(hand->girderSeismicMoment, Quantity::Moment),
                                    Ratio(w, larger, hand->girderSeismicMoment)});
        }
    }
    w.Add(std::move(girders));
    w.Note("梁の比は両端の大きい方の M / 略算の地震時モーメント（4.1、直下の柱の柱頭と直上の柱の柱脚の和）。");
}

}  // namespace

// Picks the largest 1, 2 or 5 × 10^k with largest × magnification ≤ height / 10. Example: 12 m and
// 8 mm give rough = 150, so the result is 100. A rough value of 450 gives 200.
double DisplacementMagnification(double largestMm, double heightM)
{
    // A zero, negative, NaN or infinite input leaves the displacements unscaled.
    if (!(largestMm > 0) || !(heightM > 0) || !std::isfinite(largestMm) || !std::isfinite(heightM)) return 1;
    const double rough = heightM * 1000 / 10 / largestMm;
    // Displacements are never shrunk: a magnification of 1 or less becomes 1.
    if (rough <= 1) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double magnification = power;
    for (double factor : {2.0, 5.0}) {
        if (factor * power <= rough) magnification = factor * power;
    }
    return magnification;
}

void WriteFrameAnalysis(CalculationDocument& document, DocumentUnits units, const std::string& heading,
                        const CalculationRecord& r, bool judged)
{
    const FrameAnalysis& a = r.frame;
    // When the analysis did not succeed, nothing is written, not even the heading.
    if (!a.ok) return;
    Writer w(document, units);
    const int n = static_cast<int>(a.heights.size());
    w.Heading(1, heading);
    w.Body(std::string("計算方向の架構全体（") + std::to_string(a.spans.size()) + " スパン、" + std::to_string(n) +
           " 層）を剛性法で解く。部材は中心線で結び、材端は剛接合、軸方向変形を考え、せん断変形・剛域・P-Δ 効果は考えない。"
           "ヤング係数 E = 205\u00a0000 N/mm²、断面積 A と断面二次モーメント I（強軸）は各階の採用断面のもの。柱脚は" +
           (r.conditions.columnBaseType == 2 ? "固定" : "ピン") + "。" +
           (judged ? "この計算書の判定は、この解析の値による。" : "判定は略算（1 スパンの門形架構の式）により、解析は参考として示す。"));
    w.Formula("G（長期）：各床の梁に等分布荷重 w = qF × B（屋上は屋上の qF）  [" + w.Unit(Quantity::LineLoad) + "]");
    w.Formula("K（地震時）：各床に P(k) = Q(k) − Q(k+1)（屋上の上は 0）を各通りの節点に等分して加力方向（+x）に加える  [" +
              w.Unit(Quantity::Force) + "]。Q は全スパンの床の重量による。短期は G + K と G − K。");
    DocTable loads;
    loads.header = {"床", w.U("G：w", Quantity::LineLoad), w.U("K：P", Quantity::Force), w.U("Q（直下の階）", Quantity::Force)};
    loads.widths = {1, 1.4, 1.4, 1.4};
    for (int k = n; k >= 1; --k) {
        // Level k reads index k − 1. When a vector is shorter than the level count, the cell shows
        // "—".
        const auto i = static_cast<std::size_t>(k - 1);
        const auto value = [&](const std::vector<double>& values, Quantity q) {
            return i < values.size() ? w.C(values[i], q) : T("—");
        };
        loads.rows.push_back({T(DocumentLevelLabel(k, n)), value(a.gravityLoads, Quantity::LineLoad),
                              value(a.lateralForces, Quantity::Force), value(a.storyShears, Quantity::Force)});
    }
    w.Add(std::move(loads));
    WriteDrawings(w, r, a);
    // The section number is the heading text before its first '.'. Example: "8. 架構解析" gives "8",
    // so the subsection is "8.1". A heading with no '.' is used whole.
    WriteComparison(w, r, a, heading.substr(0, heading.find('.')));
}

}  // namespace tavro
