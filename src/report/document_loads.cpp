// The document's chapters on loads, seismic forces and design moments: a table per level or
// story, each formula once with its symbols and units, the evening-out as before → after.
#include <algorithm>

#include "report/calculation_document_builder.h"
#include "report/document_parts.h"

namespace tavro::document {
namespace {

// The level's label comes from DocumentLevelLabel, which also takes the story count n.
std::string LevelText(const LevelRecord& level, int n) { return DocumentLevelLabel(level.level, n); }

// One index names both the story and the level, so story k's row reads as DocumentStoryLabel(k) /
// DocumentLevelLabel(k, n).
std::string StoryAndLevel(int story, int n) { return DocumentStoryLabel(story) + " / " + DocumentLevelLabel(story, n); }

// Both values are rounded as moments in the writer's units and joined by an arrow. A row the
// evening did not change shows the same number twice.
std::string BeforeAfter(const Writer& w, double before, double after)
{
    return w.N(before, Quantity::Moment) + " → " + w.N(after, Quantity::Moment);
}

// Story k's seismic shares as "a" and "b" (the base factor written out where it applies).
std::string ShareText(const Writer& w, double share, double factor)
{
    // The share is rounded as a Ratio, to 3 decimals in both unit systems.
    std::string text = w.N(share, Quantity::Ratio);
    // The factor is written only when it differs from exactly 1. For example, share 0.65 with
    // factor 1.4 gives "0.650 × 1.400", and with factor 1 gives "0.650".
    if (factor != 1) text += " × " + w.N(factor, Quantity::Ratio);
    return text;
}

// Wind forces and story shears beside the seismic ones, and which governs each story's members.
void WriteWindShears(Writer& w, const CalculationRecord& r)
{
    const ConditionValues& v = r.conditions.values;
    // The function returns before writing its heading, so without wind design the whole section
    // 3.3 is absent, not written empty.
    if (!r.conditions.design.wind) return;
    const int n = r.conditions.storyCount;
    const std::string force = w.Unit(Quantity::Force);
    w.Heading(2, "3.3 風圧力と層せん断力");
    // q is converted and rounded as a Load, so in SI it is printed in kN/m² like the table's
    // forces are in kN.
    w.Formula("P(k) = q × 1.2 × B' × (H(k) / 2 + H(k+1) / 2)（屋上は H(n) / 2）、Qw(k) = P(k) + … + P(n)  [" + force +
              "]  q = " + w.N(v.windPressure, Quantity::Load) + " " + w.Unit(Quantity::Load));
    // This rule explains the last column: members take the larger of Q and Qw, while drift stays
    // on the seismic Q.
    w.Formula("部材の設計には階ごとに Q と Qw の大きい方を用いる。層間変形角は地震時の Q による。");
    DocTable table;
    table.header = {"階 / 床", w.U("P", Quantity::Force), w.U("風 Qw", Quantity::Force), w.U("地震 Q", Quantity::Force),
                    "部材の設計"};
    table.widths = {1.3, 1.2, 1.2, 1.2, 1.4};
    table.leftAligned = {true, false, false, false, true};
    // Rows run from the record's last level to its first, in the same order as the load and shear
    // tables of 3.1 and 3.2.
    for (auto level = r.levels.rbegin(); level != r.levels.rend(); ++level) {
        // Level k reads stories[k − 1]. A level 0 becomes a huge index after the cast, and like
        // any level past the end of stories, it fails the bound check on the next line. Such a row
        // is labelled seismic.
        const auto story = static_cast<std::size_t>(level->level - 1);
        const bool wind = story < r.stories.size() && r.stories[story].windGoverns;
        table.rows.push_back({T(StoryAndLevel(level->level, n)), w.C(level->windForce, Quantity::Force),
                              w.C(level->windShear, Quantity::Force), w.C(level->storyShear, Quantity::Force),
                              T(wind ? "風" : "地震")});
    }
    w.Add(std::move(table));
}

}  // namespace

// The call writes 3.1, then 3.2, then 3.3 (only with wind). The headings are fixed strings, so the
// numbering depends on this call order.
void WriteLoads(Writer& w, const CalculationRecord& r)
{
    const int n = r.conditions.storyCount;
    const std::string load = w.Unit(Quantity::Load);
    const std::string force = w.Unit(Quantity::Force);
    w.Heading(2, "3.1 床荷重");
    // Only the rule stated here changes with the units. The SI text gives the special load times
    // 9.80665 / 1000, and the tonne text gives it divided by 1000. The table values come from the
    // record and are converted by the writer.
    w.Formula("qF = DL + LLF（架構用）、qE = DL + LLE（地震用）  DL：固定荷重、LL：積載荷重 [" + load + "]。特殊荷重は" +
              (w.si() ? "入力値（kg/m²）× 9.80665 / 1000 を LLE (kN/m²)" : "入力値（kg/m²）の 1/1000 を LLE (t/m²)") +
              " とし、LLF = 2.001 × LLE。");
    DocTable loads;
    loads.header = {"床", "仕上", "用途", w.U("DL", Quantity::Load), w.U("LLF", Quantity::Load),
                    w.U("LLE", Quantity::Load), w.U("qF", Quantity::Load), w.U("qE", Quantity::Load)};
    loads.widths = {0.8, 3.6, 1.8, 1, 1, 1, 1, 1};
    loads.leftAligned = {true, true, true, false, false, false, false, false};
    for (auto level = r.levels.rbegin(); level != r.levels.rend(); ++level) {
        // An empty entered finish or use falls back to its label, so a level with nothing entered
        // still shows a name.
        loads.rows.push_back({T(LevelText(*level, n)), T(level->finish.empty() ? level->finishLabel : level->finish),
                              T(level->use.empty() ? level->useLabel : level->use), w.C(level->deadLoad, Quantity::Load),
                              w.C(level->frameLiveLoad, Quantity::Load), w.C(level->seismicLiveLoad, Quantity::Load),
                              w.C(level->frameLoad, Quantity::Load), w.C(level->seismicLoad, Quantity::Load)});
    }
    w.Add(std::move(loads));

    w.Heading(2, "3.2 地震用重量と層せん断力");
    // The 0.1 wall load passes through w.N, so it is converted and rounded as a Load. It prints
    // "0.100" in tonne units and 0.1 × 9.80665 = 0.980665 → "0.98" in SI.
    w.Formula("w = L × qE × B' + " + w.N(0.1, Quantity::Load) + " × B' × H × k  [" + force + "]  外壁 " +
              w.N(0.1, Quantity::Load) + " " + load + "、k：屋上 1.5、一般階 2");
    w.Formula("W(k) = w(k) + w(k+1) + … + w(n)、α(k) = W(k) / W(1)");
    const ConditionValues& v = r.conditions.values;
    // Z, Rt and C0 are written as Ratios to 3 decimals, and Ci in the table as a Coefficient to 4.
    w.Formula("Ai = 1 + (1/√α − α) × 2T / (1 + 3T)（1 階は 1）、Ci = Z × Rt × Ai × C0 = " + w.N(v.Z, Quantity::Ratio) +
              " × " + w.N(v.Rt, Quantity::Ratio) + " × Ai × " + w.N(v.C0, Quantity::Ratio) + "、Q(k) = Ci × W(k)  [" +
              force + "]");
    DocTable shears;
    shears.header = {"階 / 床", w.U("L·qE·B'", Quantity::Force), w.U("外壁", Quantity::Force),
                     w.U("w", Quantity::Force), w.U("W", Quantity::Force), "α", "Ai", "Ci", w.U("Q", Quantity::Force)};
    shears.widths = {1.3, 1.1, 1, 1, 1.1, 0.9, 0.9, 0.9, 1.1};
    for (auto level = r.levels.rbegin(); level != r.levels.rend(); ++level) {
        shears.rows.push_back({T(StoryAndLevel(level->level, n)), w.C(level->floorWeight, Quantity::Force),
                               w.C(level->wallWeight, Quantity::Force), w.C(level->weight, Quantity::Force),
                               w.C(level->cumulativeWeight, Quantity::Force), w.C(level->weightRatio, Quantity::Ratio),
                               w.C(level->Ai, Quantity::Ratio), w.C(level->shearCoefficient, Quantity::Coefficient),
                               w.C(level->storyShear, Quantity::Force)});
    }
    w.Add(std::move(shears));
    // Wind follows the seismic table because its table sets Qw beside the storyShear of 3.2.
    WriteWindShears(w, r);
}

// The call writes the girders (4.1), the columns (4.2) and then a chart of both design moments
// after evening.
void WriteMoments(Writer& w, const CalculationRecord& r)
{
    const int n = r.conditions.storyCount;
    const std::string moment = w.Unit(Quantity::Moment);
    w.Heading(2, "4.1 梁");
    w.Formula("鉛直荷重時 C = B × qF × L² / 15、地震時 = 直下の柱の柱頭 + 直上の柱の柱脚（屋上は最上階の柱の柱頭）  [" +
              moment + "]");
    w.Formula("設計用 M = max(鉛直 + 地震時, 1.5 × 鉛直)");
    // The paragraph defines the evening shown in the "before → after" columns. Both values are
    // stored in the record and are not recomputed here.
    w.Body("均し：下の階の設計用モーメントを上の階の値より小さくしない操作。1 階から順に、各階の値が直上の階の値"
           "（均し前）を下回るときは直上の値とする。表の「均し前 → 後」はその前後の値。");
    DocTable girders;
    girders.header = {"床", w.U("鉛直 C", Quantity::Moment), w.U("地震時", Quantity::Moment),
                      w.U("設計用 均し前 → 後", Quantity::Moment)};
    girders.widths = {1, 1.4, 1.4, 2.6};
    // Girder rows are labelled by level, using the story's own index, and listed top first.
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        girders.rows.push_back({T(DocumentLevelLabel(s->story, n)), w.C(s->girderVerticalMoment, Quantity::Moment),
                                w.C(s->girderSeismicMoment, Quantity::Moment),
                                T(BeforeAfter(w, s->girderDesignMomentBeforeEvening, s->girderDesignMoment))});
    }
    w.Add(std::move(girders));

    w.Heading(2, "4.2 柱");
    w.Formula("鉛直荷重時：柱頭 C(k) / 2（最上階は C(n)）、柱脚 C(k−1) / 2（1 階は固定で柱頭の 1/2、ピンで 0）  [" + moment + "]");
    w.Formula("地震時：層モーメント M = Q × H / 2 の柱頭 a × M、柱脚 b × M（最上階 a = 0.65、b = 0.5、中間階 0.6、"
              "0.55、1 階 固定 0.5、0.65（STKR400 は柱脚 × 1.4）、ピン 1、0）");
    w.Formula("設計用：柱頭・柱脚それぞれ max(鉛直 + 地震時, 1.5 × 鉛直) の大きい方。均しは梁と同じ。");
    DocTable seismic;
    seismic.header = {"階", w.U("M = QH/2", Quantity::Moment), "a", "b", w.U("柱頭 鉛直", Quantity::Moment),
                      w.U("柱脚 鉛直", Quantity::Moment), w.U("柱頭 地震時", Quantity::Moment),
                      w.U("柱脚 地震時", Quantity::Moment)};
    seismic.widths = {0.8, 1.2, 0.8, 1.2, 1.1, 1.1, 1.1, 1.1};
    DocTable design;
    design.header = {"階", w.U("柱頭 設計用", Quantity::Moment), w.U("柱脚 設計用", Quantity::Moment),
                     w.U("設計用 均し前 → 後", Quantity::Moment)};
    design.widths = {1, 1.4, 1.4, 2.6};
    // One loop fills both column tables, so their rows stay in the same order, story for story.
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        seismic.rows.push_back({T(DocumentStoryLabel(s->story)), w.C(s->storyShearMoment, Quantity::Moment),
                                T(ShareText(w, s->seismicShareTop, 1)), T(ShareText(w, s->seismicShareBottom, s->baseFactor)),
                                w.C(s->columnTopVerticalMoment, Quantity::Moment),
                                w.C(s->columnBottomVerticalMoment, Quantity::Moment),
                                w.C(s->columnTopSeismicMoment, Quantity::Moment),
                                w.C(s->columnBottomSeismicMoment, Quantity::Moment)});
        design.rows.push_back({T(DocumentStoryLabel(s->story)), w.C(s->columnTopDesignMoment, Quantity::Moment),
                               w.C(s->columnBottomDesignMoment, Quantity::Moment),
                               T(BeforeAfter(w, s->columnDesignMomentBeforeEvening, s->columnDesignMoment))});
    }
    // The seismic and column-end table comes before the design table, in the order its formulas
    // above are stated.
    w.Add(std::move(seismic));
    w.Add(std::move(design));

    DocChart chart;
    chart.title = "図 2  設計用曲げモーメント（均し後）";
    chart.axis = "M (" + moment + ")";
    ChartSeries girder;
    girder.name = "梁（床）";
    ChartSeries column;
    column.name = "柱（階）";
    // Chart rows follow the tables' top-first order.
    for (auto s = r.stories.rbegin(); s != r.stories.rend(); ++s) {
        chart.rowLabels.push_back(StoryAndLevel(s->story, n));
        // A bar's length uses the converted but unrounded value, while its label is rounded. For
        // example, 12.3456 t·m in SI gives a bar of 121.0686… and the label "121.07".
        girder.values.push_back(InUnits(s->girderDesignMoment, Quantity::Moment, w.units()));
        girder.labels.push_back(w.N(s->girderDesignMoment, Quantity::Moment));
        column.values.push_back(InUnits(s->columnDesignMoment, Quantity::Moment, w.units()));
        column.labels.push_back(w.N(s->columnDesignMoment, Quantity::Moment));
    }
    chart.series = {std::move(girder), std::move(column)};
    w.Add(std::move(chart));
}

}  // namespace tavro::document
