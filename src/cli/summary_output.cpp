// Summary table and summary JSON of a checked design.
#include "cli/summary_output.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/calculation.h"
#include "model/section_catalogue.h"

namespace tavro::cli {
namespace {

constexpr std::int16_t kFixedBaseType = 2;

bool IsRow(int r) { return r >= 1 && r <= kCatalogueRows; }

std::string Format(const char* format, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// Rounded down to the digits shown.
std::string Down(double v, int decimals)
{
    if (!std::isfinite(v)) return std::isnan(v) ? "-" : v > 0 ? "∞" : "-∞";
    const double scale = std::pow(10.0, decimals);
    return Format(decimals == 0 ? "%.0f" : decimals == 2 ? "%.2f" : "%.3f", std::floor(v * scale + 1e-9) / scale);
}

std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Designations as the catalogue pads them to 16 display columns; "?" for a row outside it.
std::string GirderName(int row) { return IsRow(row) ? std::string(GirderCatalogue()[static_cast<std::size_t>(row - 1)].name) : Padded("?", 16); }
std::string ColumnName(int row) { return IsRow(row) ? std::string(ColumnCatalogue()[static_cast<std::size_t>(row - 1)].name) : Padded("?", 16); }

const char* Mark(bool ok) { return ok ? "OK" : "NG"; }

std::string Limit(double v) { return Format("%g", v); }

}  // namespace

std::string SummaryText(const DesignState& s, const DesignTargets& t)
{
    if (!HasValidStoryCount(s)) return "";
    const int n = s.storyCount;
    const DesignJudgement j = JudgeDesign(s, t);
    std::string text = std::to_string(n) + "階建て  スパン " + Format("%g", s.spanCalcDirection) + " m  柱脚 " +
                       (s.columnBaseType == kFixedBaseType ? "固定" : "ピン") + "  柱 " + s.columnSteelGrade + "\n";
    text += "限界: 層間変形角 1/" + Limit(t.drift) + " 以下  剛性率 " + Limit(t.stiffness) + " 以上  柱梁耐力比 " +
            Limit(t.strength) + " 以上（中柱）\n\n";
    text += "階  大梁              柱                変形角      剛性率     柱梁耐力比  横補剛\n";
    for (int k = n; k >= 1; --k) {
        const StoryJudgement& story = j.stories[static_cast<std::size_t>(k)];
        std::string line = (k < 10 ? " " : "") + std::to_string(k) + "  " + GirderName(s.girderSectionIndex[k]) + "  " +
                           ColumnName(s.columnSectionIndex[k]) + "  ";
        line += Padded("1/" + Down(s.storyDriftInverse[k], 0), 7) + Mark(story.driftOk) + "   ";
        line += Padded(Down(s.stiffnessRatio[k], 2), 6) + Mark(story.stiffnessOk) + "   ";
        line += story.hasJoint ? Padded(Down(s.columnGirderStrengthRatio[k], 2), 6) + Mark(story.strengthOk) + "    "
                               : std::string("---         ");
        line += Format("%.0fヶ所", s.lateralBraceCount[k]);
        text += line + "\n";
    }
    text += "\n鋼材量 " + Format("%.1f", FrameSteelMassKg(s)) + " kg/スパン  判定 " +
            (j.allOk ? "OK（すべての値が限界を満たします）" : "NG（限界を満たさない値があります）") + "\n";
    return text;
}

std::string SummaryJson(const DesignState& s, const DesignTargets& t)
{
    nlohmann::ordered_json out;
    const DesignJudgement j = JudgeDesign(s, t);
    const int n = HasValidStoryCount(s) ? s.storyCount : 0;
    auto number = [](double v) { return std::isfinite(v) ? nlohmann::ordered_json(v) : nlohmann::ordered_json(nullptr); };
    nlohmann::ordered_json stories = nlohmann::ordered_json::array();
    for (int k = 1; k <= n; ++k) {
        const StoryJudgement& story = j.stories[static_cast<std::size_t>(k)];
        nlohmann::ordered_json row;
        row["story"] = k;
        row["girder"] = {{"row", s.girderSectionIndex[k]}, {"name", GirderDesignation(s.girderSectionIndex[k])}};
        row["column"] = {{"row", s.columnSectionIndex[k]}, {"name", ColumnDesignation(s.columnSectionIndex[k])}};
        row["drift"] = number(s.storyDriftInverse[k]);
        row["driftOk"] = story.driftOk;
        row["stiffness"] = number(s.stiffnessRatio[k]);
        row["stiffnessOk"] = story.stiffnessOk;
        row["strength"] = story.hasJoint ? number(s.columnGirderStrengthRatio[k]) : nlohmann::ordered_json(nullptr);
        row["strengthOk"] = story.hasJoint ? nlohmann::ordered_json(story.strengthOk) : nlohmann::ordered_json(nullptr);
        row["braces"] = number(s.lateralBraceCount[k]);
        row["steelMassKg"] = StorySteelMassKg(s, k);
        stories.push_back(std::move(row));
    }
    out["stories"] = std::move(stories);
    out["limits"] = {{"drift", t.drift}, {"stiffness", t.stiffness}, {"strength", t.strength}};
    out["allOk"] = j.allOk;
    out["steelMassKg"] = FrameSteelMassKg(s);
    return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace tavro::cli
