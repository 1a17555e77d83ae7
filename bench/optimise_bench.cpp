// Speed of the exact section optimiser on the seven-story example (examples/): over a table
// of limits and column tiers (the worst of them is the figure that counts), and with a
// strength-ratio limit no catalogue column reaches.
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "engine/optimise_sections.h"

namespace tavro::bench {
namespace {

bool SevenStoryExample(DesignState& state)
{
    std::ifstream file(TAVRO_SOURCE_DIR "/examples/seven-story-mixed-uses.json");
    std::stringstream text;
    text << file.rdbuf();
    const ParsedRequest parsed = ParseCalcRequest(text.str());
    return parsed.ok && cli::CalculateDesign(parsed.request, state);
}

void Optimise(benchmark::State& loop, const DesignTargets& targets, int tiers, std::optional<bool> expectFound)
{
    DesignState state;
    if (!SevenStoryExample(state)) {
        loop.SkipWithError("cannot read the seven-story example");
        return;
    }
    OptimiseOutcome outcome;
    for (auto _ : loop) {
        outcome = OptimiseSections(state, targets, tiers);
        benchmark::DoNotOptimize(outcome);
    }
    if (expectFound && outcome.found != *expectFound) loop.SkipWithError(outcome.found ? "found rows" : outcome.reason.c_str());
    loop.counters["labels"] = static_cast<double>(outcome.labelsExpanded);
    loop.counters["found"] = outcome.found ? 1 : 0;
}

// The table: stiffness ratio x strength ratio x drift x tiers, each argument an index into
// these (the name shows the indices: Optimise7Stories/stiffness/strength/drift/tiers).
constexpr double kStiffness[] = {0.6, 0.8, 0.9, 0.95};
constexpr double kStrength[] = {1.0, 1.3, 1.5};
constexpr double kDrift[] = {150, 200, 300};

void Optimise7Stories(benchmark::State& loop)
{
    const DesignTargets targets{.drift = kDrift[loop.range(2)],
                                .stiffness = kStiffness[loop.range(0)],
                                .strength = kStrength[loop.range(1)]};
    const int tiers = static_cast<int>(loop.range(3));
    loop.SetLabel("stiffness " + std::to_string(targets.stiffness).substr(0, 4) + ", strength " +
                  std::to_string(targets.strength).substr(0, 3) + ", drift 1/" + std::to_string(static_cast<int>(targets.drift)) +
                  ", tiers " + std::to_string(tiers));
    // Whether rows exist is the building's affair (the "found" counter); the time counts here.
    Optimise(loop, targets, tiers, std::nullopt);
}
BENCHMARK(Optimise7Stories)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}, {0, 1, 2}, {1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

void Optimise7StoriesOutOfReach(benchmark::State& loop) { Optimise(loop, DesignTargets{.strength = 30}, 1, false); }
BENCHMARK(Optimise7StoriesOutOfReach)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro::bench
