// The calculator's JSON input, any bytes: reading and checking it never throws or crashes;
// an accepted request always calculates, with catalogue rows for every story, and its design
// state comes out as one well-formed JSON object.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "cli/state_json.h"
#include "fuzz/require.h"

using namespace tavro;
using tavro::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParsedRequest parsed = ParseCalcRequest(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok) {
        Require(!parsed.error.message.empty(), "a refused input says why");
        return 0;
    }

    DesignState state;
    Require(cli::CalculateDesign(parsed.request, state), "an accepted request always calculates");
    const int n = state.storyCount;
    Require(n >= 1 && n <= kMaxStories, "an accepted request has 1..7 stories");
    for (int k = 1; k <= n; ++k) {
        Require(state.girderSectionIndex[k] >= 1 && state.girderSectionIndex[k] <= kCatalogueRows &&
                    state.columnSectionIndex[k] >= 1 && state.columnSectionIndex[k] <= kCatalogueRows,
                "every story has catalogue rows 1..42");
    }

    const std::string json = cli::DesignStateJson(state);
    const nlohmann::json back = nlohmann::json::parse(json, nullptr, false);
    Require(!back.is_discarded() && back.is_object(), "the design state is one well-formed JSON object");
    Require(back.contains("storyCount") && back["storyCount"] == n, "the state's JSON carries the story count");
    return 0;
}
