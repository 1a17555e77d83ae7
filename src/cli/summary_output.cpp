// Summary table and summary JSON of a checked design.
#include "cli/summary_output.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/calculation.h"
#include "engine/frame_analysis.h"
#include "engine/design_conditions.h"
#include "engine/member_checks.h"
#include "model/section_catalogue.h"

namespace tavro::cli {
namespace {

// The summary prints 固定 for this base type value and ピン for any other.
constexpr std::int16_t kFixedBaseType = 2;

// Catalogue rows are numbered from 1; a valid row r is the catalogue entry at r - 1.
bool IsRow(int r) { return r >= 1 && r <= kCatalogueRows; }

// snprintf truncates to 63 bytes, which is ample for one formatted number.
std::string Format(const char* format, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// Rounded down to the digits shown.
std::string Down(double v, int decimals)
{
    // NaN reads "-", positive infinity "∞" and negative infinity "-∞".
    if (!std::isfinite(v)) return std::isnan(v) ? "-" : v > 0 ? "∞" : "-∞";
    const double scale = std::pow(10.0, decimals);
    // Example: 1.2349 at 3 decimals gives floor(1234.9) = 1234, shown as "1.234". The 1e-9 keeps a
    // product such as 28.9999999 for 0.29 reading 0.29, not 0.28.
    return Format(decimals == 0 ? "%.0f" : decimals == 2 ? "%.2f" : "%.3f", std::floor(v * scale + 1e-9) / scale);
}

std::string Padded(std::string text, std::size_t width)
{
    // Pads in bytes and never truncates, so longer text passes through unchanged.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Designations as the catalogue pads them to 16 display columns; "?" for a row outside it.
std::string GirderName(int row) { return IsRow(row) ? std::string(GirderCatalogue()[static_cast<std::size_t>(row - 1)].name) : Padded("?", 16); }
// The "?" is padded to 16 so a row outside the catalogue keeps the columns aligned with real
// designations.
std::string ColumnName(int row) { return IsRow(row) ? std::string(ColumnCatalogue()[static_cast<std::size_t>(row - 1)].name) : Padded("?", 16); }

const char* Mark(bool ok) { return ok ? "OK" : "NG"; }

// %g drops trailing zeros: 200 prints "200" and 0.6 prints "0.6".
std::string Limit(double v) { return Format("%g", v); }

// Display columns of UTF-8 text: a character of three or more bytes (the Japanese headings)
// takes two.
int Columns(std::string_view text)
{
    int columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, else four. "剛性率" is 9 bytes, three characters, 6 columns.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        columns += length >= 3 ? 2 : 1;
        i += length;
    }
    return columns;
}

std::string PaddedToColumns(std::string text, int width)
{
    const int columns = Columns(text);
    // Padding counts display columns, not bytes, so the Japanese headings line up over the ASCII
    // cells.
    if (columns < width) text.append(static_cast<std::size_t>(width - columns), ' ');
    return text;
}

// "限界: 層間変形角 1/200 以下  剛性率 0.6 以上  ...".
std::string LimitsLine(const DesignTargets& t)
{
    std::string line = "限界:";
    // The first limit, found by id, gets one leading space and the others two.
    for (const DesignLimit& limit : kDesignLimits) {
        line += (limit.id == kDesignLimits.front().id ? " " : "  ") + std::string(limit.label) + " " +
                std::string(limit.limitPrefix) + Limit(t.*limit.target) + std::string(limit.limitSuffix);
    }
    // The width-thickness rank joins the line only when minRank is set.
    if (t.minRank) line += "  幅厚比 " + std::string(RankText(*t.minRank)) + " 以上";
    return line;
}

// One limit's cell of a story: the value rounded down and its mark, or "---" where the story
// has no such value.
std::string Cell(const DesignLimit& limit, const DesignState& s, int k, bool ok, bool judged = true)
{
    const auto width = static_cast<std::size_t>(limit.cellWidth);
    if (!limit.applies(s, k)) return Padded("---", width);
    const auto valueWidth = static_cast<std::size_t>(limit.valueWidth);
    // A cell is valueWidth for the value, two for the mark and the rest spaces. For example,
    // cellWidth 12 with valueWidth 8 leaves a gap of 2.
    const std::string gap(width - valueWidth - 2, ' ');  // after the two letters of the mark
    // When judged is false the mark reads "--", so the value shows without a verdict.
    return Padded(std::string(limit.valuePrefix) + Down(limit.value(s, k), limit.decimals), valueWidth) +
           (judged ? Mark(ok) : "--") + gap;
}

// Rounded up to the digits shown: a ratio that must stay at most 1 never reads as 1 when over.
std::string Up(double v)
{
    // Non-finite values take Down's "-" and "∞" forms.
    if (!std::isfinite(v)) return Down(v, 2);
    // 1.001 gives ceil(100.1 - 1e-9) = 101, shown as "1.01". An exact 1.00 stays "1.00" because
    // the epsilon stops exact hundredths from rounding up.
    return Format("%.2f", std::ceil(v * 100 - 1e-9) / 100);
}

// A member's capacity ratio and its mark, 12 columns.
std::string CapacityCell(const MemberCapacity& c) { return Padded(Up(c.ratio), 6) + Mark(c.ok) + "    "; }

// The column's stress ratios, long and short term, and their mark, 16 columns.
std::string StressCell(const ColumnStressCheck& c)
{
    // Both ratios share 10 columns, for example "0.85/1.02 ", before the mark.
    return Padded(Up(c.ratioLong) + "/" + Up(c.ratioShort), 10) + Mark(c.ok) + "    ";
}

// The girder's and the column's width-thickness ranks and one mark for both, 12 columns.
std::string RankCell(const StoryJudgement& story)
{
    // The single mark is OK only when both the girder and the column ranks pass.
    return Padded(std::string(RankText(story.girderRank.rank)) + "/" + std::string(RankText(story.columnRank.rank)), 6) +
           Mark(story.girderRank.ok && story.columnRank.ok) + "    ";
}

// "判定: 架構解析 3 スパン（7.2 + 6 + 7.2 m）、断面の選び直し 2 回で収束".
std::string FrameLine(const DesignState& s)
{
    std::string spans;
    // Spans are joined with " + " and printed with %g, so 6.0 reads "6".
    for (double L : FrameSpans(s)) spans += (spans.empty() ? "" : " + ") + Format("%g", L);
    return "判定: 架構解析 " + std::to_string(FrameSpans(s).size()) + " スパン（" + spans + " m）、断面の選び直し " +
           std::to_string(s.frameRounds) + " 回" + (s.frameSettled ? "で収束" : "（収束せず）");
}

// The lines of the design conditions, only where they differ from the defaults (a design under
// the defaults reads as it always did): the conditions, the route's scope, the stories where
// wind governs and the roof's snow case.
std::string ConditionLines(const DesignState& s, const DesignJudgement& j)
{
    // Under the default conditions this adds nothing, so the summary keeps its usual lines.
    if (HasDefaultConditions(s.conditions)) return "";
    std::string text = NonDefaultConditionsText(s) + "\n";
    text += "適用範囲: " + std::string(j.scope.ok ? "OK" : "NG（" + j.scope.reason + "）") + "\n";
    std::string windStories;
    // Stories are listed from the top down and joined with ・, for example "3・2".
    for (int k = s.storyCount; k >= 1; --k) {
        if (j.stories[static_cast<std::size_t>(k)].governedByWind) windStories += (windStories.empty() ? "" : "・") + std::to_string(k);
    }
    if (!windStories.empty()) text += "風が支配する階: " + windStories + "（部材の検定は風圧力による層せん断力）\n";
    // The snow case is read only from the top story, index storyCount.
    const SnowCaseCheck& snow = j.stories[static_cast<std::size_t>(s.storyCount)].snowCase;
    if (snow.valid) {
        text += "積雪時（G+S）: 屋根梁 " + Up(snow.girderRatio) + " " + Mark(snow.girderOk) + "  最上階柱 " +
                Up(snow.columnRatio) + " " + Mark(snow.columnOk) + "\n";
    }
    return text;
}

}  // namespace

std::string SummaryText(const DesignState& s, const DesignTargets& t)
{
    // An invalid story count gives an empty string before any judging runs.
    if (!HasValidStoryCount(s)) return "";
    const int n = s.storyCount;
    // j.stories is indexed here by story number, from 1 to n.
    const DesignJudgement j = JudgeDesign(s, t);
    std::string text = std::to_string(n) + "階建て  スパン " + Format("%g", s.spanCalcDirection) + " m  柱脚 " +
                       (s.columnBaseType == kFixedBaseType ? "固定" : "ピン") + "  柱 " + s.columnSteelGrade + "\n";
    text += ConditionLines(s, j);
    text += LimitsLine(t) + "\n";
    if (s.analysisMode == AnalysisMode::Frame) text += FrameLine(s) + "\n";
    text += "\n";
    text += "階  大梁              柱                ";
    // Headings are printed only for limits with perStory, the same filter the cells use below, so
    // headings and cells line up.
    for (const DesignLimit& limit : kDesignLimits) {
        if (limit.perStory) text += PaddedToColumns(std::string(limit.heading), limit.cellWidth);
    }
    text += "梁検定比    ";
    // The deflection heading is placed after the girder capacity heading, matching where the row
    // puts its cell.
    text += PaddedToColumns(std::string(LimitOf(LimitId::Deflection).heading), LimitOf(LimitId::Deflection).cellWidth);
    text += "柱検定比    応力比(長/短)   幅厚比      横補剛\n";
    // Rows run from the top story down. Numbers below 10 get a leading space so one- and two-digit
    // stories align.
    for (int k = n; k >= 1; --k) {
        const StoryJudgement& story = j.stories[static_cast<std::size_t>(k)];
        std::string line = (k < 10 ? " " : "") + std::to_string(k) + "  " + GirderName(s.girderSectionIndex[k]) + "  " +
                           ColumnName(s.columnSectionIndex[k]) + "  ";
        for (const DesignLimit& limit : kDesignLimits) {
            // Per-story limit marks read "--" when the frame limits were not judged.
            if (limit.perStory) line += Cell(limit, s, k, story.*limit.ok, j.frameLimitsJudged);
        }
        line += CapacityCell(story.girderCapacity) + Cell(LimitOf(LimitId::Deflection), s, k, story.deflectionOk);
        line += CapacityCell(story.columnCapacity) + StressCell(story.columnStress) + RankCell(story);
        // The brace count is a real printed with no decimals.
        line += Format("%.0fヶ所", s.lateralBraceCount[k]);
        text += line + "\n";
    }
    // The girder stress block appears only for a frame analysis.
    if (s.analysisMode == AnalysisMode::Frame) {
        text += "\n大梁の応力度比（架構解析、最も大きいスパン）  曲げ（横座屈）/せん断\n";
        for (int k = n; k >= 1; --k) {
            const GirderStressCheck& g = j.stories[static_cast<std::size_t>(k)].girderStress;
            text += (k < 10 ? " " : "") + std::to_string(k) + "  " + Up(g.bendingRatio) + "/" + Up(g.shearRatio) + "  " +
                    Mark(g.ok) + "\n";
        }
    }
    text += "\n鋼材量 " + Format("%.1f", FrameSteelMassKg(s)) + " kg/スパン  判定 " +
            (j.allOk ? "OK（すべての値が限界を満たします）" : "NG（限界を満たさない値があります）") + "\n";
    return text;
}

// Unlike SummaryText, an invalid story count still gives an object, with no stories but with the
// limits, allOk and the steel mass; JudgeDesign runs either way.
std::string SummaryJson(const DesignState& s, const DesignTargets& t)
{
    // ordered_json keeps insertion order, so the keys appear as they are written below.
    nlohmann::ordered_json out;
    const DesignJudgement j = JudgeDesign(s, t);
    const int n = HasValidStoryCount(s) ? s.storyCount : 0;
    // JSON has no NaN or infinity, so non-finite values become null.
    auto number = [](double v) { return std::isfinite(v) ? nlohmann::ordered_json(v) : nlohmann::ordered_json(nullptr); };
    nlohmann::ordered_json stories = nlohmann::ordered_json::array();
    for (int k = 1; k <= n; ++k) {
        const StoryJudgement& story = j.stories[static_cast<std::size_t>(k)];
        nlohmann::ordered_json row;
        row["story"] = k;
        row["girder"] = {{"row", s.girderSectionIndex[k]},
                         {"name", GirderDesignation(s.girderSectionIndex[k])},
                         {"capacityRatio", number(story.girderCapacity.ratio)},
                         {"capacityOk", story.girderCapacity.ok},
                         {"deflectionMm", number(story.girderDeflection.deflectionMm)},
                         {"deflectionSpanRatio", number(story.girderDeflection.spanRatio)},
                         {"deflectionOk", story.deflectionOk},
                         {"rank", RankText(story.girderRank.rank)},
                         {"rankOk", story.girderRank.ok}};
        row["column"] = {{"row", s.columnSectionIndex[k]},
                         {"name", ColumnDesignation(s.columnSectionIndex[k])},
                         {"capacityRatio", number(story.columnCapacity.ratio)},
                         {"capacityOk", story.columnCapacity.ok},
                         {"stressRatioLong", number(story.columnStress.ratioLong)},
                         {"stressRatioShort", number(story.columnStress.ratioShort)},
                         {"stressOk", story.columnStress.ok},
                         {"rank", RankText(story.columnRank.rank)},
                         {"rankOk", story.columnRank.ok}};
        for (const DesignLimit& limit : kDesignLimits) {
            if (!limit.perStory) continue;  // with its member above
            const bool applies = limit.applies(s, k);
            // Where the limit does not apply to the story, both the value and its ok flag are
            // null.
            row[std::string(limit.name)] = applies ? number(limit.value(s, k)) : nlohmann::ordered_json(nullptr);
            row[std::string(limit.okName)] = applies ? nlohmann::ordered_json(story.*limit.ok) : nlohmann::ordered_json(nullptr);
        }
        row["braces"] = number(s.lateralBraceCount[k]);
        row["steelMassKg"] = StorySteelMassKg(s, k);
        // governingLateral is written only under conditions other than the defaults.
        if (!HasDefaultConditions(s.conditions)) row["governingLateral"] = story.governedByWind ? "wind" : "seismic";
        stories.push_back(std::move(row));
    }
    out["stories"] = std::move(stories);
    nlohmann::ordered_json limits = nlohmann::ordered_json::object();
    // Every limit's target is listed, including limits that are not per story.
    for (const DesignLimit& limit : kDesignLimits) limits[std::string(limit.name)] = t.*limit.target;
    limits["minRank"] = t.minRank ? nlohmann::ordered_json(RankText(*t.minRank)) : nlohmann::ordered_json(nullptr);
    out["limits"] = std::move(limits);
    // A design without a valid story count gets no route or conditions, even under non-default
    // conditions.
    if (n > 0 && !HasDefaultConditions(s.conditions)) {
        // Written only for conditions other than the defaults, so that today's summaries stay as they are
        out["route"] = {{"name", RouteOf(s.conditions.route).name},
                        {"C0", s.conditionValues.C0},
                        {"scopeOk", j.scope.ok},
                        {"reason", j.scope.reason}};
        out["conditions"] = NonDefaultConditionsText(s);
    }
    out["allOk"] = j.allOk;
    out["steelMassKg"] = FrameSteelMassKg(s);
    if (s.analysisMode == AnalysisMode::Frame) {
        // Only for a design the frame analysis judged: the usual summary keeps its keys.
        nlohmann::ordered_json girders = nlohmann::ordered_json::array();
        for (int k = 1; k <= n; ++k) {
            const GirderStressCheck& g = j.stories[static_cast<std::size_t>(k)].girderStress;
            girders.push_back({{"story", k}, {"span", g.span}, {"bendingRatio", number(g.bendingRatio)},
                               {"shearRatio", number(g.shearRatio)}, {"ok", g.ok}});
        }
        out["analysis"] = "frame";
        out["calcSpans"] = FrameSpans(s);
        out["frameRounds"] = s.frameRounds;
        out["frameSettled"] = s.frameSettled;
        out["girderStress"] = std::move(girders);
    }
    // Two-space indentation; invalid UTF-8 in strings is replaced rather than thrown on. Ends with
    // a line feed.
    return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace tavro::cli
