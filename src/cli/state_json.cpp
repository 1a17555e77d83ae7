// Design state to JSON: one table row per key, in output order.
#include "cli/state_json.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "building_file/shortest_number.h"

namespace tavro::cli {
namespace {

using S = DesignState;

// Which entries of a per-story array belong to a building of n stories.
enum class Entries {
    Stories,       // 1..n
    Floors,        // 1..n-1: floor levels and interior joints
    UpperStories,  // 2..n: weight ratios
};

using Field = std::variant<std::int16_t S::*, double S::*, std::string S::*, RoofPair S::*, StoryReals S::*,
                           StoryRows S::*, LevelLabels S::*>;

// key is written as the JSON key and field points at the member to print. entries selects which
// indices of a per-story array appear; scalars and RoofPair ignore it.
struct Row {
    std::string_view key;
    Field field;
    Entries entries = Entries::Stories;
};

constexpr Entries kFloors = Entries::Floors;

// Output key order is this table's order. A member added here needs its type in Field and a
// matching Text overload.
const auto kRows = std::to_array<Row>({
    {"storyCount", &S::storyCount},
    {"storyHeights", &S::storyHeights},
    {"spanCalcDirection", &S::spanCalcDirection},
    {"spanShortDirection", &S::spanShortDirection},
    {"tributaryWidth", &S::tributaryWidth},
    {"columnGradeChoice", &S::columnGradeChoice},
    {"columnBaseType", &S::columnBaseType},
    {"totalHeight", &S::totalHeight},
    {"roofDeadLoad", &S::roofDeadLoad},
    {"roofLiveLoads", &S::roofLiveLoads},
    {"roofLoads", &S::roofLoads},
    {"roofFinishLabel", &S::roofFinishLabel},
    {"roofUseLabel", &S::roofUseLabel},
    {"floorDeadLoads", &S::floorDeadLoads, kFloors},
    {"floorFrameLiveLoads", &S::floorFrameLiveLoads, kFloors},
    {"floorSeismicLiveLoads", &S::floorSeismicLiveLoads, kFloors},
    {"floorFrameLoads", &S::floorFrameLoads, kFloors},
    {"floorSeismicLoads", &S::floorSeismicLoads, kFloors},
    {"floorFinishLabels", &S::floorFinishLabels, kFloors},
    {"floorUseLabels", &S::floorUseLabels, kFloors},
    {"levelWeights", &S::levelWeights},
    {"cumulativeWeights", &S::cumulativeWeights},
    {"weightRatios", &S::weightRatios, Entries::UpperStories},
    {"storyShears", &S::storyShears},
    {"storyShearMoments", &S::storyShearMoments},
    {"girderVerticalMoments", &S::girderVerticalMoments},
    {"girderSeismicMoments", &S::girderSeismicMoments},
    {"girderDesignMoments", &S::girderDesignMoments},
    {"columnTopVerticalMoments", &S::columnTopVerticalMoments},
    {"columnBottomVerticalMoments", &S::columnBottomVerticalMoments},
    {"columnTopSeismicMoments", &S::columnTopSeismicMoments},
    {"columnBottomSeismicMoments", &S::columnBottomSeismicMoments},
    {"columnBottomDesignMoments", &S::columnBottomDesignMoments},
    {"columnDesignMoments", &S::columnDesignMoments},
    {"girderSectionIndex", &S::girderSectionIndex},
    {"columnSectionIndex", &S::columnSectionIndex},
    {"requiredGirderModulus", &S::requiredGirderModulus},
    {"requiredColumnModulus", &S::requiredColumnModulus},
    {"lateralBraceCount", &S::lateralBraceCount},
    {"storyDriftInverse", &S::storyDriftInverse},
    {"stiffnessRatio", &S::stiffnessRatio},
    {"columnGirderStrengthRatio", &S::columnGirderStrengthRatio, kFloors},
    {"columnSteelGrade", &S::columnSteelGrade},
    {"upperColumnAxialForce", &S::upperColumnAxialForce, kFloors},
    {"lowerColumnAxialForce", &S::lowerColumnAxialForce, kFloors},
    {"storyDriftInverseSum", &S::storyDriftInverseSum},
    {"storyDriftInverseMean", &S::storyDriftInverseMean},
});

// Integers go through to_string and never through the real formatter, so a count prints as 3
// rather than as a real.
std::string Text(std::int16_t value) { return std::to_string(value); }
std::string Text(double value) { return JsonNumber(value); }
std::string Text(const std::string& value)
{
    // nlohmann quotes and escapes the string, and dump(-1) keeps it on one line. The replace
    // handler puts U+FFFD in place of invalid UTF-8 bytes rather than throwing.
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Prints the indices from..to that find yields an entry for and skips the rest, so the array can
// be shorter than to - from + 1. A comma goes in only once text holds more than the opening
// bracket.
template <typename T, int First, int Last>
std::string Text(const IndexedArray<T, First, Last>& array, int from, int to)
{
    std::string text = "[";
    // When to < from the loop never runs and the result is "[]". For example, Floors with one
    // story asks for 1..0.
    for (int i = from; i <= to; ++i) {
        if (const T* entry = array.find(i)) {
            if (text.size() > 1) text += ", ";
            text += Text(*entry);
        }
    }
    return text + "]";
}

std::string Value(const S& state, const Row& row)
{
    // The clamp keeps a bad story count within 0..kMaxStories. With storyCount 3, Stories gives
    // 1..3, Floors 1..2 and UpperStories 2..3; with -1, n is 0 and every per-story array prints
    // empty.
    const int n = std::clamp<int>(state.storyCount, 0, kMaxStories);
    const int from = row.entries == Entries::UpperStories ? 2 : 1;
    const int to = row.entries == Entries::Floors ? n - 1 : n;
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = state.*member;
            using V = std::decay_t<decltype(value)>;
            // RoofPair is tested before the generic array branch because it also has a first. It
            // always prints its own whole range, whatever the story count; in the second branch it
            // would be cut to from..to.
            if constexpr (std::is_same_v<V, RoofPair>) {
                return Text(value, RoofPair::first, RoofPair::last);
            } else if constexpr (requires { V::first; }) {
                return Text(value, from, to);
            } else {
                return Text(value);
            }
        },
        row.field);
}

}  // namespace

// Keys are copied in without escaping, since every key in the table is a plain literal. Only the
// last row goes without a trailing comma.
std::string DesignStateJson(const DesignState& state)
{
    std::string json = "{\n";
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        json += "  \"";
        json += kRows[i].key;
        json += "\": ";
        json += Value(state, kRows[i]);
        json += i + 1 < kRows.size() ? ",\n" : "\n";
    }
    return json + "}\n";
}

}  // namespace tavro::cli
