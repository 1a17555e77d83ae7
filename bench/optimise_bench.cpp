// Speed of the exact section optimiser on the seven-story example (examples/): over a table
// of limits and column tiers (the worst of them is the figure that counts), and with a
// strength-ratio limit no catalogue column reaches; and on the slowest of thousands of random
// buildings, where no design meets a strict stiffness-ratio limit; and on the slowest of the
// tests' random cases, by seed.
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "engine/calculation.h"
#include "engine/load_tables.h"
#include "optimise/optimise_sections.h"
#include "engine/screen_entries.h"
#include "model/section_catalogue.h"
#include "optimise/random_building.h"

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

void Optimise(benchmark::State& loop, const DesignState& state, const DesignTargets& targets, int tiers,
              std::optional<bool> expectFound)
{
    OptimiseOutcome outcome;
    for (auto _ : loop) {
        outcome = OptimiseSections(state, targets, tiers);
        benchmark::DoNotOptimize(outcome);
    }
    if (expectFound && outcome.found != *expectFound) loop.SkipWithError(outcome.found ? "found rows" : outcome.reason.c_str());
    loop.counters["labels"] = static_cast<double>(outcome.labelsExpanded);
    loop.counters["found"] = outcome.found ? 1 : 0;
}

void Optimise(benchmark::State& loop, const DesignTargets& targets, int tiers, std::optional<bool> expectFound)
{
    DesignState state;
    if (!SevenStoryExample(state)) {
        loop.SkipWithError("cannot read the seven-story example");
        return;
    }
    Optimise(loop, state, targets, tiers, expectFound);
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

// The slowest of 25 000 random buildings before the windows' lower ends rose (a few hundred
// milliseconds each): no design meets the stiffness-ratio limit. Deck plate (50 mm) finish
// on every level, the roof walked on, STKR400, single-column tiers.
struct RandomBuilding {
    const char* name;
    int stories;
    std::int16_t base;  // 1 pinned, 2 fixed
    const char* heights[7];
    const char* uses[6];  // levels 1..n-1
    const char* span;
    const char* shortSpan;
    const char* shortSpanCount;
    DesignTargets targets;
};

const RandomBuilding kRandomBuildings[] = {
    {"7 stories, fixed, stiffness 0.923",
     7,
     2,
     {"5.459", "2.771", "3.632", "2.660", "6.072", "2.660", "2.660"},
     {"教  室", "駐車場", "店  舗", "居住室", "居住室", "駐車場"},
     "7.172",
     "4.296",
     "2",
     {.drift = 100, .stiffness = 0.923, .strength = 1.299, .minRank = {}}},
    {"6 stories, pinned, stiffness 0.968",
     6,
     1,
     {"2.706", "2.706", "3.431", "2.706", "3.693", "3.889"},
     {"集会室(その他)", "教  室", "教  室", "事務所", "駐車場"},
     "6.033",
     "4.503",
     "3",
     {.drift = 250, .stiffness = 0.968, .strength = 1.221, .minRank = {}}},
};

void OptimiseRandomBuilding(benchmark::State& loop)
{
    const RandomBuilding& b = kRandomBuildings[loop.range(0)];
    loop.SetLabel(b.name);
    ScreenEntries in;
    in.storyCount = std::to_string(b.stories);
    for (int k = 1; k <= b.stories; ++k) {
        in.storyHeights[k] = b.heights[k - 1];
        in.levels[k] = {std::string(kInitialFinish), std::string(k < b.stories ? b.uses[k - 1] : kInitialRoofUse), ""};
    }
    in.spanCalcDirection = b.span;
    in.spanShortDirection = b.shortSpan;
    in.shortSideSpanCount = b.shortSpanCount;
    in.gradeChoice = 0;
    DesignState state;
    BuildSectionCatalogue(state);
    state.columnBaseType = b.base;
    if (!RunCalculation(state, in)) {
        loop.SkipWithError("the calculation refused the building");
        return;
    }
    Optimise(loop, state, b.targets, 1, false);
}
BENCHMARK(OptimiseRandomBuilding)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The slowest of the tests' random cases (tests/optimise/random_building.h, seeds 0..9 999),
// rows found or not: the argument is the seed.
void OptimiseRandomCase(benchmark::State& loop)
{
    const test::RandomCase c = test::MakeRandomCase(static_cast<std::uint64_t>(loop.range(0)));
    if (c.state.storyCount == 0) {
        loop.SkipWithError("the calculation refused the building");
        return;
    }
    loop.SetLabel(std::to_string(c.state.storyCount) + " stories, stiffness " + std::to_string(c.targets.stiffness).substr(0, 5));
    Optimise(loop, c.state, c.targets, c.tiers, std::nullopt);
}
BENCHMARK(OptimiseRandomCase)->Arg(5249)->Arg(8370)->Arg(2838)->Arg(2175)->Arg(3827)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro::bench
