// Judgement of the check values and the frame's steel mass.
#include "engine/design_judgement.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/calculation.h"
#include "model/section_catalogue.h"

namespace tavro {
namespace {

// Catalogue rows are numbered from 1 to kCatalogueRows.
bool IsRow(int r) { return r >= 1 && r <= kCatalogueRows; }

std::string Number(const char* format, double v)
{
    char text[48];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// Ratios rounded up and span ratios rounded down, so a failing value never reads as passing.
std::string Up(double v) { return std::isfinite(v) ? Number("%.2f", std::ceil(v * 100 - 1e-9) / 100) : "-"; }
// The 1e-9 nudge keeps a value such as 299.9999999999 from printing as 299. Values that are not
// finite print as "-".
std::string Down(double v) { return std::isfinite(v) ? Number("%.0f", std::floor(v + 1e-9)) : "-"; }

std::string DeflectionReason(const GirderDeflectionCheck& d, double limit)
{
    if (!d.valid) return "たわみを計算できません";
    return "たわみ L/" + Down(d.spanRatio) + "（限界 L/" + Number("%g", limit) + "）";
}

std::string StressReason(const ColumnStressCheck& c)
{
    if (!c.valid) return "応力度を計算できません";
    return "応力度の検定比 長期 " + Up(c.ratioLong) + "・短期 " + Up(c.ratioShort) + "（限界 1.0）";
}

// With no minimum rank, the required part is left empty.
std::string RankReason(WidthThicknessRank rank, std::optional<WidthThicknessRank> minimum)
{
    return "幅厚比 " + std::string(RankText(rank)) + "（" + (minimum ? std::string(RankText(*minimum)) : "") + " 以上が必要）";
}

std::string GirderStressReason(const GirderStressCheck& g)
{
    if (!g.valid) return "架構解析の応力度を計算できません";
    return "応力度比（架構解析） 曲げ " + Up(g.bendingRatio) + "・せん断 " + Up(g.shearRatio) + "（限界 1.0）";
}

std::string SnowReason(double ratio) { return "積雪時の検定比 " + Up(ratio) + "（限界 1.0）"; }

// The verdict is OK only when there are no reasons; otherwise the reasons are joined with "、".
MemberVerdict Verdict(const std::vector<std::string>& reasons)
{
    MemberVerdict v;
    v.ok = reasons.empty();
    for (const std::string& r : reasons) v.reason += (v.reason.empty() ? "" : "、") + r;
    return v;
}

}  // namespace

DesignJudgement JudgeDesign(const DesignState& s, const DesignTargets& targets)
{
    DesignJudgement j;
    if (!HasValidStoryCount(s)) return j;
    const int n = s.storyCount;
    const bool frame = s.analysisMode == AnalysisMode::Frame;
    // The frame is analysed once per call, only in frame mode, and shared by every story.
    const FrameAnalysis analysis = frame ? AnalyseFrame(s) : FrameAnalysis{};
    j.scope = s.conditionValues.scope;
    j.frameLimitsJudged = JudgesFrameLimits(s.conditions.route);
    // The result starts from the route's scope, so a building out of scope is never allOk.
    j.allOk = j.scope.ok;
    for (int i = 1; i <= n; ++i) {
        StoryJudgement& story = j.stories[static_cast<std::size_t>(i)];
        story.hasJoint = i < n;
        for (const DesignLimit& limit : kDesignLimits) {
            // Deflection is always judged; the other limits only under route 2. A limit that is
            // not judged, or that does not apply to the story, counts as met. For example, drift
            // under route 1-1 is true.
            const bool judged = limit.id == LimitId::Deflection || j.frameLimitsJudged;
            const bool ok = !judged || !limit.applies(s, i) || MeetsLimit(limit, limit.value(s, i), targets.*limit.target);
            story.*limit.ok = ok;
            j.allOk = j.allOk && ok;
        }
        const int g = s.girderSectionIndex[i], c = s.columnSectionIndex[i];
        story.girderCapacity = GirderCapacity(s, i);
        story.columnCapacity = ColumnCapacity(s, i);
        story.girderDeflection = GirderDeflection(s, i, g, targets.deflection);
        story.columnStress = ColumnStress(s, i, c);
        // In frame mode, the frame analysis replaces the simple deflection and column stress, and
        // adds the girder stress check.
        if (frame) {
            story.frame = true;
            story.girderDeflection = FrameGirderDeflection(s, analysis, i, targets.deflection);
            story.columnStress = GoverningFrameColumn(s, analysis, i);
            story.girderStress = GoverningFrameGirder(s, analysis, i);
        }
        story.girderRank = GirderRank(g, targets.minRank, GirderGradeOf(s.conditions.girderGrade).F);
        story.columnRank = ColumnRank(s, c, targets.minRank);
        // Only the top story gets the snow case. Lower stories keep a default check whose ok flags
        // are true.
        if (i == n) story.snowCase = RoofSnowCase(s);
        story.governedByWind = WindGoverns(s, i);
        j.allOk = j.allOk && story.GirderOk() && story.ColumnOk();
    }
    return j;
}

MemberVerdict GirderVerdict(const DesignState& s, const DesignTargets& targets, int level)
{
    // The full design is judged on every call, so each verdict pays for every story. A level out
    // of range returns "not OK" with no reason.
    if (!HasValidStoryCount(s) || level < 1 || level > s.storyCount) return {false, ""};
    const StoryJudgement story = JudgeDesign(s, targets).stories[static_cast<std::size_t>(level)];
    std::vector<std::string> reasons;
    // A row with no section reports only the capacity reason, skipping the other checks.
    if (!story.girderCapacity.sectionExists) return Verdict({CapacityReason(story.girderCapacity)});
    if (!story.girderCapacity.ok) reasons.push_back(CapacityReason(story.girderCapacity));
    if (!story.deflectionOk) reasons.push_back(DeflectionReason(story.girderDeflection, targets.deflection));
    if (!story.girderRank.ok) reasons.push_back(RankReason(story.girderRank.rank, targets.minRank));
    if (story.frame && !story.girderStress.ok) reasons.push_back(GirderStressReason(story.girderStress));
    if (!story.snowCase.girderOk) reasons.push_back(SnowReason(story.snowCase.girderRatio));
    return Verdict(reasons);
}

MemberVerdict ColumnVerdict(const DesignState& s, const DesignTargets& targets, int story)
{
    if (!HasValidStoryCount(s) || story < 1 || story > s.storyCount) return {false, ""};
    const StoryJudgement judged = JudgeDesign(s, targets).stories[static_cast<std::size_t>(story)];
    std::vector<std::string> reasons;
    if (!judged.columnCapacity.sectionExists) return Verdict({CapacityReason(judged.columnCapacity)});
    if (!judged.columnCapacity.ok) reasons.push_back(CapacityReason(judged.columnCapacity));
    if (!judged.columnStress.ok) reasons.push_back(StressReason(judged.columnStress));
    if (!judged.columnRank.ok) reasons.push_back(RankReason(judged.columnRank.rank, targets.minRank));
    if (!judged.snowCase.columnOk) reasons.push_back(SnowReason(judged.snowCase.columnRatio));
    return Verdict(reasons);
}

double StorySteelMassKg(const DesignState& s, int story)
{
    // Bounded by kMaxStories, not by the story count, so rows of unused stories still add their
    // mass when asked for.
    if (story < 1 || story > kMaxStories) return 0;
    double mass = 0;
    const int c = s.columnSectionIndex[story];
    const int g = s.girderSectionIndex[story];
    // Mass per metre times the story height for the column, and times the span L for the girder.
    // For example, 20 kg/m x 4 m + 30 kg/m x 8 m = 320 kg.
    if (IsRow(c)) mass += ColumnCatalogue()[static_cast<std::size_t>(c - 1)].massPerMetre * s.storyHeights[story];
    if (IsRow(g)) mass += GirderCatalogue()[static_cast<std::size_t>(g - 1)].massPerMetre * s.spanCalcDirection;
    return mass;
}

double FrameSteelMassKg(const DesignState& s)
{
    if (!HasValidStoryCount(s)) return 0;
    double mass = 0;
    for (int i = 1; i <= s.storyCount; ++i) mass += StorySteelMassKg(s, i);
    return mass;
}

int ChangedMemberCount(const DesignState& before, const DesignState& after)
{
    if (!HasValidStoryCount(after)) return 0;
    int changed = 0;
    for (int k = 1; k <= after.storyCount; ++k) {
        // Each comparison adds 0 or 1, so one story adds at most 2.
        changed += before.girderSectionIndex[k] != after.girderSectionIndex[k];
        changed += before.columnSectionIndex[k] != after.columnSectionIndex[k];
    }
    return changed;
}

}  // namespace tavro
