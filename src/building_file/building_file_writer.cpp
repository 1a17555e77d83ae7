// Writing the building file from the screens' entry record.
#include "building_file/building_file_writer.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/design_limits.h"
#include "engine/member_checks.h"
#include "engine/lenient_number.h"

namespace tavro {
namespace {

using Json = nlohmann::ordered_json;

// A whole number as an integer, anything else (infinities and not-a-number included, which
// come out as null) as a real.
Json NumberOf(double value)
{
    // Below 2^53 every whole double is exact, so the int64 conversion loses nothing: 3.0 is
    // written as 3, 2.5 stays 2.5, and 1e300 stays a real.
    constexpr double kLargestExact = 9007199254740992.0;  // 2^53
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) <= kLargestExact &&
        !(value == 0 && std::signbit(value))) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

// A typed text as the number the calculation reads from it.
Json NumberOf(const std::string& text) { return NumberOf(ReadLenientNumber(text)); }

// Finish and use are always written. specialLoad is written only when something was typed, and
// then as the number the calculation reads from that text.
Json LevelOf(const LevelEntries& level)
{
    Json object = Json::object();
    object["finish"] = level.finish;
    object["use"] = level.use;
    if (!level.specialLoad.empty()) object["specialLoad"] = NumberOf(level.specialLoad);
    return object;
}

// File entry k comes from rows[k - 1], so rows must hold at least n entries, which the caller
// checks before calling.
Json RowsOf(const std::vector<std::int16_t>& rows, int n)
{
    Json array = Json::array();
    for (int k = 1; k <= n; ++k) array.push_back(rows[static_cast<std::size_t>(k - 1)]);
    return array;
}

// The design conditions, each only where it differs from its default.
void WriteConditions(Json& doc, const DesignConditions& c)
{
    // A default-built DesignConditions supplies the value each field is compared against, so
    // unchanged conditions add no keys. C0 and wind are optional and are written whenever they are
    // present.
    const DesignConditions d;
    if (c.seismicZone != d.seismicZone) doc["seismicZone"] = c.seismicZone;
    if (c.soilType != d.soilType) doc["soilType"] = c.soilType;
    if (c.route != d.route) doc["route"] = std::string(RouteOf(c.route).name);
    if (c.C0) doc["C0"] = *c.C0;
    if (c.diaphragm != d.diaphragm) doc["diaphragm"] = c.diaphragm == Diaphragm::Inner ? "inner" : "through";
    // Once snow differs from its default, depthCm is always written. unitWeight and heavySnowArea
    // are written only where they differ.
    if (c.snow != d.snow) {
        Json snow = Json::object();
        snow["depthCm"] = c.snow.depthCm;
        if (c.snow.unitWeight != d.snow.unitWeight) snow["unitWeight"] = c.snow.unitWeight;
        if (c.snow.heavySnowArea) snow["heavySnowArea"] = true;
        doc["snow"] = snow;
    }
    if (c.wind) doc["wind"] = Json{{"V0", c.wind->V0}, {"roughness", c.wind->roughness}};
    if (c.girderGrade != d.girderGrade) doc["girderGrade"] = std::string(GirderGradeOf(c.girderGrade).name);
    if (c.liveLoadUnits != d.liveLoadUnits) doc["liveLoadUnits"] = c.liveLoadUnits == LiveLoadUnits::Newton ? "N" : "kgf";
}

}  // namespace

std::string BuildingFileJson(const CalcRequest& building)
{
    const ScreenEntries& e = building.entries;
    const auto count = RoundToStoryCount(ReadLenientNumber(e.storyCount));
    // n stays 0 when no count could be read or it lies outside kMinStories..kMaxStories. In that
    // case no heights, roof, floors or sections are written, but the typed count is still kept.
    const int n = count && *count >= kMinStories && *count <= kMaxStories ? *count : 0;

    Json doc = Json::object();
    doc["storyCount"] = count ? Json(*count) : NumberOf(e.storyCount);
    Json heights = Json::array();
    for (int k = 1; k <= n; ++k) heights.push_back(NumberOf(e.storyHeights[k]));
    doc["storyHeights"] = heights;
    doc["spanCalcDirection"] = NumberOf(e.spanCalcDirection);
    doc["spanShortDirection"] = NumberOf(e.spanShortDirection);
    doc["shortSideSpanCount"] = NumberOf(e.shortSideSpanCount);
    if (building.columnBaseType == kFixedBase) doc["columnBase"] = "fixed";
    if (building.columnBaseType == kPinBase) doc["columnBase"] = "pin";
    if (e.gradeChoice) {
        if (const ColumnGradeRow* grade = ColumnGradeOf(static_cast<std::int16_t>(*e.gradeChoice))) {
            doc["columnGrade"] = std::string(grade->name);
        }
    }
    // Level n is the roof and levels 1..n-1 go to "floors" in order. For n = 3, levels[3] is the
    // roof and levels[1] and levels[2] are the floors.
    if (n >= 1) {
        doc["roof"] = LevelOf(e.levels[n]);
        Json floors = Json::array();
        for (int k = 1; k <= n - 1; ++k) floors.push_back(LevelOf(e.levels[k]));
        doc["floors"] = floors;
    }
    const auto size = static_cast<std::size_t>(n);
    // Girder and column rows are written together, and only when both lists cover every story.
    if (n >= 1 && building.girderSections.size() >= size && building.columnSections.size() >= size) {
        doc["girderSections"] = RowsOf(building.girderSections, n);
        doc["columnSections"] = RowsOf(building.columnSections, n);
    }
    // The limits and tiers only where they are not the defaults: a file of a design judged
    // by the usual limits reads as it always did.
    const DesignTargets defaults;
    bool otherLimits = false;
    // otherLimits becomes true if any one target differs from its default. In that case every
    // limit is written, not only the changed ones.
    for (const DesignLimit& limit : kDesignLimits) otherLimits = otherLimits || building.targets.*limit.target != defaults.*limit.target;
    if (otherLimits) {
        Json targets = Json::object();
        for (const DesignLimit& limit : kDesignLimits) targets[std::string(limit.name)] = building.targets.*limit.target;
        doc["targets"] = targets;
    }
    if (building.targets.minRank) doc["minRank"] = std::string(RankText(*building.targets.minRank));
    if (building.columnTiers != 1) doc["columnTiers"] = building.columnTiers;
    // The frame's bays and the analysis only where given: a one-bay file reads as before.
    if (!building.calcSpans.empty()) {
        Json spans = Json::array();
        for (double span : building.calcSpans) spans.push_back(NumberOf(span));
        doc["calcSpans"] = spans;
    }
    if (building.analysis == AnalysisMode::Frame) doc["analysis"] = "frame";
    WriteConditions(doc, building.conditions);
    // The file uses two-space indents and keeps non-ASCII characters as they are. Invalid UTF-8 in
    // a text is replaced instead of throwing, and the file ends with a newline.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace tavro
