// Speed of the exact section optimiser on the seven-story example (examples/): with the
// usual limits, which it meets, and with a strength-ratio limit no catalogue column reaches.
#include <benchmark/benchmark.h>

#include <fstream>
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

void Optimise(benchmark::State& loop, const DesignTargets& targets, bool expectFound)
{
    DesignState state;
    if (!SevenStoryExample(state)) {
        loop.SkipWithError("cannot read the seven-story example");
        return;
    }
    OptimiseOutcome outcome;
    for (auto _ : loop) {
        outcome = OptimiseSections(state, targets);
        benchmark::DoNotOptimize(outcome);
    }
    if (outcome.found != expectFound) loop.SkipWithError(outcome.found ? "found rows" : outcome.reason.c_str());
    loop.counters["labels"] = static_cast<double>(outcome.labelsExpanded);
}

void Optimise7Stories(benchmark::State& loop) { Optimise(loop, DesignTargets{.strength = 1.3}, true); }
BENCHMARK(Optimise7Stories)->Unit(benchmark::kMillisecond);

void Optimise7StoriesOutOfReach(benchmark::State& loop) { Optimise(loop, DesignTargets{.strength = 30}, false); }
BENCHMARK(Optimise7StoriesOutOfReach)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro::bench
