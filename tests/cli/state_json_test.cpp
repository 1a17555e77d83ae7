// The design state as JSON: exactly the agreed keys in order, entries per story count,
// integers as integers, reals that read back to the same bits, non-finite as null.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "cli/state_json.h"

namespace tavro::cli {
namespace {

using Json = nlohmann::ordered_json;

// How many entries a key holds: One is a single value, Pair exactly two, N one per story, and
// NMinus1 one fewer than the story count, so none at all for a single story.
enum Extent { One, Pair, N, NMinus1 };

// One expected key of the output; integer asks that the value, or each entry of its array, is
// written as a JSON integer and not as a real.
struct Key {
    const char* name;
    Extent extent;
    bool integer = false;
};

// The published layout of the output, in order.
const std::vector<Key> kKeys = {
    {"storyCount", One, true}, {"storyHeights", N}, {"spanCalcDirection", One}, {"spanShortDirection", One},
    {"tributaryWidth", One}, {"columnGradeChoice", One, true}, {"columnBaseType", One, true},
    {"totalHeight", One}, {"roofDeadLoad", One}, {"roofLiveLoads", Pair}, {"roofLoads", Pair},
    {"roofFinishLabel", One}, {"roofUseLabel", One}, {"floorDeadLoads", NMinus1}, {"floorFrameLiveLoads", NMinus1},
    {"floorSeismicLiveLoads", NMinus1}, {"floorFrameLoads", NMinus1}, {"floorSeismicLoads", NMinus1},
    {"floorFinishLabels", NMinus1}, {"floorUseLabels", NMinus1}, {"levelWeights", N}, {"cumulativeWeights", N},
    {"weightRatios", NMinus1}, {"storyShears", N}, {"storyShearMoments", N}, {"girderVerticalMoments", N},
    {"girderSeismicMoments", N}, {"girderDesignMoments", N}, {"columnTopVerticalMoments", N},
    {"columnBottomVerticalMoments", N}, {"columnTopSeismicMoments", N}, {"columnBottomSeismicMoments", N},
    {"columnBottomDesignMoments", N}, {"columnDesignMoments", N}, {"girderSectionIndex", N, true},
    {"columnSectionIndex", N, true}, {"requiredGirderModulus", One}, {"requiredColumnModulus", One},
    {"lateralBraceCount", N}, {"storyDriftInverse", N}, {"stiffnessRatio", N},
    {"columnGirderStrengthRatio", NMinus1}, {"columnSteelGrade", One}, {"upperColumnAxialForce", NMinus1},
    {"lowerColumnAxialForce", NMinus1}, {"storyDriftInverseSum", One}, {"storyDriftInverseMean", One},
};

// Builds a design through the same parse and calculation as the program, with heights alternating
// 4 and 3 m (k = 1 gives 3 + 1 = 4, k = 2 gives 3 + 0 = 3); a failed parse or calculation fails
// the test but the state is still returned.
DesignState Calculated(int n)
{
    std::string heights;
    for (int k = 1; k <= n; ++k) heights += (k > 1 ? ", " : "") + std::to_string(3 + k % 2);
    const ParsedRequest parsed = ParseCalcRequest(
        R"({"storyCount": )" + std::to_string(n) + R"(, "storyHeights": [)" + heights +
        R"(], "spanCalcDirection": 7, "spanShortDirection": 6, "shortSideSpanCount": 3})");
    DesignState state;
    // The && keeps CalculateDesign from running on a request that did not parse.
    EXPECT_TRUE(parsed.ok && CalculateDesign(parsed.request, state));
    return state;
}

TEST(DesignStateJson, KeysOrderTypesAndEntriesFollowTheStoryCount)
{
    for (int n : {1, 2, 7}) {
        SCOPED_TRACE("stories: " + std::to_string(n));
        const Json doc = Json::parse(DesignStateJson(Calculated(n)));
        // Checking the count first keeps kKeys[i++] inside the list; ordered_json keeps the keys
        // in the order they were written, so names can be matched position by position.
        ASSERT_EQ(doc.size(), kKeys.size());
        std::size_t i = 0;
        for (const auto& [name, value] : doc.items()) {
            const Key& key = kKeys[i++];
            SCOPED_TRACE(key.name);
            ASSERT_EQ(name, key.name);
            // For n = 7, N gives 7 entries and NMinus1 gives 6; for n = 1, NMinus1 gives 0, so
            // those arrays must be present but empty.
            const std::size_t entries = key.extent == Pair ? 2 : key.extent == N ? n : n - 1;
            if (key.extent != One) {
                ASSERT_TRUE(value.is_array());
                EXPECT_EQ(value.size(), entries);
            }
            if (key.integer) {
                // A single value is wrapped in a one-element array so one loop checks scalars and
                // arrays alike.
                for (const Json& v : value.is_array() ? value : Json::array({value})) EXPECT_TRUE(v.is_number_integer());
            }
        }
    }
}

TEST(DesignStateJson, RealsReadBackExactlyAndNonFiniteIsNull)
{
    DesignState state = Calculated(3);
    state.tributaryWidth = 0.1;
    state.totalHeight = 1.0 / 3.0;
    // The JSON array starts at state index 1, so these two land at JSON entries 1 and 2, while
    // entry 0 keeps the calculated value of index 1.
    state.storyShears[2] = std::numeric_limits<double>::infinity();
    state.storyShears[3] = std::numeric_limits<double>::quiet_NaN();
    state.roofDeadLoad = -std::numeric_limits<double>::infinity();
    // Quotes, a backslash and a control byte must come back unchanged after escaping and parsing.
    state.columnSteelGrade = "say \"BCR\"\\ \x01";

    const std::string text = DesignStateJson(state);
    EXPECT_NE(text.find("\"tributaryWidth\": 0.1,"), std::string::npos);  // shortest form, not 0.10000000000000001
    const Json doc = Json::parse(text);
    EXPECT_EQ(doc["totalHeight"].get<double>(), 1.0 / 3.0);
    EXPECT_EQ(doc["storyShears"][0].get<double>(), state.storyShears[1]);
    EXPECT_TRUE(doc["storyShears"][1].is_null());
    EXPECT_TRUE(doc["storyShears"][2].is_null());
    EXPECT_TRUE(doc["roofDeadLoad"].is_null());
    EXPECT_EQ(doc["columnSteelGrade"], state.columnSteelGrade);
}

TEST(DesignStateJson, StoryCountOutsideOneToSevenStaysInsideTheArrays)
{
    // A default state with an out-of-range count: any positive count, 9 included, gives the full 7
    // heights and 6 floor labels, and a count of 0 or below gives empty arrays.
    for (int n : {0, -3, 9}) {
        SCOPED_TRACE("storyCount " + std::to_string(n));
        DesignState state;
        state.storyCount = static_cast<std::int16_t>(n);
        const Json doc = Json::parse(DesignStateJson(state));
        EXPECT_EQ(doc["storyHeights"].size(), n > 0 ? 7u : 0u);
        EXPECT_EQ(doc["floorUseLabels"].size(), n > 0 ? 6u : 0u);
    }
}

}  // namespace
}  // namespace tavro::cli
